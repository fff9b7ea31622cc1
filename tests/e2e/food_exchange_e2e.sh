#!/usr/bin/env bash
# Imports a small CSV file into the real grws under Xvfb through the Food
# List menu and the file dialog, presses Import in the summary, then adds the
# selected food (the first one imported) to the totals and exports the list.
# The foods must be in calorie.dbt, the totals must hold the imported food's
# calories and the export must hold every food.
# Usage: food_exchange_e2e.sh DIST_DIR (holding grws and calorie.dbt)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"

menu_bar=19
int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

# Waits until the window is mapped on the screen, so it can take the focus.
wait_viewable() {
  for _ in $(seq 200); do
    xwininfo -id "$1" 2>/dev/null | grep -q "IsViewable" && return 0
    sleep 0.05
  done
  fail "window $1 never showed"
}
# Waits for a top-level window titled $1 that is on the screen; prints its id.
wait_shown() {
  local id
  id=$(wait_window "$1")
  wait_viewable "$id"
  echo "$id"
}

# Waits until grws shows one more visible window than before (a popup menu).
visible_windows() { xdotool search --onlyvisible --classname grws 2>/dev/null | wc -l; }
wait_more_windows() {
  local before=$1
  for _ in $(seq 100); do
    [ "$(visible_windows)" -gt "$before" ] && return 0
    sleep 0.05
  done
  fail "no menu opened"
}
# Waits until the window id is gone.
wait_gone() {
  for _ in $(seq 200); do
    xdotool getwindowname "$1" >/dev/null 2>&1 || return 0
    sleep 0.05
  done
  fail "window $1 stayed open"
}
# Opens the Food List menu and picks the item with mnemonic letter $2.
food_list_item() {
  xdotool windowfocus --sync "$1"
  local before
  before=$(visible_windows)
  xdotool key --clearmodifiers alt+f
  wait_more_windows "$before"
  xdotool key --clearmodifiers "$2"
}

folder="$work/exchange"
mkdir -p "$folder"
cp "$dist/grws" "$dist/calorie.dbt" "$folder/"
data="$folder/calorie.dbt"
foods_before=$(( ($(stat -c %s "$data") - 12920) / 62 ))
# Two new foods; "Aaa" sorts before every shipped food, so it is the one
# selected after the import. The UTF-8 name must arrive as Latin-1 bytes.
printf 'Name,Calories,Fat,Cholesterol\r\nAaa test food,123,4.5,6\r\n"Cr\xc3\xa8me test, 1 tbsp",52,5.6,21\r\n' \
  >"$folder/new-foods.csv"

(cd "$folder" && ./grws) &
pid=$!
window=$(wait_shown Gramwise)

# Import: the file dialog, then the summary, whose default button is Import.
food_list_item "$window" i
files=$(wait_shown "Import Foods")
xdotool windowfocus --sync "$files"
xdotool type --delay 20 "new-foods.csv"
xdotool key --clearmodifiers Return
wait_gone "$files"
summary=$(wait_shown "Import Foods")
import -window "$summary" "$work/summary.png" 2>/dev/null
press_return_in "$summary"
wait_gone "$summary"

# The data file is written once the import is done.
for _ in $(seq 100); do
  grep -aq "Aaa test food" "$data" && break
  sleep 0.05
done
grep -aq "Aaa test food" "$data" || fail "the imported food is not in calorie.dbt"
grep -aq $'Cr\xe8me test, 1 tbsp' "$data" || fail "the Latin-1 name is not in calorie.dbt"
foods_after=$(( ($(stat -c %s "$data") - 12920) / 62 ))
[ "$foods_after" = $((foods_before + 2)) ] || fail "$foods_after foods, expected $((foods_before + 2))"

# The list shows the first imported food selected: Add puts it in the totals.
xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1

# Export: the Save dialog adds .csv.
food_list_item "$window" x
save=$(wait_shown "Export Foods")
xdotool windowfocus --sync "$save"
xdotool type --delay 20 "all-foods"
xdotool key --clearmodifiers Return
wait_gone "$save"
exported="$folder/all-foods.csv"
for _ in $(seq 100); do [ -s "$exported" ] && break; sleep 0.05; done
[ -s "$exported" ] || fail "no all-foods.csv was written"
grep -q $'^Aaa test food,123,4.5,6\r$' "$exported" || fail "the export lacks the imported food"
grep -q $'^"Cr\xc3\xa8me test, 1 tbsp",52,5.6,21\r$' "$exported" || fail "the export lacks the UTF-8 name"
rows=$(($(wc -l <"$exported") - 1))
[ "$rows" = "$foods_after" ] || fail "$rows rows exported, expected $foods_after"

exit_by_menu "$window"
wait_exit "$pid" 0
total=$(int16_at "$data" 0)
[ "$total" = 123 ] || fail "saved calories $total, expected the imported food's 123"
echo "import through the menus: 2 foods in calorie.dbt and in the list; export of $rows foods"
