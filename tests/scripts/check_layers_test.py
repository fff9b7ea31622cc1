#!/usr/bin/env python3
"""Tests of scripts/check-layers.sh: it passes on the real tree, and a copy of
the tree with one include planted that the layout table forbids makes it fail
naming the file, the line and the include; one the table allows keeps it
passing. Includes planted so that units of the product include each other
make it fail naming the loop; a loop among the tests' helpers does not.

    check_layers_test.py SOURCE_ROOT
"""
import os
import shutil
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = ""

# (file to plant in, include put on its first line, what the report must say).
# A file that does not exist is made, so a renamed file keeps its case alive.
FORBIDDEN = [
    ("nutrition/food_item.cpp", '#include "platform/window/message_box.h"',
     "nutrition/ may include only nutrition/"),
    ("nutrition/real48.h", "#include <QString>", "nutrition/ may not use Qt"),
    ("nutrition/food_list.cpp", "#include <cups/cups.h>", "nutrition/ may not use libcups"),
    ("nutrition/food_list.cpp", '#include "food_item.h"',
     'write it from the project root, as "nutrition/food_item.h"'),
    ("exchange/csv_rows.cpp", "#include <QFile>", "exchange/ may not use Qt"),
    ("exchange/csv_rows.cpp", '#include "platform/window/message_box.h"',
     "exchange/ may include only exchange/, nutrition/"),
    ("resources/main_menu.cpp", '#include "nutrition/real48.h"',
     "resources/ may include only resources/"),
    ("platform/window/message_box.cpp", '#include "platform/printer/printer_driver.h"',
     "platform/window/ may include only"),
    ("platform/printer/pdf_file_driver.cpp", '#include "platform/desktop/desktop_menu.h"',
     "platform/printer/ may include only"),
    ("platform/desktop/desktop_menu.cpp", '#include "nutrition/food_list.h"',
     "platform/desktop/ may include only"),
    ("platform/desktop/desktop_menu.cpp", '#include "platform/window/message_box.h"',
     "platform/desktop/ may include only"),
    ("printing/printer.cpp", '#include "planner/meal_ops.h"', "printing/ may include only"),
    ("installer/install_copy.cpp", '#include "mainwin/main_window_face.h"',
     "installer/ may include only"),
    ("planner/meal_ops.cpp", '#include "mainwin/main_window.h"', "planner/ may include only"),
    ("mainwin/running_totals.cpp", '#include "../planner/meal_ops.h"',
     "mainwin/ may include only"),
    ("mainwin/running_totals.cpp", '#include "printing/printer.h"', "mainwin/ may include only"),
    ("tests/nutrition/food_list_test.cpp", '#include "mainwin/main_window.h"',
     "tests/nutrition/ may include only"),
    ("bench/nutrition/real48_bench.cpp", '#include "printing/printer.h"',
     "bench/nutrition/ may include only"),
    ("tests/mainwin/running_totals_test.cpp", '#include "no_such_helper.h"',
     "no such file in the project"),
    ("gadgets/gadget.cpp", "#include <vector>", "no row in the layout table"),
]

ALLOWED = [
    ("planner/meal_ops.cpp", '#include "mainwin/value_labels.h"'),
    ("planner/meal_ops.cpp", '#include "printing/printer.h"'),
    ("app/grws/main.cpp", '#include "printing/printer.h"'),
    ("platform/desktop/desktop_menu.cpp", '#include "nutrition/file_io.h"'),
    ("platform/printer/pdf_file_driver.cpp", '#include "platform/window/file_dialog.h"'),
    ("mainwin/running_totals.cpp", "#include <QString>"),
    ("tests/planner/meal_ops_test.cpp", '#include "tests/printing/fake_printer_system.h"'),
    ("tests/mainwin/running_totals_test.cpp", '#include "gui_test_support.h"'),
]

# (includes planted, each as (file, include on its first line); a line the
# report must hold). Planting shifts a file's lines down by one.
LOOPS = [
    # Through a source: food_item.cpp now needs the list that holds items.
    ([("nutrition/food_item.cpp", '#include "nutrition/food_list.h"')],
     "loop: nutrition/food_item -> nutrition/food_list -> nutrition/food_item "
     "(nutrition/food_item.cpp:1, nutrition/food_list.h:3)"),
    # Round three headers, named from the first unit by name.
    ([("nutrition/food_item.h", '#include "nutrition/data_file.h"')],
     "loop: nutrition/data_file -> nutrition/food_list -> nutrition/food_item -> "
     "nutrition/data_file (nutrition/data_file.h:4, nutrition/food_list.h:3, "
     "nutrition/food_item.h:1)"),
    # Across folders, where the layout table also objects.
    ([("nutrition/real48.h", '#include "mainwin/main_window.h"')],
     "more loops than shown join units that include each other"),
    # Two new headers of one folder, each including the other.
    ([("printing/loop_a.h", '#include "printing/loop_b.h"'),
      ("printing/loop_b.h", '#include "printing/loop_a.h"')],
     "loop: printing/loop_a -> printing/loop_b -> printing/loop_a "
     "(printing/loop_a.h:1, printing/loop_b.h:1)"),
]

