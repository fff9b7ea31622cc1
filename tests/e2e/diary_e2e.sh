#!/usr/bin/env bash
# Logs three foods of the shipped table on two dates in the real grws under
# Xvfb and openbox, by keyboard only (Diary, Log Food...), ends it with Exit,
# starts it again and reads both days in the Diary window over the
# accessibility bus: each entry's row and the day's calories against the
# goal, worked out here from the data file's bytes and the amounts typed;
# then the 4-week trend of calories (Diary, Trends), read the same way.
# Usage: diary_e2e.sh DIST_DIR SOURCE_DIR
set -uo pipefail

dist=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

reference_program "$dist" diary
export XDG_CONFIG_HOME="$work/config" # the default goals: 2000 kcal a day
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
await_accessibility_bus
export CUPS_SERVER="$work/no-cups.sock"

first_day=2027-01-04
second_day=2027-01-05
# What is logged: the food's place in the food list, the amount in
# servings, the date.
logged=("0 2 $first_day" "1 0.5 $first_day" "3 1.25 $second_day")

# The rows the Diary window shows for each date, then its calories line:
# the data file's values per serving times the amount, rounded once to a
# thousandth half away from zero, shown in the nutrient's decimals.
expected="$work/expected.txt"
python3 - "$source_dir/tests/support/data_file_foods.py" "$dist/calorie.dbt" \
  "${logged[@]}" >"$expected" <<'PYTHON' || fail "the expected rows could not be worked out"
import importlib.util
import sys
from decimal import Decimal
from fractions import Fraction

spec = importlib.util.spec_from_file_location("foods", sys.argv[1])
foods_module = importlib.util.module_from_spec(spec)
spec.loader.exec_module(foods_module)
foods = foods_module.read_foods(sys.argv[2])


def half_away(value):
    whole = int(abs(value) + Fraction(1, 2))
    return whole if value >= 0 else -whole


def shown(thousandths, decimals):
    scaled = half_away(Fraction(thousandths, 10 ** (3 - decimals)))
    if decimals == 0:
        return str(scaled)
    return f"{scaled // 10 ** decimals}.{scaled % 10 ** decimals:0{decimals}d}"


def amount_text(servings):
    return "1 serving" if servings == 1 else f"{servings.normalize():f} servings"


days = {}
for logged in sys.argv[3:]:
    index, amount, day = logged.split()
    name, _, kcal, fat, mg = foods[int(index)]
    servings = Fraction(amount)
    per_serving = {"kcal": kcal * 1000, "fat": half_away(foods_module.real48_value(fat) * 1000),
                   "mg": mg * 1000}
    value = {key: half_away(per * servings) for key, per in per_serving.items()}
    row = (f"{name}: {amount_text(Decimal(amount))}, {shown(value['kcal'], 0)} kcal, "
           f"{shown(value['fat'], 2)} g fat, {shown(value['mg'], 0)} mg cholesterol")
    day_rows, day_kcal = days.setdefault(day, ([], [0]))
    day_rows.append(row)
    day_kcal[0] += value["kcal"]
for day, (rows, kcal) in days.items():
    for row in rows:
        print(f"{day}|{row}")
    total = shown(kcal[0], 0)
    standing = "over" if int(total) > 2000 else "within"
    print(f"{day}={total}")
    print(f"{day}=Calories {total} kcal, {standing} the goal of 2000 kcal")
    print(f"{day}#{kcal[0]}")
PYTHON
cat "$expected"

