#!/usr/bin/env bash
# Makes the Debian package from this build, as `--target package` does once
# the build is done, into PACKAGE_DIR, which then holds that one package.
# Usage: build_package.sh BUILD_DIR PACKAGE_DIR
set -euo pipefail
build=$1
package_dir=$(realpath -m "$2")
rm -f "$package_dir"/gramwise_*.deb
cd "$build"
cpack --config CPackConfig.cmake -B "$package_dir"
ls "$package_dir"/gramwise_*.deb
