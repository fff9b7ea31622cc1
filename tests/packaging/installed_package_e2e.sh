#!/usr/bin/env bash
# The built package installed as a user of the system installs it, and used
# (needs root, as installing does; CI runs it so):
#  - `apt-get install --no-download` of the package file, which fails naming
#    a dependency that is missing rather than changing the machine;
#  - /usr/bin/grws under Xvfb and openbox for a new user (a fresh HOME, a
#    private runtime folder, XDG_DATA_HOME unset): its first start makes the
#    user's own calorie.dbt and sample.mnu in ~/.local/share/gramwise, with
#    the running copy's lock beside them; a food added through Add Item is
#    saved there;
#  - a second start reads that file (the new food is found by its letter and
#    added to the totals), and copies nothing over it;
#  - `dpkg --purge` removes the package and leaves the user's files as they
#    were, and `dpkg -l` is as it was before.
# A machine that has a gramwise package already is left alone: the test says
# so and skips. Whatever happens, the package it installed is purged.
# Usage: installed_package_e2e.sh PACKAGE_DIR
set -uo pipefail

if [ "$(id -u)" != 0 ]; then
  echo "SKIP: installing a package needs root"
  exit 77
fi
if status=$(dpkg-query -W -f='${Status}' gramwise 2>/dev/null) &&
  [ "$status" != "unknown ok not-installed" ]; then
  echo "SKIP: a gramwise package is on this machine already ($status); it is left alone"
  exit 77
fi

here=$(cd "$(dirname "$0")" && pwd)
source "$here/package_common.sh"
find_package "$1"
source "$here/../e2e/e2e_common.sh"

# The package goes before the test's processes and folders do, whatever
# happened; the test's outcome stays its exit code.
before_cleanup() {
  # Only a package this test installed can be here (one found at the start
  # made it skip).
  if dpkg-query -W gramwise >/dev/null 2>&1; then
    if ! dpkg --purge gramwise >"$work/purge-at-exit.log" 2>&1; then
      echo "FAIL: the package could not be purged: $(cat "$work/purge-at-exit.log")" >&2
      code=1
    fi
  fi
}

int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

dpkg -l >"$work/dpkg-before"
# apt 2.6 with --no-download looks for a package file in its archives folder
# by the file's name ("Pathname to install is not absolute" otherwise), so
# the package is given a folder of its own as that folder. Another apt-get on
# the machine may hold dpkg's lock for a while.
mkdir -p "$work/archives/partial"
cp "$deb" "$work/archives/"
DEBIAN_FRONTEND=noninteractive apt-get install -y -q --no-download --no-install-recommends \
  -o DPkg::Lock::Timeout=300 -o Dir::Cache::Archives="$work/archives/" \
  "$work/archives/${deb##*/}" >"$work/install.log" 2>&1 ||
  fail "apt-get install: $(cat "$work/install.log")"
[ -x /usr/bin/grws ] || fail "/usr/bin/grws is not there after the install"
echo "installed $(dpkg-query -W gramwise)"

export HOME="$work/home"
export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$HOME" "$XDG_RUNTIME_DIR"
unset XDG_DATA_HOME XDG_CONFIG_HOME
shipped=/usr/share/gramwise
data="$HOME/.local/share/gramwise/calorie.dbt"
shipped_calories=$(int16_at "$shipped/calorie.dbt" 0)
food="Ugli fruit, 1 medium" # no shipped food starts with U
calories=45

# First start: the user's copy is made, and held by this running copy.
(cd / && exec /usr/bin/grws) &
pid=$!
wait_window Gramwise
window=$window_id
cmp -s "$data" "$shipped/calorie.dbt" || fail "$data is not a copy of the shipped table"
cmp -s "${data%/*}/sample.mnu" "$shipped/sample.mnu" || fail "sample.mnu was not copied beside it"
[ -e "$data.lock" ] || fail "the running copy holds no lock beside $data"
[ "$(stat -c %a "${data%/*}")" = 700 ] || fail "the data folder is not the user's alone"

open_menu "$window" "$pid" f
xdotool key --clearmodifiers a
wait_window "Add Item"
xdotool type --delay 20 "$food"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "$calories"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "0.2"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "0"
xdotool key --clearmodifiers Return
wait_window_gone "Add Item"
wait_for "the new food in $data" 20 grep -aq "$food" "$data"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
[ -e "$data.lock" ] && fail "the lock stayed after the program ended"
[ "$(int16_at "$data" 0)" = "$shipped_calories" ] || fail "the totals changed on the first start"
echo "first start: the user's copy made, the food saved in $data"

# Second start: the food is in the list it read; its letter selects it, and
# Add puts its calories into the totals, which Exit saves.
(cd / && exec /usr/bin/grws) &
pid=$!
wait_window Gramwise
window=$window_id
xdotool key --clearmodifiers u
open_menu "$window" "$pid" m
xdotool key --clearmodifiers a
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
[ "$(int16_at "$data" 0)" = $((shipped_calories + calories)) ] ||
  fail "the totals hold $(int16_at "$data" 0), expected $((shipped_calories + calories)): the second start did not read the saved food"
grep -aq "$food" "$data" || fail "the food is gone after the second start"
echo "second start: the saved food read, added and saved again"
ls -l --time-style=+%s.%N "${data%/*}" >"$work/user-files-before"
cp -p "$data" "$work/kept.dbt"

dpkg --purge gramwise >"$work/purge.log" 2>&1 || fail "dpkg --purge: $(cat "$work/purge.log")"
dpkg-query -W gramwise >/dev/null 2>&1 && fail "the package is still known after the purge"
[ -e /usr/bin/grws ] && fail "/usr/bin/grws is still there after the purge"
[ -e "$shipped" ] && fail "$shipped is still there after the purge"
cmp -s "$data" "$work/kept.dbt" || fail "the purge changed the user's $data"
ls -l --time-style=+%s.%N "${data%/*}" >"$work/user-files-after"
diff "$work/user-files-before" "$work/user-files-after" >&2 || fail "the purge changed the user's folder"
dpkg -l >"$work/dpkg-after"
diff "$work/dpkg-before" "$work/dpkg-after" >&2 || fail "dpkg -l differs from before the install"
echo "purged: the user's files untouched, dpkg -l as before"