start() {
  (cd "$program" && exec ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
}

start
for entry in "${logged[@]}"; do
  read -r place amount day <<<"$entry"
  wait_for "the main window to have the keyboard" 20 active_is "$window"
  xdotool key --clearmodifiers Home
  for _ in $(seq "$place"); do xdotool key --clearmodifiers Down; done
  open_menu "$window" "$pid" d
  xdotool key --clearmodifiers l
  wait_window "Log Food"
  # The date field has the focus, its text chosen; Tab chooses the amount's.
  xdotool type --delay 40 "$day"
  xdotool key --clearmodifiers Tab
  xdotool type --delay 40 "$amount"
  xdotool key --clearmodifiers Return
  wait_window_gone "Log Food"
done
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
[ -s "$program/gramwise.db" ] || fail "no diary was kept beside the data file"

# Reads the rows and the calories of the day the Diary window shows.
check_day() {
  local day=$1 want rows calories
  want=$(grep "^$day|" "$expected" | cut -d'|' -f2-)
  rows=$(/usr/bin/python3 "$here/list_rows.py" GramWise Diary "Entries, in the order logged" \
    "$(head -n 1 <<<"$want")") || fail "the Diary window does not show $day: $rows"
  [ "$rows" = "$want" ] || fail "on $day the Diary window shows
$rows
and not
$want"
  want=$(grep "^$day=" "$expected" | cut -d= -f2-)
  heard=$(/usr/bin/python3 "$here/field_description.py" GramWise Diary "Energy kcal" \
    "$(tail -n 1 <<<"$want")") || fail "the day's calories on $day are not heard as
$want
but as: $heard"
  [ "$heard" = "$want" ] || fail "on $day the day's calories read
$heard
and not
$want"
  echo "$day: $(wc -l <<<"$rows") entries, $(tail -n 1 <<<"$heard")"
}

start
open_menu "$window" "$pid" d
xdotool key --clearmodifiers o
wait_window Diary
diary=$window_id
# The date field has the focus, today's date chosen.
xdotool type --delay 40 "$first_day"
xdotool key --clearmodifiers Return
check_day "$first_day"
xdotool key --clearmodifiers alt+Right
check_day "$second_day"

xdotool key --clearmodifiers Escape
wait_window_gone Diary
xdotool windowactivate --sync "$window" 2>/dev/null || true

# The 4-week trend of calories over the same entries (Diary, Trends): a row
# a day ending today, each logged day with its total, its mark and the mean
# of the logged days among it and the six before it, worked out here from
# the days' exact totals; a day not logged says so. Which of the two days
# fall in the last four weeks depends on today.
trend="$work/trend.txt"
grep '#' "$expected" | python3 -c '
import datetime
import sys
from fractions import Fraction

def half_away(value):
    return int(abs(value) + Fraction(1, 2)) * (1 if value >= 0 else -1)

totals = {}
for line in sys.stdin:
    day, kcal = line.strip().split("#")
    totals[datetime.date.fromisoformat(day)] = int(kcal)
today = datetime.date.today()
for back in range(27, -1, -1):
    day = today - datetime.timedelta(days=back)
    words = f"{day:%A} {day.day} {day:%B %Y}"
    if day not in totals:
        print(f"{words}: nothing logged")
        continue
    total = half_away(Fraction(totals[day], 1000))
    week = [totals[d] for d in totals if 0 <= (day - d).days <= 6]
    mean = half_away(Fraction(half_away(Fraction(sum(week), len(week))), 1000))
    standing = "over" if total > 2000 else "within"
    print(f"{words}: Calories {total} kcal, {standing} the goal of 2000 kcal; 7-day average {mean}")
' >"$trend" || fail "the expected trend could not be worked out"
open_menu "$window" "$pid" d
xdotool key --clearmodifiers t
wait_window Trends
heard=$(LC_ALL=C /usr/bin/python3 "$here/list_rows.py" GramWise Trends "Bars of the chart" \
  "$(tail -n 1 "$trend")") || fail "the trend is not heard: $heard"
[ "$heard" = "$(cat "$trend")" ] || fail "the 4-week trend reads
$heard
and not
$(cat "$trend")"
echo "trend: $(grep -c 'kcal' "$trend") of the logged days in the last four weeks, as worked out"
xdotool key --clearmodifiers Escape
wait_window_gone Trends

xdotool windowactivate --sync "$window" 2>/dev/null || true
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
