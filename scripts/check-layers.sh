#!/usr/bin/env bash
# Checks that every folder includes only what the layout table allows, so the
# picture of the house (arrows pointing down) holds by check, not by habit;
# and that no two units of the product (a header with its source, x.h and
# x.cpp) include each other, directly or round a loop, inside a folder too.
#
#   scripts/check-layers.sh [ROOT]    (ROOT: the source tree, by default this one)
#
# Prints one line per violation (file:line, the include, what the folder may
# include), one line per loop (its units in order, then where each includes
# the next) and exits 1; exits 0 when there is none. Needs only python3.
set -euo pipefail
root="${1:-$(cd "$(dirname "$0")/.." && pwd)}"
exec python3 - "$root" <<'PYTHON'
import os
import re
import sys

# What each folder may include besides itself. A prefix ending in "/" allows a
# whole folder; anything else allows one header by name. "*" allows every
# folder of the project. A folder always may include its own files.
# Of the core, the platform sees only the safe writer's header: file_io.h
# today, safe_writer.h should the writer move to a file of its own.
SAFE_WRITER = ["nutrition/file_io.h", "nutrition/safe_writer.h"]
# What the rooms above the main window see of it: its face, the food table
# it hands out, and the totals display.
MAINWIN_FACE = ["mainwin/main_window_face.h", "mainwin/food_table.h", "mainwin/value_labels.h"]
ALLOWED = {
    # The core both programs share: the standard library and POSIX only.
    "nutrition/": [],
    # Food import and export as CSV, over libcsv.
    "exchange/": ["nutrition/"],
    # Menus, dialog templates and string tables as plain data.
    # Recipes and their file, over nlohmann's JSON; the file's name is the
    # program's, with the data file's.
    "recipes/": ["nutrition/", "resources/"],
    "resources/": [],
    # The diary's rules: dates, amounts, values, totals, trends and its files,
    # which are read and written as the food files are; days are marked
    # against the daily goals, in the diary's own words.
    "diary/": ["nutrition/", "goals/", "exchange/", "resources/"],
    # The user's database of extra values and the diary, over SQLite
    # (SQLiteCpp).
    "userdb/": ["nutrition/", "diary/"],
    # The reference tables of foods and what a serving of one holds.
    "reference/": ["nutrition/"],
    # The three rooms of the platform. The printer devices ask for an output
    # file with the window services' file dialog; no other room sees another.
    "platform/window/": ["resources/"] + SAFE_WRITER,
    "platform/printer/": ["platform/window/", "resources/"] + SAFE_WRITER,
    "platform/desktop/": ["resources/"] + SAFE_WRITER,
    "printing/": ["platform/", "resources/"],
    "installer/": ["nutrition/", "platform/", "resources/"],
    "mainwin/": ["nutrition/", "platform/", "resources/"],
    # The rooms above the main window see it only through its face library.
    "planner/": ["nutrition/", "goals/", "goalstore/", "platform/", "printing/",
                 "resources/"] + MAINWIN_FACE,
    # The daily goals and their rules, for every room that holds days to
    # them; their settings file, kept with Qt.
    "goals/": ["nutrition/"],
    "goalstore/": ["nutrition/", "goals/", "resources/"],
    # The recipes' dialog and commands, over the recipes and the food table;
    # a serving's other values through the keeper of food values.
    "recipewin/": ["nutrition/", "recipes/", "platform/", "resources/", "nutrientswin/",
                   "userdb/"] + MAINWIN_FACE,
    # Every value of a food: the user's database kept in step with the food
    # table, and the reference's values for shipped foods; the Nutrients...
    # dialog and the Nutrient Totals window over them, the totals' text forms
    # being the main window's own; the totals are marked against the goals.
    "nutrientswin/": ["nutrition/", "goals/", "goalstore/", "userdb/", "reference/", "platform/",
                      "resources/", "mainwin/running_totals.h"] + MAINWIN_FACE,
    # Food import and export's commands and summary, over the exchange and
    # the food table; the diary's export and import beside them, over its
    # files' rules and its store, shown in the same summary.
    "exchangewin/": ["nutrition/", "exchange/", "diary/", "platform/", "resources/",
                     "nutrientswin/", "userdb/"] + MAINWIN_FACE,
    # The diary's trends: the window draws and names what the diary's rules
    # work out from the store's daily sums, held to the kept goals; its
    # nutrients are grouped as the Nutrients dialog groups them.
    "trendswin/": ["nutrition/", "diary/", "goals/", "goalstore/", "userdb/", "nutrientswin/",
                   "platform/", "resources/"] + MAINWIN_FACE,
    # Find Food searches the reference tables and stores through the food
    # table, its other values through the keeper of food values; what it
    # logs to the diary is an entry of the diary's own vocabulary.
    "findfood/": ["nutrition/", "reference/", "diary/", "platform/", "resources/",
                  "nutrientswin/", "userdb/"] + MAINWIN_FACE,
    # The diary's window and commands: the diary's rules and its store in the
    # user's database, which the keeper of food values holds (and whose
    # values an entry keeps), the daily goals the totals are held to, the
    # nutrient pages of the Nutrient Totals window, and the week's planned
    # days.
    "diarywin/": ["nutrition/", "diary/", "userdb/", "goals/", "goalstore/", "platform/",
                  "resources/", "nutrientswin/"] + MAINWIN_FACE,
    # Build-time tools make the shipped data file and sample menu with the
    # core, the reference tables and the planner's own meal operations.
    "tools/": ["nutrition/", "reference/", "resources/", "planner/meal_ops.h"],
    # Each program's main and its wiring know every subsystem.
    "app/": ["*"],
}

