#!/usr/bin/env bash
# Reads the built Debian package as a user's package manager and the
# distribution's rules see it: its control fields (the Depends line that
# dpkg-shlibdeps and the build wrote, Recommends, a version with a Debian
# revision, a maintainer as "Name <address>", an extended description), its
# exact file list with owners and modes, a stripped grws, documents
# compressed with gzip -9n, and shipped files equal to the build's.
# Usage: package_contents_test.sh PACKAGE_DIR DIST_DIR APPLICATION_ID VERSION WITH_ICONS
set -uo pipefail
source "$(dirname "$0")/package_common.sh"
find_package "$1"
dist=$2
id=$3
version=$4
with_icons=$5

field() { dpkg-deb -f "$deb" "$1"; }

[ "$(field Package)" = gramwise ] || fail "the package is named '$(field Package)'"
[[ "$(field Version)" =~ ^${version//./\\.}-[0-9][0-9a-z.+~]*$ ]] ||
  fail "version '$(field Version)' is not $version with a Debian revision"
[[ "$(field Maintainer)" =~ ^[^\<\>@]+\ \<[^\<\>@\ ]+@[^\<\>@\ ]+\>$ ]] ||
  fail "maintainer '$(field Maintainer)' is not 'Name <address>'"
[ "$(field Architecture)" = "$(dpkg --print-architecture)" ] ||
  fail "architecture '$(field Architecture)'"
description=$(field Description)
[ "$(wc -l <<<"$description")" -ge 3 ] || fail "no extended description: '$description'"

# Depends: what dpkg-shlibdeps found in grws (each with a least version), and
# what it cannot see, which the build names.
depends=$(field Depends)
echo "Depends: $depends"
IFS=',' read -ra entries <<<"$depends"
has_entry() {
  local want=$1 entry
  for entry in "${entries[@]}"; do
    entry=${entry# }
    [[ "$entry" =~ ^$want$ ]] && return 0
  done
  return 1
}
for want in 'libc6 \(>= [0-9.]+\)' 'libstdc\+\+6 \(>= [0-9.]+\)' 'libqt6core6 \(>= [0-9.~]+\)' \
  'libqt6gui6 \(>= [0-9.~]+\)' 'libqt6widgets6 \(>= [0-9.~]+\)' \
  libcups2 qt6-qpa-plugins fonts-dejavu-core fonts-dejavu-extra; do
  has_entry "$want" || fail "Depends has no entry '$want': $depends"
done
# libcsv is linked in, so no package of it is needed.
has_entry 'libcsv3.*' && fail "Depends names libcsv3, which grws holds: $depends"
[ "$(field Recommends)" = qt6-wayland ] || fail "Recommends is '$(field Recommends)'"

# Every file, with its owner and mode; folders only as the files need them.
expected=(
  "-rwxr-xr-x root/root ./usr/bin/grws"
  "-rw-r--r-- root/root ./usr/share/applications/$id.desktop"
  "-rw-r--r-- root/root ./usr/share/doc/gramwise/changelog.Debian.gz"
  "-rw-r--r-- root/root ./usr/share/doc/gramwise/copyright"
  "-rw-r--r-- root/root ./usr/share/gramwise/calorie.dbt"
  "-rw-r--r-- root/root ./usr/share/gramwise/gramwise.hlp"
  "-rw-r--r-- root/root ./usr/share/gramwise/reference.db"
  "-rw-r--r-- root/root ./usr/share/gramwise/sample.mnu"
  "-rw-r--r-- root/root ./usr/share/lintian/overrides/gramwise"
  "-rw-r--r-- root/root ./usr/share/man/man1/grws.1.gz"
  "-rw-r--r-- root/root ./usr/share/metainfo/$id.metainfo.xml"
)
if [ "$with_icons" = 1 ]; then
  for size in 16 22 24 32 48 64 128 256; do
    expected+=("-rw-r--r-- root/root ./usr/share/icons/hicolor/${size}x${size}/apps/$id.png")
  done
fi
listing=$(dpkg-deb -c "$deb")
files=$(awk '$1 !~ /^d/ {print $1, $2, $6}' <<<"$listing" | sort)
want=$(printf '%s\n' "${expected[@]}" | sort)
[ "$files" = "$want" ] || fail "the package's files differ from the expected ones:
$(diff <(echo "$want") <(echo "$files"))"
folders=$(awk '$1 ~ /^d/ {print $1, $2}' <<<"$listing" | sort -u)
[ "$folders" = "drwxr-xr-x root/root" ] || fail "folders that are not root's 0755: $folders"

unpacked=$(mktemp -d)
trap 'rm -rf "$unpacked"' EXIT
dpkg-deb -x "$deb" "$unpacked"
file -b "$unpacked/usr/bin/grws" | grep -q ', stripped' ||
  fail "grws is not stripped: $(file -b "$unpacked/usr/bin/grws")"
for f in calorie.dbt sample.mnu gramwise.hlp reference.db; do
  cmp -s "$dist/$f" "$unpacked/usr/share/gramwise/$f" || fail "$f differs from the build's"
done

# gzip -9n: no file name (flag bit 3) and no time stamp in the header, and
# the extra flags of best compression (2).
for doc in usr/share/man/man1/grws.1.gz usr/share/doc/gramwise/changelog.Debian.gz; do
  read -r magic1 magic2 method flags t1 t2 t3 t4 extra _ < <(od -A n -t u1 -N 10 "$unpacked/$doc")
  [ "$magic1 $magic2 $method" = "31 139 8" ] || fail "$doc is not gzip"
  [ $((flags & 8)) = 0 ] || fail "$doc keeps a file name"
  [ "$t1$t2$t3$t4" = 0000 ] || fail "$doc keeps a time stamp"
  [ "$extra" = 2 ] || fail "$doc is not compressed with -9"
  gzip -t "$unpacked/$doc" || fail "$doc is not whole"
done
zcat "$unpacked/usr/share/doc/gramwise/changelog.Debian.gz" | head -n 1 |
  grep -q "^gramwise ($(field Version)) " || fail "the changelog's newest entry is not $(field Version)"
echo "the package: $(wc -l <<<"$files") files as expected, grws stripped, documents gzip -9n"
