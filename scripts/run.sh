#!/usr/bin/env bash
# Builds Gramwise and starts grws from run/, a working folder whose
# calorie.dbt a rebuild never overwrites. Needs neither the tests' nor the
# benchmarks' libraries.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --run
cmake -S . -B build-run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRAMWISE_TESTS=OFF -DGRAMWISE_BENCH=OFF
cmake --build build-run -j "$(nproc)" --target grws gramwise_data gramwise_help gramwise_sample_menu
mkdir -p run
install -m 755 build-run/dist/grws run/grws
install -m 644 build-run/dist/gramwise.hlp run/gramwise.hlp
for f in calorie.dbt sample.mnu; do
  [ -e "run/$f" ] || install -m 644 "build-run/dist/$f" "run/$f"
done
cd run
exec ./grws