# Folders whose inside mirrors the folders above. tests/planner/ may include
# what planner/ may, planner/ itself, the test helpers of those folders
# (tests/planner/, tests/printing/, ...) and the shared tests/support/; bench/
# and fuzz/ likewise, and the tests' helpers as well. tests/support/ serves every subsystem's tests (the main
# window fixture builds the whole window), so it may include everything.
# Test helpers are included by name alone, found through the tests' include
# folders: such a name is looked up beside the file, then among the helpers.
MIRRORS = ["tests/", "bench/", "fuzz/"]
SHARED_TEST_SUPPORT = "tests/support/"
# The planner's window tests attach the planner to a real main window, as
# app/grws does, so they see the whole of mainwin/; Find Food's likewise.
# The recipes' window tests stand on the main window's item dialog fixture.
MIRROR_EXTRAS = {"tests/planner/": ["mainwin/"],
                 "tests/recipewin/": ["mainwin/", "tests/mainwin/"],
                 "tests/exchangewin/": ["mainwin/"], "tests/findfood/": ["mainwin/"],
                 "tests/nutrientswin/": ["mainwin/"], "tests/diarywin/": ["mainwin/", "findfood/"],
                 "tests/trendswin/": ["mainwin/"]}

# Library headers a folder must not include: the core and the exchange stay
# free of Qt, and the core of libcups and libcsv as well.
QT_HEADER = re.compile(r"[Qq]")
FORBIDDEN_SYSTEM = {
    "nutrition/": [("Qt", QT_HEADER), ("libcups", re.compile(r"cups/")),
                   ("libcsv", re.compile(r"csv\.h$"))],
    "exchange/": [("Qt", QT_HEADER), ("libcups", re.compile(r"cups/"))],
    "goals/": [("Qt", QT_HEADER), ("libcups", re.compile(r"cups/")),
               ("libcsv", re.compile(r"csv\.h$"))],
    "recipes/": [("Qt", QT_HEADER), ("libcups", re.compile(r"cups/")),
                 ("libcsv", re.compile(r"csv\.h$"))],
    "reference/": [("Qt", QT_HEADER), ("libcups", re.compile(r"cups/"))],
    "userdb/": [("Qt", QT_HEADER), ("libcups", re.compile(r"cups/")),
                ("libcsv", re.compile(r"csv\.h$"))],
}

SOURCE_SUFFIXES = (".h", ".hpp", ".cpp", ".cc", ".c", ".inc")
INCLUDE = re.compile(r'^\s*#\s*include\s*([<"])([^>"]+)[>"]')


def owning_rule(path):
    """The table key (longest matching folder) that governs path, or None."""
    keys = [k for k in ALLOWED if path.startswith(k)]
    return max(keys, key=len) if keys else None


