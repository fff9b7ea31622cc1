#!/usr/bin/env bash
# Builds Gramwise and runs every test: once as shipped, once under
# AddressSanitizer and UndefinedBehaviorSanitizer.
# GRAMWISE_SANITIZE=0 skips the second pass.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
run_pass() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAMWISE_WERROR=ON "$@"
  cmake --build "$dir" -j "$jobs"
  ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_pass build
if [ "${GRAMWISE_SANITIZE:-1}" != 0 ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_pass build-sanitize -DGRAMWISE_SANITIZE=ON -DGRAMWISE_BENCH=OFF
fi
