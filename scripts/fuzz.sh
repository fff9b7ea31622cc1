#!/usr/bin/env bash
# Builds the libFuzzer targets with clang and runs each for a while, starting
# from its seeds in fuzz/corpus/<target>/. What a run finds is kept in the
# working corpus folder for the next run. A crash, a leak or a broken check
# stops the script with its report and an error.
# Usage: scripts/fuzz.sh [seconds per target, default 300] [working corpus folder, default fuzz-corpus]
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh
seconds=${1:-300}
work=${2:-fuzz-corpus}
# Undefined behaviour stops the run like a crash instead of being printed.
flags="-fsanitize=fuzzer-no-link,address,undefined -fno-sanitize-recover=undefined -fno-omit-frame-pointer"
cmake -S . -B build-fuzz -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
  -DCMAKE_CXX_FLAGS="$flags" -DGRAMWISE_FUZZ=ON -DGRAMWISE_GUI=OFF -DGRAMWISE_BENCH=OFF

targets=()
for source in fuzz/*/fuzz_*.cpp; do
  targets+=("$(basename "$source" .cpp)")
done
cmake --build build-fuzz -j "$(nproc)" --target "${targets[@]}"

for name in "${targets[@]}"; do
  seeds=fuzz/corpus/$name
  if [ ! -d "$seeds" ]; then
    echo "FAIL: $name has no seeds in $seeds" >&2
    exit 1
  fi
  corpus=$work/$name
  mkdir -p "$corpus"
  log=$work/$name.log
  echo "== $name for ${seconds}s"
  if ! "build-fuzz/fuzz/$name" -max_total_time="$seconds" -print_final_stats=1 \
      -artifact_prefix="$work/$name-" "$corpus" "$seeds" >"$log" 2>&1; then
    cat "$log" >&2
    echo "FAIL: $name stopped on an input; it is saved as $work/$name-*" >&2
    exit 1
  fi
  tail -n 12 "$log"
done
