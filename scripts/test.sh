#!/usr/bin/env bash
# Builds Gramwise, checks that every test has a time limit, and runs every
# test: once as shipped, once under AddressSanitizer and
# UndefinedBehaviorSanitizer; then builds the fuzz
# targets with clang and runs each from its seeds for 20 seconds.
# GRAMWISE_SANITIZE=0 skips the second pass, GRAMWISE_FUZZ=0 the fuzzing.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh

jobs=$(nproc)
# Each step says how long it took, so that a slow run shows where its time
# went.
timed() {
  local start=$SECONDS
  "$@"
  echo "== $* took $((SECONDS - start)) s"
}
run_pass() {
  local dir=$1; shift
  cmake -S . -B "$dir" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DGRAMWISE_WERROR=ON "$@"
  timed cmake --build "$dir" -j "$jobs"
  scripts/check-test-timeouts.sh "$dir"
  timed ctest --test-dir "$dir" --output-on-failure -j "$jobs"
}

run_pass build
if [ "${GRAMWISE_SANITIZE:-1}" != 0 ]; then
  export ASAN_OPTIONS=detect_leaks=0:abort_on_error=1
  export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
  run_pass build-sanitize -DGRAMWISE_SANITIZE=ON -DGRAMWISE_BENCH=OFF
fi
if [ "${GRAMWISE_FUZZ:-1}" != 0 ]; then
  # A fresh working corpus, so each run starts from the committed seeds; the
  # fuzzers use the sanitizers' own settings (leaks found too).
  rm -rf build-fuzz/corpus
  timed env -u ASAN_OPTIONS -u UBSAN_OPTIONS scripts/fuzz.sh 20 build-fuzz/corpus
fi
