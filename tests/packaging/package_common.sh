# Shared by the package tests: the one package the build made, and fail.
# Sourced, not run. Sets deb to the package's path.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The package of this build: the only one in its folder (build_package.sh
# removes older ones first).
find_package() {
  local found
  found=$(ls "$1"/gramwise_*.deb 2>/dev/null)
  [ -n "$found" ] || fail "no package in $1 (the package_build test makes it)"
  [ "$(wc -l <<<"$found")" = 1 ] || fail "more than one package in $1: $found"
  deb=$(realpath "$found")
}
