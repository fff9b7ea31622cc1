#!/usr/bin/env bash
# Makes a recipe with the keyboard alone in the real grws under Xvfb and
# openbox, and finds its food, with the values worked out here, in
# calorie.dbt and the recipe in recipes.json. Before that, shows that the
# recipes file is not read at start: a broken one beside the data file
# brings no box until Recipe is first chosen, and is left as it was. After
# it, the recipe follows its foods: Delete Item of its food asks first and
# No changes nothing, Edit Item's rename of an ingredient renames it in the
# recipe, and Delete Item of the recipe's food on Yes takes the recipe too.
# Usage: recipe_e2e.sh DIST_DIR (holding grws and calorie.dbt)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"

program="$work/recipe"
mkdir -p "$program"
cp "$dist/grws" "$dist/calorie.dbt" "$program/"
printf '{\n  "recipes": [\n    oops\n' >"$program/recipes.json"
cp "$program/recipes.json" "$work/broken.json"

(cd "$program" && CUPS_SERVER="$work/no-cups.sock" exec ./grws) &
pid=$!
wait_window Gramwise
window=$window_id
# A file read at start would have shown its box before the window took the
# keyboard.
[ -z "$(xdotool search --onlyvisible --name '^Error$' 2>/dev/null)" ] ||
  fail "a box came up at start: the recipes file was read"
echo "at start: the recipes file was not read"

# Food List, Recipe: now it is read, and its box comes first.
open_menu "$window" "$pid" f
xdotool key --clearmodifiers r
press_return_in Error
wait_window Recipe
xdotool key --clearmodifiers Escape
wait_window_gone Recipe
cmp -s "$program/recipes.json" "$work/broken.json" || fail "the broken recipes file was changed"
echo "first Recipe: the broken file was named and left as it was"

# Moved away, the file is missing: no recipes yet.
mv "$program/recipes.json" "$program/recipes.json.broken"

# Supper, 3 servings: 1.5 x "Edam cheese, 1 oz" (101 calories, 7.9 g fat,
# 25 mg), reached by typing its first letter, and 0.25 x "Egg and bacon
# English muffin" (287, 12.2 g, 212 mg), two rows further down. Tab order:
# name, servings, ingredients, food, amount, Add, Remove, Ok. A field
# reached by Tab has its text selected, so typing replaces it.
wait_for "the main window to have the focus" 20 active_is "$window"
open_menu "$window" "$pid" f
xdotool key --clearmodifiers r
wait_window Recipe
xdotool type --delay 20 "Supper"
xdotool key --clearmodifiers Tab 3 Tab Tab e Tab
xdotool type --delay 20 "1.5"
xdotool key --clearmodifiers Tab Return shift+Tab shift+Tab Down Down Tab
xdotool type --delay 20 "0.25"
xdotool key --clearmodifiers Tab Return Tab Tab Return
wait_window_gone Recipe
wait_file "$program/recipes.json"
echo "recipe stored"
# The data file is written before the recipes file.
cp "$program/calorie.dbt" "$work/with-supper.dbt"
cp "$program/recipes.json" "$work/with-supper.json"

# Delete Item on Supper (selected since its recipe stored it): after OK a
# question of the same title asks; No (Esc) leaves the dialog open and
# nothing written.
open_menu "$window" "$pid" f
xdotool key --clearmodifiers d
wait_window "Delete Item"
dialog=$window_id
xdotool key --clearmodifiers Return
wait_another_window "Delete Item" "$dialog"
xdotool key --clearmodifiers Escape
wait_for "the Delete Item dialog to have the focus again" 20 active_is "$dialog"
xdotool key --clearmodifiers Escape
wait_window_gone "Delete Item"
cmp -s "$program/calorie.dbt" "$work/with-supper.dbt" || fail "No to the question wrote calorie.dbt"
cmp -s "$program/recipes.json" "$work/with-supper.json" || fail "No to the question wrote recipes.json"
echo "Delete Item of Supper: asked, No changed nothing"

