#!/usr/bin/env bash
# Fails when a CTest test of the build folder has no TIMEOUT of its own, or
# when a test that runs GoogleTest tests in one process (a suite, named by
# --gtest_filter) has no limit for each of them (GRAMWISE_TEST_TIMEOUT in its
# environment, kept by our test main), so that a stuck test always fails the
# run, and fails as itself, instead of stalling it.
# Usage: scripts/check-test-timeouts.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys

def value(test, name):
    return next((p["value"] for p in test.get("properties", []) if p["name"] == name), None)

def positive(text):
    try:
        return float(text) > 0
    except (TypeError, ValueError):
        return False

tests = json.load(sys.stdin)["tests"]
faults = []
for test in tests:
    if not positive(value(test, "TIMEOUT")):
        faults.append("no TIMEOUT: " + test["name"])
    if any(arg.startswith("--gtest_filter=") for arg in test.get("command", [])):
        limits = [entry.split("=", 1)[1] for entry in value(test, "ENVIRONMENT") or []
                  if entry.startswith("GRAMWISE_TEST_TIMEOUT=")]
        if not limits or not positive(limits[-1]):
            faults.append("no GRAMWISE_TEST_TIMEOUT for each of its tests: " + test["name"])
for fault in faults:
    print(fault, file=sys.stderr)
sys.exit(1 if faults else 0)
'
