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

# Gives window $1 the keyboard as a click on its frame would, and waits
# until it has it: the meal window, a window of its own, holds the keyboard
# after it opens, and the commands below are the main window's.
give_focus() {
  xdotool windowactivate "$1" 2>/dev/null
  wait_for "window $1 to take the keyboard" 20 active_is "$1"
}

# Waits for the meal window that a copy opens again (another window than
# $1, with the same title) to take the keyboard, as a new window does, so
# that no key meant for the main window goes to it; sets meal to it.
wait_meal_reopened() {
  wait_another_window "Sunday Breakfast" "$1"
  meal=$window_id
}

size_is() { [ "$(stat -c %s "$1" 2>/dev/null)" = "$2" ]; }

# The 461 bytes of meal slot $2 (1..28) of file $1, whose week starts at $3.
record() { dd if="$1" bs=1 skip=$(($3 + ($2 - 1) * 461)) count=461 status=none | od -A n -t x1; }
int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

# Opens Copy Meal from the main window, leaves From (Sunday Breakfast, the
# meal last chosen) as offered, moves the To day down $1 rows from the
# offered Monday, and presses Enter; sets dialog to the dialog.
copy_sunday_breakfast() {
  give_focus "$window"
  open_menu "$window" "$pid" p
  xdotool key --clearmodifiers o
  wait_window "Copy Meal"
  dialog=$window_id
  xdotool key --clearmodifiers Tab Tab
  for _ in $(seq "$1"); do xdotool key --clearmodifiers Down; done
  xdotool key --clearmodifiers Return
}

mkdir -p "$work/copy"
cp "$dist/grws" "$dist/calorie.dbt" "$work/copy/"
(cd "$work/copy" && CUPS_SERVER="$work/no-cups.sock" exec ./grws) &
pid=$!
wait_window Gramwise
window=$window_id

# Sunday Breakfast from the menu, then two foods: the Add button adds the
# selected first food, a double click adds the third.
open_menu "$window" "$pid" p
xdotool key --clearmodifiers s b
wait_window "Sunday Breakfast"
meal=$window_id
xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1
xdotool mousemove --window "$window" 100 $((45 + 5 + 14 * 2 + 7 + menu_bar)) click --repeat 2 --delay 60 1

# Monday .. Friday: the meal window stays open on Sunday Breakfast; each
# copy writes it back first and opens it again.
for day in 0 1 2 3 4; do
  copy_sunday_breakfast "$day"
  wait_window_gone "Copy Meal"
  wait_meal_reopened "$meal"
done
echo "copy meal: Sunday Breakfast copied to five weekdays"

# Once more onto Monday, which now holds foods: one question, answered Yes.
copy_sunday_breakfast 0
wait_another_window "Copy Meal" "$dialog"
xdotool key --clearmodifiers Return
wait_window_gone "Copy Meal"
wait_meal_reopened "$meal"
echo "copy meal: the replace question answered Yes"

# Store Menu into week.mnu in the program's folder.
give_focus "$window"
open_menu "$window" "$pid" p
xdotool key --clearmodifiers r
wait_window "File Open"
xdotool type --delay 30 "week"
xdotool key --clearmodifiers Return
menu="$work/copy/week.mnu"
wait_for "week.mnu of 12908 bytes" 20 size_is "$menu" 12908
wait_window_gone "File Open"

give_focus "$window"
exit_by_menu "$window" "$pid"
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
