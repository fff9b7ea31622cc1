#!/usr/bin/env bash
# Fails when a CTest test of the build folder has no TIMEOUT of its own, so
# that a stuck test always fails the run instead of stalling it.
# Usage: scripts/check-test-timeouts.sh BUILD_DIR
set -euo pipefail
build=${1:?usage: $0 BUILD_DIR}
ctest --test-dir "$build" --show-only=json-v1 | python3 -c '
import json, sys
tests = json.load(sys.stdin)["tests"]
untimed = [t["name"] for t in tests
           if not any(p["name"] == "TIMEOUT" and float(p["value"]) > 0
                      for p in t.get("properties", []))]
for name in untimed:
    print("no TIMEOUT:", name, file=sys.stderr)
sys.exit(1 if untimed else 0)
'
