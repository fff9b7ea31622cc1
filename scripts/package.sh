#!/usr/bin/env bash
# Builds Gramwise's Debian package in build-package/ and says where it is:
# the program as users get it (no tests or benchmarks), with its
# dependencies worked out by dpkg-shlibdeps. Install it with
#   sudo apt-get install ./build-package/package/gramwise_*.deb
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/install-deps.sh --package
cmake -S . -B build-package -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DGRAMWISE_TESTS=OFF -DGRAMWISE_BENCH=OFF
rm -f build-package/package/gramwise_*.deb
cmake --build build-package -j "$(nproc)" --target package
ls "$PWD"/build-package/package/gramwise_*.deb
