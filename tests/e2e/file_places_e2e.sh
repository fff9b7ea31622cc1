#!/usr/bin/env bash
# Runs the real grws on files in awkward places and states: a packaged start
# with no home to keep the data in, a relative XDG_DATA_HOME, a torn data
# file and a sparse data file of a terabyte, each kept before the first save.
# Usage: file_places_e2e.sh DIST_DIR (holding grws, calorie.dbt, sample.mnu
# and gramwise.hlp)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"

# A packaged install under $1: the program in bin, its files in share.
install_packaged() {
  mkdir -p "$1/bin" "$1/share/gramwise"
  cp "$dist/grws" "$1/bin/"
  cp "$dist/calorie.dbt" "$dist/sample.mnu" "$dist/gramwise.hlp" "$1/share/gramwise/"
}

# A program folder $1 with grws and the shipped data file.
install_beside() {
  mkdir -p "$1"
  cp "$dist/grws" "$dist/calorie.dbt" "$1/"
}

# 1. A packaged start with HOME unset and no XDG_DATA_HOME: a box naming the
#    variables, code 1, and nothing made anywhere (the root of the file
#    system least of all).
install_packaged "$work/usr"
root_before=$(ls -A /)
env -u HOME -u XDG_DATA_HOME "$work/usr/bin/grws" &
pid=$!
press_return_in Error
wait_exit "$pid" 1
[ "$(ls -A /)" = "$root_before" ] || fail "the start made something at the root"
[ -z "$(ls -A "$work/usr/bin" | grep -vx grws)" ] || fail "left in bin: $(ls -A "$work/usr/bin")"
echo "no home: refused with a box, code 1, nothing made"

# 2. A relative XDG_DATA_HOME is ignored: the data goes under HOME.
mkdir -p "$work/home" "$work/cwd"
(cd "$work/cwd" && HOME="$work/home" XDG_DATA_HOME=rel/data exec "$work/usr/bin/grws") &
pid=$!
wait_window Gramwise
exit_by_menu "$window_id" "$pid"
wait_exit "$pid" 0
cmp -s "$work/home/.local/share/gramwise/calorie.dbt" "$dist/calorie.dbt" ||
  fail "the data file is not under HOME/.local/share"
[ -z "$(ls -A "$work/cwd")" ] || fail "made under the current folder: $(ls -A "$work/cwd")"
echo "relative XDG_DATA_HOME: ignored, the data under HOME"

# 3. A torn data file: told once before the window, kept whole, then saved
#    sound.
install_beside "$work/torn"
head -c 5000 "$dist/calorie.dbt" >"$work/torn/calorie.dbt"
cp "$work/torn/calorie.dbt" "$work/torn.before"
"$work/torn/grws" &
pid=$!
press_return_in Error
wait_window Gramwise
exit_by_menu "$window_id" "$pid"
wait_exit "$pid" 0
kept=("$work/torn"/calorie.dbt.damaged-*)
[ "${#kept[@]}" = 1 ] && [ -f "${kept[0]}" ] || fail "no single kept file: ${kept[*]}"
cmp -s "${kept[0]}" "$work/torn.before" || fail "the kept file is not the torn one"
[ "$(stat -c %s "$work/torn/calorie.dbt")" = 12920 ] || fail "the saved data file is not sound"
echo "torn data file: one box, kept as $(basename "${kept[0]}"), saved sound"

# 4. A sparse terabyte: read no further than a full table, kept by a link.
install_beside "$work/huge"
truncate -s 1T "$work/huge/calorie.dbt"
inode=$(stat -c %i "$work/huge/calorie.dbt")
start=$SECONDS
"$work/huge/grws" &
pid=$!
press_return_in Error
wait_window Gramwise
took=$((SECONDS - start))
exit_by_menu "$window_id" "$pid"
wait_exit "$pid" 0
kept=("$work/huge"/calorie.dbt.damaged-*)
[ "$(stat -c %i "${kept[0]}")" = "$inode" ] || fail "the terabyte was not kept by a link"
[ "$(stat -c %s "$work/huge/calorie.dbt")" = $((12920 + 62 * 16380)) ] ||
  fail "the saved data file is not a full table"
echo "sparse terabyte: window within ${took}s, kept by a link, saved as a full table"

# 5. A torn data file with the second name a kill during its first save
#    leaves: that name goes, the file is told, kept and saved as in 3.
install_beside "$work/killed"
head -c 5000 "$dist/calorie.dbt" >"$work/killed/calorie.dbt"
ln "$work/killed/calorie.dbt" "$work/killed/calorie.dbt.damaged-20270101-004203"
"$work/killed/grws" &
pid=$!
press_return_in Error
wait_window Gramwise
exit_by_menu "$window_id" "$pid"
wait_exit "$pid" 0
[ ! -e "$work/killed/calorie.dbt.damaged-20270101-004203" ] || fail "the left name is still there"
kept=("$work/killed"/calorie.dbt.damaged-*)
[ "${#kept[@]}" = 1 ] && [ -f "${kept[0]}" ] || fail "no single kept file: ${kept[*]}"
cmp -s "${kept[0]}" "$work/torn.before" || fail "the kept file is not the torn one"
[ "$(stat -c %s "$work/killed/calorie.dbt")" = 12920 ] || fail "the saved data file is not sound"
echo "a name left by a killed save: removed, the file started, kept and saved"
