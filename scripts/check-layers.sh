#!/usr/bin/env bash
# Checks that every folder includes only what the layout table allows, so the
# picture of the house (arrows pointing down) holds by check, not by habit.
#
#   scripts/check-layers.sh [ROOT]    (ROOT: the source tree, by default this one)
#
# Prints one line per violation (file:line, the include, what the folder may
# include) and exits 1; exits 0 when there is none. Needs only python3.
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
    # The user's database of extra values, over SQLite (SQLiteCpp).
    "userdb/": ["nutrition/"],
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
    # The recipes' dialog and commands, over the recipes and the food table.
    "recipewin/": ["nutrition/", "recipes/", "platform/", "resources/"] + MAINWIN_FACE,
    # Every value of a food: the user's database kept in step with the food
    # table, and the reference's values for shipped foods; the Nutrients...
    # dialog and the Nutrient Totals window over them, the totals' text forms
    # being the main window's own.
    "nutrientswin/": ["nutrition/", "userdb/", "reference/", "platform/", "resources/",
                      "mainwin/running_totals.h"] + MAINWIN_FACE,
    # Food import and export's commands and summary, over the exchange and
    # the food table.
    "exchangewin/": ["nutrition/", "exchange/", "platform/", "resources/", "nutrientswin/",
                     "userdb/"] + MAINWIN_FACE,
    # Find Food searches the reference tables and stores through the food
    # table, its other values through the keeper of food values.
    "findfood/": ["nutrition/", "reference/", "platform/", "resources/", "nutrientswin/",
                  "userdb/"] + MAINWIN_FACE,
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
                 "tests/nutrientswin/": ["mainwin/"]}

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


def check_file(root, path, top_folders, test_helpers):
    """The violations of one source, as (line, include, why)."""
    rule, allowed, forbidden, mirror = permissions(path)
    if rule is None:
        return [(1, "(whole file)",
                 "this folder has no row in the layout table of scripts/check-layers.sh")]
    found = []
    with open(os.path.join(root, path), encoding="utf-8", errors="replace") as source:
        for number, line in enumerate(source, start=1):
            match = INCLUDE.match(line)
            if not match:
                continue
            bracket, name = match.groups()
            text = line.strip()
            first = name.split("/", 1)[0]
            if "/" in name and first in top_folders:
                target = name
            elif bracket == "<":
                found += [(number, text, f"{rule} may not use {library}")
                          for library, pattern in forbidden if pattern.match(name)]
                continue
            else:
                target, problem = resolve(root, path, name, mirror, test_helpers)
                if problem:
                    found.append((number, text, problem))
                    continue
                if not mirror:
                    found.append((number, text, f'write it from the project root, as "{target}"'))
            if not allows(allowed, target):
                found.append((number, text, f"{rule} may include only {', '.join(allowed)}"))
    return found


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
    if count:
        print(f"{count} include(s) break the layout table ({len(files)} sources checked).")
        return 1
    print(f"Layers hold: {len(files)} sources checked.")
    return 0


sys.exit(main(sys.argv[1]))
PYTHON
