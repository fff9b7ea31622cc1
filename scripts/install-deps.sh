#!/usr/bin/env bash
# Installs the Debian packages Gramwise needs, when any is missing: to build,
# test and run it; with --run only what building and running the program
# takes; with --package that and what making its Debian package takes. Runs
# apt-get as root (directly, or through sudo).
set -euo pipefail

# Building and running grws and install.
run_packages=(
  build-essential cmake ninja-build
  qt6-base-dev qt6-qpa-plugins libgl1-mesa-dev
  libcups2-dev libcsv-dev nlohmann-json3-dev libsqlite3-dev
  libsqlitecpp-dev
  fonts-dejavu-core fonts-dejavu-extra
)
# Making the Debian package: dpkg-shlibdeps, and file, with which CPack finds
# the programs to strip.
package_packages=(dpkg-dev file)
# The tests, benchmarks, fuzzing and format check on top, and checking the
# Debian package as the distribution does and on Wayland.
test_packages=(
  git
  libgtest-dev libbenchmark-dev
  xvfb xdotool openbox imagemagick x11-utils
  libsm-dev
  at-spi2-core python3-pyatspi dbus-x11
  orca
  clang libclang-rt-14-dev clang-format
  cups poppler-utils
  desktop-file-utils
  lintian appstream
  weston qt6-wayland
)

packages=("${run_packages[@]}")
case "${1:-}" in
--run) ;;
--package) packages+=("${package_packages[@]}") ;;
"") packages+=("${package_packages[@]}" "${test_packages[@]}") ;;
*)
  echo "usage: $0 [--run | --package]" >&2
  exit 2
  ;;
esac

missing=()
for p in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
    missing+=("$p")
  fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=()
if [ "$(id -u)" -ne 0 ]; then
  if ! command -v sudo >/dev/null; then
    echo "These Debian packages are missing: ${missing[*]}" >&2
    echo "Installing them needs root, and sudo is not installed:" >&2
    echo "run this as root or install sudo." >&2
    exit 1
  fi
  sudo=(sudo)
fi
echo "Installing: ${missing[*]}"
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -q
"${sudo[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
