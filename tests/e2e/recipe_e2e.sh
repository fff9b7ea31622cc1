#!/usr/bin/env bash
# Makes a recipe with the keyboard alone in the real grws under Xvfb and
# openbox, and finds its food, with the values worked out here, in
# calorie.dbt and the recipe in recipes.json. Before that, shows that the
# recipes file is not read at start: a broken one beside the data file
# brings no box until Recipe is first chosen, and is left as it was.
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

exit_by_menu "$window" "$pid"
wait_exit "$pid" 0

# Worked out here in hundredths: calories 150 x 101 + 25 x 287 = 22325, over
# 3 servings 74.42 -> 74; cholesterol 150 x 25 + 25 x 212 = 9050 -> 30.17
# -> 30; fat (1.5 x 7.9 + 0.25 x 12.2) / 3 = 14.9 / 3, shown as 5.0.
python3 - "$program/calorie.dbt" "$program/recipes.json" <<'PYTHON' || fail "the recipe's food or file is not as worked out"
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
PYTHON