def permissions(path):
    """(rule name, allowed prefixes, forbidden system headers, mirror) for a
    file's folder; rule name None when no row of the table covers it."""
    if path.startswith(SHARED_TEST_SUPPORT):
        return SHARED_TEST_SUPPORT, ["*"], [], True
    for mirror in MIRRORS:
        if path.startswith(mirror):
            key = owning_rule(path[len(mirror):])
            if key is None:
                return None, [], [], True
            # Benchmarks and fuzz targets may use the tests' helpers too (a
            # private CUPS scheduler, a full table).
            roots = sorted({mirror, "tests/"})
            helpers = [r + p for r in roots for p in ALLOWED[key] if p.endswith("/")]
            allowed = ([r + key for r in roots] + [key] + ALLOWED[key] + helpers +
                       [SHARED_TEST_SUPPORT] +
                       MIRROR_EXTRAS.get(mirror + key, []))
            return mirror + key, allowed, FORBIDDEN_SYSTEM.get(key, []), True
    key = owning_rule(path)
    if key is None:
        return None, [], [], False
    return key, [key] + ALLOWED[key], FORBIDDEN_SYSTEM.get(key, []), False


def allows(allowed, target):
    """Whether target (a path from the project root) is among allowed."""
    for prefix in allowed:
        if prefix == "*" or target == prefix:
            return True
        if prefix.endswith("/") and target.startswith(prefix):
            return True
    return False


def source_files(root):
    """Every C and C++ source under root, skipping hidden folders and CMake
    build trees (a folder holding CMakeCache.txt), sorted for stable output."""
    found = []
    for folder, subfolders, files in os.walk(root):
        subfolders[:] = sorted(
            d for d in subfolders
            if not d.startswith(".")
            and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt")))
        for name in files:
            if name.endswith(SOURCE_SUFFIXES):
                found.append(os.path.relpath(os.path.join(folder, name), root))
    return sorted(p.replace(os.sep, "/") for p in found)


def resolve(root, path, name, mirror, test_helpers):
    """The project path that a quoted include names, or (None, why not).
    A name is looked up beside the including file; a bare name in tests/,
    bench/ or fuzz/ also among the test helpers."""
    beside = os.path.normpath(os.path.join(os.path.dirname(path), name)).replace(os.sep, "/")
    if os.path.isfile(os.path.join(root, beside)):
        if beside.startswith("../"):
            return None, "reaches outside the project"
        return beside, None
    helpers = test_helpers.get(name, []) if mirror and "/" not in name else []
    if len(helpers) == 1:
        return helpers[0], None
    if helpers:
        return None, "several test helpers have this name: write its path from the project root"
    return None, "no such file in the project"


def include_lines(root, path):
    """Each include of a source, as (line number, its text, bracket, name)."""
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, start=1):
            match = INCLUDE.match(line)
            if match:
                yield (number, line.strip()) + match.groups()


def include_target(root, path, bracket, name, top_folders, mirror, test_helpers):
    """The project path that an include names, as (target, problem); target
    None and no problem for a library header."""
    if "/" in name and name.split("/", 1)[0] in top_folders:
        return name, None
    if bracket == "<":
        return None, None
    return resolve(root, path, name, mirror, test_helpers)


def check_file(root, path, top_folders, test_helpers):
    """The violations of one source, as (line, include, why)."""
    rule, allowed, forbidden, mirror = permissions(path)
    if rule is None:
        return [(1, "(whole file)",
                 "this folder has no row in the layout table of scripts/check-layers.sh")]
    found = []
    for number, text, bracket, name in include_lines(root, path):
        target, problem = include_target(root, path, bracket, name, top_folders, mirror,
                                         test_helpers)
        if problem:
            found.append((number, text, problem))
            continue
        if target is None:
            found += [(number, text, f"{rule} may not use {library}")
                      for library, pattern in forbidden if pattern.match(name)]
            continue
        if not mirror and target != name:
            found.append((number, text, f'write it from the project root, as "{target}"'))
        if not allows(allowed, target):
            found.append((number, text, f"{rule} may include only {', '.join(allowed)}"))
    return found


# A group of units tangled past this many loops is shown by its first loops
# and the list of its units: by then the loops say less than the group does.
LOOPS_SHOWN = 20


def unit_of(path):
    """The unit a file belongs to: its path without the suffix, so that x.h
    and x.cpp are one."""
    return os.path.splitext(path)[0]


