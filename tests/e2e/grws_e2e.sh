#!/usr/bin/env bash
# Runs the real grws under Xvfb and drives it with xdotool as a person would:
# a missing data file, a day's adding with the mouse, a data file that
# cannot be written and the week printed into a PDF file
# (grws_no_bus_e2e.sh starts it where no session bus is reached).
# Usage: grws_e2e.sh DIST_DIR (holding grws and calorie.dbt)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"

# The menu bar stands above the window's client area; positions below are
# the client area's plus this.
menu_bar=19

install_program() {
  mkdir -p "$1"
  cp "$dist/grws" "$1/"
  [ "${2:-}" = with-data ] && cp "$dist/calorie.dbt" "$1/"
  return 0
}

press_ok_in_error_box() {
  press_return_in Error
}

int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

# The user's runtime folder, where a running grws keeps its socket, and a
# temporary folder of this run's own, where it must keep none.
export XDG_RUNTIME_DIR="$work/run" TMPDIR="$work/tmp"
mkdir -m 0700 "$XDG_RUNTIME_DIR" "$TMPDIR"

# Waits until a running grws has its socket in the runtime folder.
wait_socket() {
  for _ in $(seq 100); do
    [ -n "$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s)" ] && break
    sleep 0.1
  done
  [ -n "$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s)" ] || fail "no socket in the runtime folder"
  [ -z "$(find "$TMPDIR" -type s)" ] || fail "a socket in the temporary folder"
}

# After grws has ended: the program folder holds only what it held before
# (no lock file, no temporary file) and no socket is left in the runtime
# folder (the session's bus may keep folders of its own there).
check_released() {
  local listing
  listing=$(ls -A "$1" | tr '\n' ' ')
  [ "$listing" = "calorie.dbt grws " ] || fail "left in $1: $listing"
  [ -z "$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s)" ] || fail "a socket left in the runtime folder"
}

# 1. No data file: the user is told, and the program ends with code 1.
install_program "$work/missing"
"$work/missing/grws" &
pid=$!
press_ok_in_error_box
wait_exit "$pid" 1
echo "missing data file: message and exit code 1"

# 2. Add with the button, then a double click on the third row, then close:
#    the totals are saved.
install_program "$work/normal" with-data
data="$work/normal/calorie.dbt"
(cd / && "$work/normal/grws") &
pid=$!
wait_window Gramwise
window=$window_id
wait_socket
# The program takes the clicks and keys in the order they come.
xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1
xdotool mousemove --window "$window" 100 $((45 + 5 + 14 * 2 + 7 + menu_bar)) click --repeat 2 --delay 60 1
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
check_released "$work/normal"
first=$(int16_at "$data" $((12920 + 52)))
third=$(int16_at "$data" $((12920 + 2 * 62 + 52)))
saved=$(int16_at "$data" 0)
[ "$saved" = $((first + third)) ] || fail "saved calories $saved, expected $first + $third"
echo "add and double click: $saved calories saved"

# 3. A write-protected data file opens, but closing cannot save: code 2, the
#    file as it was, and the lock and socket gone all the same.
install_program "$work/protected" with-data
chmod 0444 "$work/protected/calorie.dbt"
cp "$work/protected/calorie.dbt" "$work/before.dbt"
"$work/protected/grws" &
pid=$!
wait_window Gramwise
window=$window_id
xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1
exit_by_menu "$window" "$pid"
press_ok_in_error_box
wait_exit "$pid" 2
cmp -s "$work/protected/calorie.dbt" "$work/before.dbt" || fail "protected file changed"
check_released "$work/protected"
echo "write-protected data file: message, exit code 2, file unchanged"

# 4. Print Menu with a typed title and Enter; with no printing system to ask,
#    the default printer is the PDF File, which asks for the file's name.
install_program "$work/print" with-data
(cd "$work/print" && CUPS_SERVER="$work/no-cups.sock" "$work/print/grws") &
pid=$!
wait_window Gramwise
window=$window_id
open_menu "$window" "$pid" p
xdotool key --clearmodifiers u
wait_window "Menu Title"
xdotool type --delay 30 "End to end week"
xdotool key --clearmodifiers Return
wait_window "Print to File"
xdotool type --delay 30 "week"
xdotool key --clearmodifiers Return
pdf="$work/print/week.pdf"
wait_file "$pdf"
text=$(pdftotext "$pdf" -)
grep -q "End to end week" <<<"$text" || fail "the title is not on the printed page"
for heading in Breakfast Lunch Dinner Snacks; do
  grep -q "$heading" <<<"$text" || fail "no $heading heading on the printed page"
done
daily=$(grep -c "Daily -" <<<"$text")
[ "$daily" = 7 ] || fail "$daily daily lines on the printed page, expected 7"
wait_for "the main window to have the focus again" 20 active_is "$window"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
echo "print menu: the week in week.pdf"
