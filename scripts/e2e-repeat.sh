#!/usr/bin/env bash
# Runs the end-to-end tests (CTest label e2e) several times in a row in each
# build folder, beside each other as scripts/test.sh runs them (-j the
# machine's cores), and prints one line per run. A run that fails keeps its
# output in BUILD_DIR/e2e-repeat-N.log. Exits 1 when any run failed.
#
#   scripts/e2e-repeat.sh [TIMES] [BUILD_DIR...]   (10; build build-sanitize)
#
# The folders must be built (scripts/test.sh builds both).
set -uo pipefail
cd "$(dirname "$0")/.."
times=${1:-10}
shift $(($# > 0 ? 1 : 0))
dirs=("$@")
[ "${#dirs[@]}" -gt 0 ] || dirs=(build build-sanitize)
# As scripts/test.sh runs the sanitizer build.
export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1

failed=0
for dir in "${dirs[@]}"; do
  [ -f "$dir/CTestTestfile.cmake" ] || { echo "$dir: not a build folder" >&2; exit 2; }
  for ((run = 1; run <= times; run++)); do
    log="$dir/e2e-repeat-$run.log"
    start=$SECONDS
    if ctest --test-dir "$dir" -L e2e -j "$(nproc)" --output-on-failure >"$log" 2>&1; then
      result=passed
    else
      result=FAILED
      failed=1
    fi
    # CTest's own count, as "100% tests passed, 0 tests failed out of 12".
    echo "$dir run $run: $result in $((SECONDS - start)) s: $(grep -m 1 'tests passed' "$log")"
    [ "$result" = passed ] && rm -f "$log"
  done
done
exit "$failed"
