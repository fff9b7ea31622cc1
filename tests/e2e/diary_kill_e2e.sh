#!/usr/bin/env bash
# Kills the real grws (SIGKILL) at a random moment just after Log Food's OK,
# five times, starting it again each time: after each kill the diary is
# whole (integrity_check), holds the entries logged before and the last one
# whole or not at all (its amount, its food's values per serving as the
# data file gives them); at the end the Diary window shows as many rows as
# the file holds. Usage: diary_kill_e2e.sh DIST_DIR SOURCE_DIR
set -uo pipefail

dist=$1
source_dir=$2
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

pid=
before_cleanup() {
  [ -n "$pid" ] && kill -KILL "$pid" 2>/dev/null
}

reference_program "$dist" killed
export XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
await_accessibility_bus
export CUPS_SERVER="$work/no-cups.sock"
day=2027-01-04

# The first food's values per serving as the data file holds them, in
# thousandths: calories, fat (its exact value rounded once) and cholesterol.
read -r first_name per_kcal per_fat per_mg < <(python3 - "$source_dir/tests/support/data_file_foods.py" \
  "$dist/calorie.dbt" <<'PYTHON'
import importlib.util
import sys
from fractions import Fraction

spec = importlib.util.spec_from_file_location("foods", sys.argv[1])
foods_module = importlib.util.module_from_spec(spec)
spec.loader.exec_module(foods_module)
name, _, kcal, fat, mg = foods_module.read_foods(sys.argv[2])[0]
exact = foods_module.real48_value(fat) * 1000
fat_thousandths = int(abs(exact) + Fraction(1, 2)) * (1 if exact >= 0 else -1)
print(name.split(",")[0].replace(" ", "_"), kcal * 1000, fat_thousandths, mg * 1000)
PYTHON
)
[ -n "${per_mg:-}" ] || fail "the first food's values could not be read from the data file"

# Prints the number of entries, after checking the file whole and every
# entry whole: 2 servings of the first food with its values per serving.
check_diary() {
  python3 - "$program/gramwise.db" "$per_kcal" "$per_fat" "$per_mg" <<'PYTHON'
import os
import sqlite3
import sys

path, kcal, fat, mg = sys.argv[1], *map(int, sys.argv[2:])
if not os.path.exists(path):
    # Killed before the first entry made the file.
    print(0)
    sys.exit(0)
db = sqlite3.connect(path)
check = db.execute("PRAGMA integrity_check").fetchall()
if check != [("ok",)]:
    sys.exit(f"integrity_check: {check}")
tables = {name for (name,) in db.execute("SELECT name FROM sqlite_schema WHERE type = 'table'")}
if "diary_entry" not in tables:
    # Killed before the diary's tables were made: each version's step is
    # one transaction, so a file without them is of an earlier version.
    (version,) = db.execute("PRAGMA user_version").fetchone()
    if version >= 2:
        sys.exit(f"a file of version {version} without the diary's tables: {sorted(tables)}")
    print(0)
    sys.exit(0)
rows = db.execute("SELECT id, amount, unit, snapshot FROM diary_entry ORDER BY position").fetchall()
for entry, amount, unit, snapshot in rows:
    if (amount, unit) != (2000, 0):
        sys.exit(f"entry {entry} holds {amount} of unit {unit}, not 2 servings")
    values = dict(db.execute("SELECT nutrient, amount FROM snapshot_value WHERE snapshot = ?",
                             (snapshot,)).fetchall())
    for number, want in ((208, kcal), (204, fat), (601, mg)):
        if values.get(number) != want:
            sys.exit(f"entry {entry}: nutrient {number} is {values.get(number)}, not {want}")
print(len(rows))
PYTHON
}

start() {
  (cd "$program" && exec ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
}

kept=0
lost=0
for round in 1 2 3 4 5; do
  start
  wait_for "the main window to have the keyboard" 20 active_is "$window"
  xdotool key --clearmodifiers Home
  open_menu "$window" "$pid" d
  xdotool key --clearmodifiers l
  wait_window "Log Food"
  xdotool type --delay 40 "$day"
  xdotool key --clearmodifiers Tab
  xdotool type --delay 40 "2"
  # A moment anywhere from before the commit (about a millisecond after
  # the key arrives) to after it.
  delay=$(python3 -c "import random; print(random.uniform(0, 0.05))")
  xdotool key --clearmodifiers Return sleep "$delay"
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pid=
  count=$(check_diary 2>&1) || fail "after the kill of round $round: $count"
  case $((count - kept)) in
  0) lost=$((lost + 1)) ;;
  1) kept=$count ;;
  *) fail "after round $round the diary holds $count entries, $kept before it" ;;
  esac
  echo "round $round: killed ${delay}s after OK, $count entries"
done
echo "kills: $kept entries kept whole, $lost not kept, none in part"

start
open_menu "$window" "$pid" d
xdotool key --clearmodifiers o
wait_window Diary
xdotool type --delay 40 "$day"
xdotool key --clearmodifiers Return
if [ "$kept" -gt 0 ]; then
  rows=$(/usr/bin/python3 "$here/list_rows.py" GramWise Diary "Entries, in the order logged" \
    "$(tr _ ' ' <<<"$first_name")") || fail "the Diary window shows no entry: $rows"
  [ "$(wc -l <<<"$rows")" = "$kept" ] || fail "the Diary window shows
$rows
for $kept entries kept"
fi
xdotool key --clearmodifiers Escape
wait_window_gone Diary
xdotool windowactivate --sync "$window" 2>/dev/null || true
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
pid=
echo "restart: the Diary window shows the $kept entries the file holds"
