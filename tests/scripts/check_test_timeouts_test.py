#!/usr/bin/env python3
"""Tests of scripts/check-test-timeouts.sh on a small CMake project of its
own: every test needs a TIMEOUT, and a test that runs GoogleTest tests of one
suite in one process (--gtest_filter) needs GRAMWISE_TEST_TIMEOUT too; the
script names each test that lacks one and fails, and passes when none does.

    check_test_timeouts_test.py SOURCE_ROOT
"""
import os
import subprocess
import sys
import tempfile
import unittest

SOURCE_ROOT = ""

# (test name, its command's arguments, its properties, the faults reported).
CASES = [
    ("timed", "", "TIMEOUT 10", ()),
    ("untimed", "", "", ("no TIMEOUT: untimed",)),
    ("zero_time", "", "TIMEOUT 0", ("no TIMEOUT: zero_time",)),
    ("suite_limited", "--gtest_filter=Suite.*",
     "TIMEOUT 600 ENVIRONMENT \"A=1;GRAMWISE_TEST_TIMEOUT=60\"", ()),
    ("suite_unlimited", "--gtest_filter=Suite.*", "TIMEOUT 600 ENVIRONMENT A=1",
     ("no GRAMWISE_TEST_TIMEOUT for each of its tests: suite_unlimited",)),
    ("suite_zero", "--gtest_filter=Suite.*", "TIMEOUT 600 ENVIRONMENT GRAMWISE_TEST_TIMEOUT=0",
     ("no GRAMWISE_TEST_TIMEOUT for each of its tests: suite_zero",)),
    ("suite_bare", "--gtest_filter=Suite.*", "",
     ("no TIMEOUT: suite_bare", "no GRAMWISE_TEST_TIMEOUT for each of its tests: suite_bare")),
]


class CheckTestTimeouts(unittest.TestCase):
    def check(self, cases):
        with tempfile.TemporaryDirectory() as root:
            lines = ["cmake_minimum_required(VERSION 3.20)", "project(timeouts NONE)",
                     "enable_testing()"]
            for name, arguments, properties, _ in cases:
                lines.append(f"add_test(NAME {name} COMMAND true {arguments})")
                if properties:
                    lines.append(f"set_tests_properties({name} PROPERTIES {properties})")
            with open(os.path.join(root, "CMakeLists.txt"), "w") as out:
                out.write("\n".join(lines) + "\n")
            build = os.path.join(root, "build")
            subprocess.run(["cmake", "-S", root, "-B", build], check=True,
                           stdout=subprocess.DEVNULL)
            return subprocess.run([os.path.join(SOURCE_ROOT, "scripts/check-test-timeouts.sh"),
                                   build], capture_output=True, text=True)

    def test_each_test_without_its_limits_is_named(self):
        run = self.check(CASES)
        self.assertEqual(run.returncode, 1, run.stderr)
        self.assertEqual(sorted(run.stderr.splitlines()),
                         sorted(fault for *_, faults in CASES for fault in faults))

    def test_tests_with_their_limits_pass(self):
        run = self.check([case for case in CASES if not case[3]])
        self.assertEqual(run.returncode, 0, run.stderr)
        self.assertEqual(run.stderr, "")


if __name__ == "__main__":
    SOURCE_ROOT = sys.argv.pop(1)
    unittest.main()