def unit_graph(root, files, top_folders):
    """Each unit of the product (the tests', benchmarks' and fuzz targets'
    helpers aside) with the other units it includes, each with the file:line
    of the first include that does."""
    graph = {}
    for path in files:
        if path.startswith(tuple(MIRRORS)):
            continue
        unit = unit_of(path)
        edges = graph.setdefault(unit, {})
        for number, _, bracket, name in include_lines(root, path):
            target, problem = include_target(root, path, bracket, name, top_folders, False, {})
            if (target is None or problem or target.startswith(tuple(MIRRORS))
                    or not os.path.isfile(os.path.join(root, target))):
                continue
            if unit_of(target) != unit:
                edges.setdefault(unit_of(target), f"{path}:{number}")
    return graph


def tangles(graph):
    """The groups of two or more units that all reach each other through
    their includes (the strongly connected parts of the graph), each sorted."""
    order, lowest, stack, on_stack, groups = {}, {}, [], set(), []

    def visit(unit):
        order[unit] = lowest[unit] = len(order)
        stack.append(unit)
        on_stack.add(unit)
        for other in sorted(graph.get(unit, {})):
            if other not in order:
                visit(other)
                lowest[unit] = min(lowest[unit], lowest[other])
            elif other in on_stack:
                lowest[unit] = min(lowest[unit], order[other])
        if lowest[unit] == order[unit]:
            group = []
            while not group or group[-1] != unit:
                group.append(stack.pop())
                on_stack.discard(group[-1])
            if len(group) > 1:
                groups.append(sorted(group))

    sys.setrecursionlimit(max(sys.getrecursionlimit(), 4 * len(graph) + 100))
    for unit in sorted(graph):
        if unit not in order:
            visit(unit)
    return sorted(groups)


def loops_in(group, graph):
    """The loops among the units of group, each as a chain from its first
    unit by name round to that unit again, shortest first; at most
    LOOPS_SHOWN of them, and whether any were left out."""
    members = set(group)
    found = []

    def follow(chain):
        for other in sorted(graph[chain[-1]]):
            if len(found) > LOOPS_SHOWN:
                return
            if other == chain[0]:
                found.append(chain + [other])
            elif other in members and other > chain[0] and other not in chain:
                follow(chain + [other])

    for first in group:
        follow([first])
    found.sort(key=lambda chain: (len(chain), chain))
    return found[:LOOPS_SHOWN], len(found) > LOOPS_SHOWN


def loop_lines(graph):
    """One line per loop among the product's units, naming its units in
    order and where each includes the next; and the number of loops, or
    None when some were left out."""
    lines = []
    complete = True
    for group in tangles(graph):
        chains, more = loops_in(group, graph)
        for chain in chains:
            where = ", ".join(graph[a][b] for a, b in zip(chain, chain[1:]))
            lines.append(f"loop: {' -> '.join(chain)} ({where})")
        if more:
            lines.append(f"loop: more loops join {', '.join(group)}")
            complete = False
    return lines, len(lines) if complete else None


def main(root):
    top_folders = {d for d in os.listdir(root) if os.path.isdir(os.path.join(root, d))}
    files = source_files(root)
    test_helpers = {}
    for path in files:
        if path.endswith((".h", ".hpp")) and path.startswith(tuple(MIRRORS)):
            test_helpers.setdefault(path.rsplit("/", 1)[-1], []).append(path)
    count = 0
    for path in files:
        for line, text, why in check_file(root, path, top_folders, test_helpers):
            print(f"{path}:{line}: {text}: {why}")
            count += 1
    graph = unit_graph(root, files, top_folders)
    loops, loop_count = loop_lines(graph)
    for line in loops:
        print(line)
    problems = []
    if count:
        problems.append(f"{count} include(s) break the layout table")
    if loops:
        many = f"{loop_count} loop(s)" if loop_count is not None else "more loops than shown"
        problems.append(f"{many} join units that include each other")
    if problems:
        print(f"{' and '.join(problems)} ({len(files)} sources checked).")
        return 1
    print(f"Layers hold: {len(files)} sources checked, no loop among {len(graph)} units.")
    return 0


sys.exit(main(sys.argv[1]))
PYTHON
