#!/usr/bin/env bash
# The Week Summary in the real grws under Xvfb, from the keyboard, read as a
# screen reader reads it: loads the shipped sample week, opens the summary
# (Alt+P, K) and finds in its table, over the accessibility bus, the seven
# daily lines that the printed page gives, worked out here from the data
# files; sets goals in the Daily Goals dialog (Alt+P, G) so that one day is
# over each, ends the program and starts it again; the goals are kept, a
# start does not read them (their file is first opened when the summary
# needs it), and the reader hears the marks on the right days only.
# Usage: week_summary_e2e.sh DIST_DIR SOURCE_DIR [SCREENSHOT]
set -uo pipefail

if [ -z "${GRAMWISE_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  GRAMWISE_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

dist=$1
source_dir=$2
screenshot=${3:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

pid=
watch=
before_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  [ -n "$watch" ] && kill "$watch" 2>/dev/null
}

await_accessibility_bus

app="$work/app"
mkdir -p "$app"
cp "$dist/grws" "$dist/calorie.dbt" "$dist/sample.mnu" "$app/" ||
  fail "grws, calorie.dbt or sample.mnu missing"
export XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export CUPS_SERVER="$work/no-cups.sock"
goals="$XDG_CONFIG_HOME/gramwise/goals.conf"

expected="$work/expected.txt"
python3 "$source_dir/tests/support/data_file_foods.py" "$dist/calorie.dbt" |
  awk -F'|' -f "$here/sample_week_lines.awk" - "$source_dir/data/sample_week.txt" |
  grep '^Daily' >"$expected"
[ "$(wc -l <"$expected")" = 7 ] || fail "no seven daily lines worked out from the sample week"

start_grws() {
  (cd "$app" && exec ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
}

planner_item() {
  wait_for "the main window to have the keyboard" 20 active_is "$window"
  open_menu "$window" "$pid" p
  xdotool key --clearmodifiers "$1"
}

# Opens the Week Summary from the keyboard and reads it into $1.
read_summary() {
  planner_item k
  wait_window "Week Summary"
  /usr/bin/python3 "$here/summary_reader.py" >"$1" || fail "the screen reader's view of the summary"
}

close_summary() {
  xdotool key --clearmodifiers Escape
  wait_window_gone "Week Summary"
}

start_grws
planner_item d
wait_window "File Open"
xdotool type --delay 20 "$app/sample.mnu"
xdotool key --clearmodifiers Return
wait_window_gone "File Open"

read_summary "$work/first.txt"
grep '^Daily' "$work/first.txt" | diff "$expected" - >&2 ||
  fail "the summary's days are not the printed page's daily lines"
echo "summary: the seven days are the sample week's printed daily lines"
close_summary

# Goals that put one day over each: Friday's 1852 calories, Saturday's 39 %
# fat, Wednesday's 440 mg cholesterol. No day has more fat than the label's
# 78 g, which stays the fat goal. Each field's text is selected when
# it gets the keyboard, so typing replaces it.
planner_item g
wait_window "Daily Goals"
xdotool type --delay 20 "1800"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "35"
xdotool key --clearmodifiers Tab
xdotool type --delay 20 "300"
xdotool key --clearmodifiers Return
wait_window_gone "Daily Goals"
# The dialog is gone from the screen before OK's save has written the file.
wait_for "the goals file to hold the calories goal" 20 grep -q '^Calories=1800$' "$goals"

exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
pid=

# A start must not read the goals: their file is watched for opens.
/usr/bin/python3 "$here/file_opens.py" "$XDG_CONFIG_HOME/gramwise" goals.conf "$work/opens" &
watch=$!
wait_for "the watch on the goals file" 20 test -e "$work/opens"
start_grws
[ -s "$work/opens" ] && fail "the goals file was opened at start"
read_summary "$work/second.txt"
wait_for "the summary to read the goals file" 20 test -s "$work/opens"
echo "start: the goals file is first opened by the summary"

grep '^Daily' "$work/second.txt" | diff "$expected" - >&2 ||
  fail "after a restart the summary's days are not the printed page's daily lines"
for said in "Friday calories 1852, over the goal of 1800" \
  "Saturday percent fat 39, over the goal of 35" \
  "Wednesday cholesterol 440, over the goal of 300" \
  "Monday calories 1714" "Friday percent fat 34" "Sunday cholesterol 162" \
  "Goals a day: 1800 calories, at most 78.00 g fat, at most 35% of calories from fat, at most 300 mg cholesterol."; do
  grep -qxF "$said" "$work/second.txt" || { cat "$work/second.txt" >&2; fail "the reader did not hear '$said'"; }
done
[ "$(grep -c 'over the goal' "$work/second.txt")" = 3 ] ||
  fail "other days than the three are said to be over a goal"
echo "goals: kept across a restart; one day over each, and the reader says so"

if [ -n "$screenshot" ]; then
  import -window root "$screenshot"
fi
close_summary
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
pid=
