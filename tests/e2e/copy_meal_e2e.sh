#!/usr/bin/env bash
# Plans a week the quick way in the real grws under Xvfb, with the keyboard
# and mouse as a person would: fills Sunday Breakfast, copies it with Copy
# Meal to Monday .. Friday Breakfast, copies it once more onto a breakfast
# that holds foods (answering Yes to the question), stores the week with
# Store Menu and finds the same meal record five times in the menu file and
# in the data file written at exit. Usage: copy_meal_e2e.sh DIST_DIR
# (holding grws and calorie.dbt)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"

# The menu bar stands above the window's client area; positions below are
# the client area's plus this.
menu_bar=19

# Gives window $1 the keyboard; a window that never takes it is a failure,
# not a test that hangs.
focus() {
  timeout 10 xdotool windowfocus --sync "$1" || fail "window $1 did not take the keyboard"
}

# Waits until no window with exactly this title is left.
wait_no_window() {
  for _ in $(seq 200); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' did not go away"
}

# Waits for a window titled $1 other than the window $2; prints its id.
wait_other_window() {
  local id
  for _ in $(seq 200); do
    id=$(xdotool search --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.1
  done
  fail "no second window titled '$1'"
}

# Waits for the meal window that a copy opens again (another window than
# $1, with the same title) and for it to take the keyboard, as a new window
# does, so that no key meant for the main window goes to it. Prints its id.
wait_meal_reopened() {
  local id
  id=$(wait_other_window "Sunday Breakfast" "$1")
  for _ in $(seq 50); do
    [ "$(xdotool getwindowfocus 2>/dev/null)" = "$id" ] && break
    sleep 0.1
  done
  echo "$id"
}

# Waits for a file of exactly this many bytes.
wait_file_size() {
  for _ in $(seq 200); do
    [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ] && return 0
    sleep 0.1
  done
  fail "$1 is not $2 bytes long"
}

# The 461 bytes of meal slot $2 (1..28) of file $1, whose week starts at $3.
record() { dd if="$1" bs=1 skip=$(($3 + ($2 - 1) * 461)) count=461 status=none | od -A n -t x1; }
int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

# Opens Copy Meal from the main window, leaves From (Sunday Breakfast, the
# meal last chosen) as offered, moves the To day down $1 rows from the
# offered Monday, and presses Enter. Prints the dialog's id.
copy_sunday_breakfast() {
  local dialog
  focus "$window"
  xdotool key --clearmodifiers alt+p o
  dialog=$(wait_window "Copy Meal")
  focus "$dialog"
  xdotool key --clearmodifiers Tab Tab
  for _ in $(seq "$1"); do xdotool key --clearmodifiers Down; done
  xdotool key --clearmodifiers Return
  echo "$dialog"
}

mkdir -p "$work/copy"
cp "$dist/grws" "$dist/calorie.dbt" "$work/copy/"
(cd "$work/copy" && CUPS_SERVER="$work/no-cups.sock" ./grws) &
pid=$!
window=$(wait_window Gramwise)

# Sunday Breakfast from the menu, then two foods: the Add button adds the
# selected first food, a double click adds the third.
focus "$window"
xdotool key --clearmodifiers alt+p s b
meal=$(wait_window "Sunday Breakfast")
xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1
xdotool mousemove --window "$window" 100 $((45 + 5 + 14 * 2 + 7 + menu_bar)) click --repeat 2 --delay 60 1

# Monday .. Friday: the meal window stays open on Sunday Breakfast; each
# copy writes it back first and opens it again.
for day in 0 1 2 3 4; do
  dialog=$(copy_sunday_breakfast "$day") || exit 1
  wait_no_window "Copy Meal"
  meal=$(wait_meal_reopened "$meal")
done
echo "copy meal: Sunday Breakfast copied to five weekdays"

# Once more onto Monday, which now holds foods: one question, answered Yes.
dialog=$(copy_sunday_breakfast 0) || exit 1
question=$(wait_other_window "Copy Meal" "$dialog")
focus "$question"
xdotool key --clearmodifiers Return
wait_no_window "Copy Meal"
meal=$(wait_meal_reopened "$meal")
echo "copy meal: the replace question answered Yes"

# Store Menu into week.mnu in the program's folder.
focus "$window"
xdotool key --clearmodifiers alt+p r
files=$(wait_window "File Open")
focus "$files"
xdotool type --delay 30 "week"
xdotool key --clearmodifiers Return
menu="$work/copy/week.mnu"
wait_file_size "$menu" 12908

focus "$window"
xdotool key --clearmodifiers alt+m x
wait_exit "$pid" 0

data="$work/copy/calorie.dbt"
count=$(int16_at "$menu" 443)
[ "$count" = 2 ] || fail "Sunday Breakfast holds $count foods in week.mnu, expected 2"
sunday=$(record "$menu" 1 0)
for file_and_start in "$menu 0" "$data 12"; do
  set -- $file_and_start
  [ "$(record "$1" 1 "$2")" = "$sunday" ] || fail "Sunday Breakfast differs in $(basename "$1")"
  for slot in 5 9 13 17 21; do
    [ "$(record "$1" "$slot" "$2")" = "$sunday" ] ||
      fail "slot $slot of $(basename "$1") is not Sunday Breakfast"
  done
  [ "$(int16_at "$1" $(($2 + 24 * 461 + 443)))" = 0 ] || fail "Saturday Breakfast changed"
done
echo "copy meal: five weekday breakfasts equal to Sunday's in week.mnu and calorie.dbt"
