#!/usr/bin/env bash
# The Week Summary's picked nutrients in the real grws under Xvfb, read as a
# screen reader reads them: with protein picked in the settings file, loads
# the shipped sample week (Alt+P, D), opens the summary (Alt+P, K) and finds
# Sunday's protein in its table, over the accessibility bus, as the USDA
# tables give it for the shipped foods' servings, worked out here. The
# session bus is the test's own (e2e_common.sh).
# Usage: week_summary_nutrients_e2e.sh DIST_DIR SOURCE_DIR
set -uo pipefail

dist=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

pid=
before_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
}

await_accessibility_bus

reference_program "$dist" summary
cp "$dist/sample.mnu" "$program/" || fail "sample.mnu missing"
export XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export CUPS_SERVER="$work/no-cups.sock"
mkdir -p "$XDG_CONFIG_HOME/gramwise"
printf '[WeekSummary]\nNutrients=203\n' >"$XDG_CONFIG_HOME/gramwise/goals.conf"

# Sunday's protein: each food's serving (count x grams / amount of its
# household measure) times the protein per 100 g, rounded once to a
# thousandth of a gram, half away from zero; the foods summed and shown with
# the source's two decimals, "at least" when a food has no protein.
expected=$(python3 - "$source_dir/data" <<'PYTHON'
import csv
import sys
from fractions import Fraction

data = sys.argv[1]


def rows(path):
    with open(path, encoding="utf-8", newline="") as f:
        lines = [line for line in f if not line.startswith("#")]
    return list(csv.DictReader(lines, delimiter="\t", quoting=csv.QUOTE_NONE))


def half_away(value):
    whole = int(abs(value) + Fraction(1, 2))
    return whole if value >= 0 else -whole


foods = {row["name"]: row for row in rows(f"{data}/foods.txt")}
weights = {(row["ndb"], row["seq"]): row for row in rows(f"{data}/usda-sr28/weights.tsv")}
protein = {row["ndb"]: Fraction(row["per_100g"]) for row in rows(f"{data}/usda-sr28/values.tsv")
           if row["nutrient"] == "203"}
known = 0
lacking = False
with open(f"{data}/sample_week.txt", encoding="utf-8") as week:
    for line in week:
        if not line.startswith("Sunday"):
            continue
        food = foods[line.split("|", 1)[1].strip()]
        if food["seq"] == "0":
            grams = Fraction(food["count"]) * 100
        else:
            measure = weights[(food["ndb"], food["seq"])]
            grams = Fraction(food["count"]) * Fraction(measure["grams"]) / Fraction(measure["amount"])
        if food["ndb"] not in protein:
            lacking = True
            continue
        known += half_away(protein[food["ndb"]] * grams / 100 * 1000)
hundredths = half_away(Fraction(known, 10))
print(("at least " if lacking else "") + f"{hundredths // 100}.{hundredths % 100:02d}")
PYTHON
) || fail "Sunday's protein could not be worked out from the data files"
echo "Sunday's protein from the data files: $expected g"

(cd "$program" && exec ./grws) &
pid=$!
wait_window Gramwise
window=$window_id

open_menu "$window" "$pid" p
xdotool key --clearmodifiers d
wait_window "File Open"
xdotool type --delay 20 "$program/sample.mnu"
xdotool key --clearmodifiers Return
wait_window_gone "File Open"
wait_for "the main window to have the keyboard" 20 active_is "$window"
open_menu "$window" "$pid" p
xdotool key --clearmodifiers k
wait_window "Week Summary"

said=$(PYTHONPATH="$here" /usr/bin/python3 - <<'PYTHON'
import sys

import pyatspi

from atspi_walk import find, top_window, wait_for


def fail(message):
    print("FAIL: " + message, file=sys.stderr)
    sys.exit(1)


def sunday_protein():
    window = top_window("Week Summary")
    if window is None:
        return None
    node = find(window, lambda n: n.getRole() == pyatspi.ROLE_TABLE)
    if node is None:
        return None
    table = node.queryTable()
    # The day, the four, then protein.
    if table.nRows != 8 or table.nColumns != 6:
        return None
    return table.getAccessibleAt(0, 5).name or None


print(wait_for("the summary's table with its protein column", sunday_protein, fail))
PYTHON
) || fail "the screen reader's view of the summary"
[ "${said%%,*}" = "Sunday protein $expected g" ] ||
  fail "the reader hears '$said', expected 'Sunday protein $expected g'"
echo "summary: the reader hears '$said'"

xdotool key --clearmodifiers Escape
wait_window_gone "Week Summary"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
pid=
echo "PASS"
