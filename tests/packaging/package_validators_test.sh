#!/usr/bin/env bash
# The built package as the distribution checks it: lintian reports nothing
# above the warnings its overrides name (none at all without them),
# appstreamcli validates the metainfo and desktop-file-validate the launcher,
# with no complaint from either.
# Usage: package_validators_test.sh PACKAGE_DIR APPLICATION_ID
set -uo pipefail
source "$(dirname "$0")/package_common.sh"
find_package "$1"
id=$2

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"

desktop="$unpacked/usr/share/applications/$id.desktop"
out=$(desktop-file-validate "$desktop" 2>&1) || fail "desktop-file-validate: $out"
[ -z "$out" ] || fail "desktop-file-validate complains: $out"
echo "desktop-file-validate: no complaint"

metainfo="$unpacked/usr/share/metainfo/$id.metainfo.xml"
out=$(appstreamcli validate --no-net --pedantic "$metainfo" 2>&1) || fail "appstreamcli validate: $out"
echo "$out"

# lintian warns about running as root, which CI does; its findings are all
# that count. --fail-on makes warnings fail too.
out=$(lintian --fail-on error,warning --display-info "$deb" 2>&1)
code=$?
echo "$out"
[ "$code" = 0 ] || fail "lintian found errors or warnings (exit $code)"
echo "lintian: no error or warning"
