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

# Opens the Food List menu of the main window and picks the item with
# mnemonic letter $1.
food_list_item() {
  open_menu "$window" "$pid" f
  xdotool key --clearmodifiers "$1"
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

(cd "$folder" && exec ./grws) &
pid=$!
wait_window Gramwise
window=$window_id

# Import: the file dialog, then the summary, whose default button is Import.
# Both are titled Import Foods: the summary is the window that follows the
# file dialog.
food_list_item i
wait_window "Import Foods"
files=$window_id
xdotool type --delay 20 "new-foods.csv"
xdotool key --clearmodifiers Return
wait_another_window "Import Foods" "$files"
import -window "$window_id" "$work/summary.png" 2>/dev/null
xdotool key --clearmodifiers Return
wait_window_gone "Import Foods"

# The data file is written once the import is done.
wait_for "the imported food in calorie.dbt" 20 grep -aq "Aaa test food" "$data"
grep -aq $'Cr\xe8me test, 1 tbsp' "$data" || fail "the Latin-1 name is not in calorie.dbt"
foods_after=$(( ($(stat -c %s "$data") - 12920) / 62 ))
[ "$foods_after" = $((foods_before + 2)) ] || fail "$foods_after foods, expected $((foods_before + 2))"

# The list shows the first imported food selected: Add puts it in the totals.
xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1

# Export: the Save dialog adds .csv.
food_list_item x
wait_window "Export Foods"
xdotool type --delay 20 "all-foods"
xdotool key --clearmodifiers Return
wait_window_gone "Export Foods"
exported="$folder/all-foods.csv"
wait_file "$exported"
grep -q $'^Aaa test food,123,4.5,6\r$' "$exported" || fail "the export lacks the imported food"
grep -q $'^"Cr\xc3\xa8me test, 1 tbsp",52,5.6,21\r$' "$exported" || fail "the export lacks the UTF-8 name"
rows=$(($(wc -l <"$exported") - 1))
[ "$rows" = "$foods_after" ] || fail "$rows rows exported, expected $foods_after"

exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
total=$(int16_at "$data" 0)
[ "$total" = 123 ] || fail "saved calories $total, expected the imported food's 123"
echo "import through the menus: 2 foods in calorie.dbt and in the list; export of $rows foods"