# Helpers of the tests may lean on each other: only the product is checked.
TEST_LOOP = [("tests/support/food_test_support.h", '#include "gui_test_support.h"'),
             ("tests/support/gui_test_support.h", '#include "food_test_support.h"')]


def copy_sources(destination):
    """Copies the C++ sources of the real tree (no build trees, no .git)."""
    for folder, subfolders, files in os.walk(SOURCE_ROOT):
        subfolders[:] = [d for d in subfolders if not d.startswith(".")
                         and not os.path.exists(os.path.join(folder, d, "CMakeCache.txt"))]
        for name in files:
            if name.endswith((".h", ".cpp")):
                source = os.path.join(folder, name)
                target = os.path.join(destination, os.path.relpath(source, SOURCE_ROOT))
                os.makedirs(os.path.dirname(target), exist_ok=True)
                shutil.copyfile(source, target)


def run_check(root):
    script = os.path.join(SOURCE_ROOT, "scripts", "check-layers.sh")
    done = subprocess.run([script, root], capture_output=True, text=True, timeout=60)
    return done.returncode, done.stdout + done.stderr


class CheckLayersTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.tree = tempfile.mkdtemp(prefix="layers-")
        copy_sources(cls.tree)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.tree)

    def check_with(self, relative, include):
        """Runs the check on the copy of the tree with include planted on the
        first line of relative, then puts the copy back as it was."""
        return self.check_with_all([(relative, include)])

    def check_with_all(self, plantings):
        """Runs the check on the copy of the tree with each (file, include)
        of plantings planted on the file's first line, then puts the copy
        back as it was."""
        kept = {}
        try:
            for relative, include in plantings:
                path = os.path.join(self.tree, relative)
                old = None
                if os.path.exists(path):
                    with open(path) as f:
                        old = f.read()
                kept[path] = old
                os.makedirs(os.path.dirname(path), exist_ok=True)
                with open(path, "w") as f:
                    f.write(include + "\n" + (old or ""))
            return run_check(self.tree)
        finally:
            for path, old in kept.items():
                if old is None:
                    os.remove(path)
                else:
                    with open(path, "w") as f:
                        f.write(old)

    def test_the_copy_holds_when_nothing_is_planted(self):
        code, output = run_check(self.tree)
        self.assertEqual(code, 0, output)

    def test_the_real_tree_holds(self):
        code, output = run_check(SOURCE_ROOT)
        self.assertEqual(code, 0, output)
        self.assertIn("Layers hold", output)

    def test_a_forbidden_include_fails_naming_file_line_and_rule(self):
        for relative, include, why in FORBIDDEN:
            with self.subTest(file=relative, include=include):
                code, output = self.check_with(relative, include)
                self.assertEqual(code, 1, output)
                reported = output.splitlines()[:-1]
                self.assertTrue(reported, output)
                for line in reported:
                    self.assertTrue(line.startswith(f"{relative}:1: "), output)
                if "layout table" not in why:
                    self.assertIn(f"{relative}:1: {include}: ", output)
                self.assertIn(why, output)

    def test_an_include_the_table_allows_keeps_it_passing(self):
        for relative, include in ALLOWED:
            with self.subTest(file=relative, include=include):
                code, output = self.check_with(relative, include)
                self.assertEqual(code, 0, output)

    def test_units_that_include_each_other_fail_naming_the_loop(self):
        for plantings, line in LOOPS:
            with self.subTest(plantings=plantings):
                code, output = self.check_with_all(plantings)
                self.assertEqual(code, 1, output)
                self.assertIn(line, output)

    def test_the_tests_helpers_may_include_each_other(self):
        code, output = self.check_with_all(TEST_LOOP)
        self.assertEqual(code, 0, output)
        self.assertNotIn("loop:", output)


if __name__ == "__main__":
    SOURCE_ROOT = os.path.abspath(sys.argv.pop(1))
    unittest.main(verbosity=2)
