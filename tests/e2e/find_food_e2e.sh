#!/usr/bin/env bash
# Finds a food that the shipped table lacks in the real grws under Xvfb and
# openbox, with the keyboard alone: Ctrl+F, a few letters, a measure and an
# amount, Add to Food List. The food is then in calorie.dbt with the values
# worked out here from the USDA tables, and Find Food lists it among the
# user's own foods. Before that, shows that the reference file is not opened
# at start.
# Usage: find_food_e2e.sh DIST_DIR USDA_DIR [SHOTS_DIR]
#   DIST_DIR holds grws, calorie.dbt and reference.db; USDA_DIR the source's
#   tables (foods.tsv, weights.tsv, values.tsv); SHOTS_DIR, when given, gets
#   screenshots of Find Food with results and with the food chosen.
set -uo pipefail

dist=$1
usda=$2
shots=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

reference_program "$dist" findfood

# The food: Emu, ground, cooked, pan-broiled, which the shipped table lacks;
# its second household measure, "serving ( 3 oz )", taken twice.
food="Emu, ground, cooked, pan-broiled"
stored="Emu, ground, cooked, 2 serving"
python3 - "$program/calorie.dbt" "$stored" <<'PYTHON' || fail "the shipped table already has the food"
import sys
data = open(sys.argv[1], "rb").read()
head = 12 + 28 * 461
names = {data[i:i + 33].rstrip(b" ").lower() for i in range(head, len(data), 62)}
assert not any(name.startswith(b"emu") for name in names), "an emu is shipped"
PYTHON

# Every open of reference.db, from the start on.
/usr/bin/python3 "$here/file_opens.py" "$program" reference.db "$work/opens" &
wait_for "the watch on the program folder" 20 test -e "$work/opens"

# The accessibility bus, on the test's own session bus, to read the lists.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
await_accessibility_bus
(cd "$program" && CUPS_SERVER="$work/no-cups.sock" exec ./grws) &
pid=$!
wait_window Gramwise
window=$window_id

[ -s "$work/opens" ] && fail "reference.db was opened at start"
echo "at start: reference.db was not opened"

shot() {
  [ -n "$shots" ] || return 0
  mkdir -p "$shots"
  import -window root "$shots/$1.png" || fail "no screenshot $1"
}
rows() { /usr/bin/python3 "$here/list_rows.py" GramWise "Find Food" "$@"; }

xdotool key --clearmodifiers ctrl+f
wait_window "Find Food"
wait_for "reference.db to be opened" 20 test -s "$work/opens"
xdotool type --delay 40 "emu grou cook"
found=$(rows "Foods found" "$food (") || fail "$found"
echo "found: $(head -n 1 <<<"$found")"
shot find-food-results

# Enter goes to the foods found and chooses the first, Enter again to its
# measures; Down takes the second measure, Tab the amount (its text
# selected, so typing replaces it). 170 g hold 277.1 kcal.
[ "$(head -n 1 <<<"$found")" = "$food (Poultry Products): 163 kcal per 100 g, 178 kcal per 1 patty (yield from 135.8 g raw meat)" ] ||
  fail "the first food found is: $(head -n 1 <<<"$found")"
xdotool key --clearmodifiers Return Return Down Tab
xdotool type --delay 40 "2"
said=$(rows "Nutrients in this amount" "Energy: 277 kcal") || fail "$said"
shot find-food-chosen
xdotool key --clearmodifiers Return

# Stored and written at once, and listed among the user's own foods.
listed=$(rows "Foods found" "$stored (your food list)") || fail "$listed"
[ "$(head -n 1 <<<"$listed")" = "$stored (your food list): 277 kcal per serving" ] ||
  fail "the first food found is now: $(head -n 1 <<<"$listed")"
echo "listed first: $(head -n 1 <<<"$listed")"
shot find-food-added

# Esc closes the window; Ctrl+F brings it back as it was left. The program
# then ends from the main window with Find Food still open.
xdotool key --clearmodifiers Escape
wait_window_gone "Find Food"
wait_for "the main window to have the focus" 20 active_is "$window"
xdotool key --clearmodifiers ctrl+f
wait_window "Find Food"
rows "Foods found" "$stored (your food list)" >/dev/null || fail "Find Food came back empty"
xdotool windowactivate --sync "$window"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0

# Worked out here from the source's own tables, in exact decimals, rounded
# once half away from zero.
python3 - "$program/calorie.dbt" "$usda" "$food" "$stored" <<'PYTHON' || fail "the stored food is not the source's"
import csv
import sys
from decimal import Decimal, ROUND_HALF_UP

data_file, usda, long_name, stored = sys.argv[1:5]


def table(name):
    with open(f"{usda}/{name}", encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


ndb = [row["ndb"] for row in table("foods.tsv") if row["long_name"] == long_name]
assert len(ndb) == 1, ndb
ndb = ndb[0]
measure = [row for row in table("weights.tsv") if row["ndb"] == ndb and row["seq"] == "2"][0]
grams = Decimal(2) * Decimal(measure["grams"]) / Decimal(measure["amount"])
per100 = {row["nutrient"]: Decimal(row["per_100g"]) for row in table("values.tsv")
          if row["ndb"] == ndb and row["nutrient"] in ("208", "204", "601")}


def rounded(value, places):
    return (value * grams / 100).quantize(Decimal(places), rounding=ROUND_HALF_UP)


calories = rounded(per100["208"], "1")
fat = rounded(per100["204"], "0.1")
cholesterol = rounded(per100["601"], "1")

data = open(data_file, "rb").read()
head = 12 + 28 * 461
foods = [data[i:i + 62] for i in range(head, len(data), 62)]
found = [f for f in foods if f[:33] == stored.encode("latin-1").ljust(33)]
assert len(found) == 1, f"{len(found)} foods named {stored}"
item = found[0]
assert int.from_bytes(item[52:54], "little", signed=True) == calories, item[52:54]
assert int.from_bytes(item[60:62], "little", signed=True) == cholesterol, item[60:62]
real = item[54:60]
fraction = int.from_bytes(real[1:6], "little") & ((1 << 39) - 1)
value = (1 + fraction / 2**39) * 2.0 ** (real[0] - 129) if real[0] else 0.0
assert abs(Decimal(value) - fat) < Decimal("0.00001"), (value, fat)
columns = item[33:51].decode("latin-1").split()
assert columns == [str(calories), str(fat), str(cholesterol)], columns
print(f"calorie.dbt: {stored}: {calories} kcal, {fat} g fat, {cholesterol} mg "
      f"({grams} g of {ndb})")
PYTHON