# Edit Item renames "Edam cheese, 1 oz" (the first food with E): the recipe
# lists the new name.
wait_for "the main window to have the focus" 20 active_is "$window"
xdotool key --clearmodifiers e
open_menu "$window" "$pid" f
xdotool key --clearmodifiers e
wait_window "Edit Item"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "Edam cheese, one oz"
xdotool key --clearmodifiers Return
wait_window_gone "Edit Item"
wait_for "recipes.json to name the renamed ingredient" 20 \
  grep -q '"Edam cheese, one oz"' "$program/recipes.json"
echo "Edit Item: the recipe follows the renamed ingredient"

# Supper's place among the foods with S, as the list orders them (a-z
# folded to capitals), counted from the data file as it is now.
downs=$(python3 - "$program/calorie.dbt" <<'PYTHON'
import sys
data = open(sys.argv[1], "rb").read()
head = 12 + 28 * 461
names = [data[i:i + 33].upper() for i in range(head, len(data), 62)]
print(sum(1 for n in names if n[:1] == b"S" and n < b"SUPPER".ljust(33)))
PYTHON
)
wait_for "the main window to have the focus" 20 active_is "$window"
xdotool key --clearmodifiers s
[ "$downs" -gt 0 ] && xdotool key --clearmodifiers --repeat "$downs" Down
open_menu "$window" "$pid" f
xdotool key --clearmodifiers d
wait_window "Delete Item"
dialog=$window_id
xdotool key --clearmodifiers Return
wait_another_window "Delete Item" "$dialog"
xdotool key --clearmodifiers Return
wait_window_gone "Delete Item"
wait_for "recipes.json to hold no recipe" 20 \
  python3 -c 'import json, sys; sys.exit(json.load(open(sys.argv[1]))["recipes"] != [])' \
  "$program/recipes.json"
echo "Delete Item of Supper: Yes took its recipe too"

exit_by_menu "$window" "$pid"
wait_exit "$pid" 0

# Worked out here in hundredths: calories 150 x 101 + 25 x 287 = 22325, over
# 3 servings 74.42 -> 74; cholesterol 150 x 25 + 25 x 212 = 9050 -> 30.17
# -> 30; fat (1.5 x 7.9 + 0.25 x 12.2) / 3 = 14.9 / 3, shown as 5.0.
python3 - "$work/with-supper.dbt" "$work/with-supper.json" "$program/calorie.dbt" <<'PYTHON' || fail "the recipe's food or file is not as worked out"
import json
import sys

data = open(sys.argv[1], "rb").read()
head = 12 + 28 * 461
name = b"Supper".ljust(33)
foods = [data[i:i + 62] for i in range(head, len(data), 62)]
found = [f for f in foods if f[:33] == name]
assert len(found) == 1, f"{len(found)} foods named Supper"
food = found[0]
calories = int.from_bytes(food[52:54], "little", signed=True)
cholesterol = int.from_bytes(food[60:62], "little", signed=True)
real = food[54:60]
fraction = int.from_bytes(real[1:6], "little") & ((1 << 39) - 1)
fat = (1 + fraction / 2**39) * 2.0 ** (real[0] - 129)
assert calories == 74, calories
assert cholesterol == 30, cholesterol
assert abs(fat - 14.9 / 3) < 1e-9, fat
assert food[33:51].decode("latin-1").split() == ["74", "5.0", "30"], food[33:51]

kept = json.load(open(sys.argv[2], encoding="utf-8"))
assert kept == {"recipes": [{"name": "Supper", "servings": 3, "ingredients": [
    {"food": "Edam cheese, 1 oz", "amount": 1.5},
    {"food": "Egg and bacon English muffin", "amount": 0.25}]}]}, kept
print("calorie.dbt: Supper 74 calories, %.4f g fat, 30 mg; recipes.json as made" % fat)

# At the end: Edam under its new name, Supper gone.
data = open(sys.argv[3], "rb").read()
names = [data[i:i + 33] for i in range(head, len(data), 62)]
assert b"Edam cheese, one oz".ljust(33) in names, "the renamed food is missing"
assert b"Edam cheese, 1 oz".ljust(33) not in names, "the old name is still listed"
assert name not in names, "Supper is still listed"
print("calorie.dbt at the end: Edam renamed, Supper deleted")
PYTHON
