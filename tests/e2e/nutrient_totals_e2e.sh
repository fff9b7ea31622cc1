#!/usr/bin/env bash
# Counts a food the shipped table lacks into the running totals in the real
# grws under Xvfb and openbox: Find Food (Ctrl+F), Add to Food List, then
# Add twice from the Main Menu. Nutrient Totals shows twice the protein the
# USDA tables give for the amount, worked out here; after Exit and a new
# start it shows the same.
# Usage: nutrient_totals_e2e.sh DIST_DIR USDA_DIR
set -uo pipefail

dist=$1
usda=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

reference_program "$dist" totals

# Emu, ground, cooked, pan-broiled, which the shipped table lacks: its second
# household measure, "serving ( 3 oz )", taken twice.
food="Emu, ground, cooked, pan-broiled"

# Twice the food's protein, in thousandths of a gram each rounded once half
# away from zero, shown with the source's two decimals.
expected=$(python3 - "$usda" "$food" <<'PYTHON'
import csv
import sys
from fractions import Fraction

usda, long_name = sys.argv[1:3]


def table(name):
    with open(f"{usda}/{name}", encoding="utf-8", newline="") as f:
        return list(csv.DictReader(f, delimiter="\t", quoting=csv.QUOTE_NONE))


def half_away(value):
    whole = int(abs(value) + Fraction(1, 2))
    return whole if value >= 0 else -whole


ndb = [row["ndb"] for row in table("foods.tsv") if row["long_name"] == long_name][0]
measure = [row for row in table("weights.tsv") if row["ndb"] == ndb and row["seq"] == "2"][0]
grams = 2 * Fraction(measure["grams"]) / Fraction(measure["amount"])
per100 = [Fraction(row["per_100g"]) for row in table("values.tsv")
          if row["ndb"] == ndb and row["nutrient"] == "203"][0]
thousandths = half_away(per100 * grams / 100 * 1000)
hundredths = half_away(Fraction(2 * thousandths, 10))
print(f"{hundredths // 100}.{hundredths % 100:02d}")
PYTHON
) || fail "the source has no protein for the food"
echo "twice the food's protein: $expected g"

export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
await_accessibility_bus
start() {
  (cd "$program" && CUPS_SERVER="$work/no-cups.sock" exec ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
}
# Sets shown to the protein Nutrient Totals shows.
protein_shown() {
  open_menu "$window" "$pid" f
  xdotool key --clearmodifiers t
  wait_window "Nutrient Totals"
  shown=$(/usr/bin/python3 "$here/field_value.py" GramWise "Nutrient Totals" "Protein g") ||
    fail "no protein in Nutrient Totals: $shown"
  xdotool key --clearmodifiers Escape
  wait_window_gone "Nutrient Totals"
}

start
xdotool key --clearmodifiers ctrl+f
wait_window "Find Food"
xdotool type --delay 40 "emu grou cook"
/usr/bin/python3 "$here/list_rows.py" GramWise "Find Food" "Foods found" "$food (" >/dev/null ||
  fail "Find Food did not find the food"
# The first food found, its second measure, the amount 2; Add to Food List
# stores it and selects it in the main window's list.
xdotool key --clearmodifiers Return Return Down Tab
xdotool type --delay 40 "2"
/usr/bin/python3 "$here/list_rows.py" GramWise "Find Food" "Nutrients in this amount" \
  "Energy: 277 kcal" >/dev/null || fail "the amount was not taken"
xdotool key --clearmodifiers Return
/usr/bin/python3 "$here/list_rows.py" GramWise "Find Food" "Foods found" \
  "Emu, ground, cooked, 2 serving (your food list)" >/dev/null ||
  fail "the food was not added to the food list"
xdotool key --clearmodifiers Escape
wait_window_gone "Find Food"
xdotool windowactivate --sync "$window"

for _ in 1 2; do
  open_menu "$window" "$pid" m
  xdotool key --clearmodifiers a
done
protein_shown
[ "$shown" = "$expected" ] || fail "Nutrient Totals shows $shown g protein, not $expected"
echo "after Add twice: $shown g protein"

exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
start
protein_shown
[ "$shown" = "$expected" ] || fail "after a new start Nutrient Totals shows $shown g protein"
echo "after a new start: $shown g protein"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
