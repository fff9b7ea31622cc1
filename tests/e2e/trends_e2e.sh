#!/usr/bin/env bash
# The diary's trend in the real grws under Xvfb, from the keyboard, read as a
# screen reader reads it: imports a diary file of three days (Alt+D, I),
# opens Trends (Alt+D, T) and finds, over the accessibility bus, each day's
# total, its mark against the daily goal and its 7-day average as worked out
# here from the file; ends the program, starts it again and reads the same.
# Usage: trends_e2e.sh DIST_DIR [SCREENSHOT]
set -uo pipefail

if [ -z "${GRAMWISE_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  GRAMWISE_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

dist=$1
screenshot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

pid=
before_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
}

await_accessibility_bus

app="$work/app"
mkdir -p "$app"
cp "$dist/grws" "$dist/calorie.dbt" "$app/" || fail "grws or calorie.dbt missing"
export XDG_CONFIG_HOME="$work/config"
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
export CUPS_SERVER="$work/no-cups.sock"

# Three days of the last four weeks, in the file's own dates: 1800 kcal three
# days ago; 1999.5 + 48 = 2047.5 yesterday; 2500 today.
day() { date -d "$1 days" +%F; }
words() { LC_ALL=C date -d "$1 days" '+%A %-d %B %Y'; }
printf 'Date,Name,Servings,Grams,Calories (kcal),Fat (g),Cholesterol (mg),Serving (g),Logged in\r\n%s\r\n%s\r\n%s\r\n%s\r\n' \
  "$(day -3),Porridge,1,,1800,20,0,,servings" \
  "$(day -1),Stew,1.5,,1999.5,60,90,,servings" \
  "$(day -1),Apple,0.5,,48,0.5,0,,servings" \
  "$(day 0),Feast,1,,2500,100,300,,servings" >"$work/diary.csv"

# The mean of the logged days among each day and the six before it, and the
# total shown, both rounded half away from zero: (1800 + 2047.5) / 2 = 1923.75
# and (1800 + 2047.5 + 2500) / 3 = 2115.83.
expected="$work/expected.txt"
{
  echo "$(words -3): Calories 1800 kcal, within the goal of 2000 kcal; 7-day average 1800"
  echo "$(words -2): nothing logged"
  echo "$(words -1): Calories 2048 kcal, over the goal of 2000 kcal; 7-day average 1924"
  echo "$(words 0): Calories 2500 kcal, over the goal of 2000 kcal; 7-day average 2116"
} >"$expected"

start_grws() {
  (cd "$app" && exec ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
}

diary_item() {
  wait_for "the main window to have the keyboard" 20 active_is "$window"
  open_menu "$window" "$pid" d
  xdotool key --clearmodifiers "$1"
}

# Opens Trends from the keyboard and reads the words of its bars into $1.
read_trend() {
  diary_item t
  wait_window Trends
  /usr/bin/python3 "$here/list_rows.py" GramWise Trends "Bars of the chart" "$(words 0):" \
    >"$1" || fail "the screen reader's view of the trend"
  [ "$(wc -l <"$1")" = 28 ] || { cat "$1" >&2; fail "the trend has not 28 days"; }
  tail -n 4 "$1" | diff "$expected" - >&2 || fail "the trend's last four days are not the file's"
}

close_trend() {
  xdotool key --clearmodifiers Escape
  wait_window_gone Trends
}

start_grws
diary_item i
wait_window "Import Diary"
files=$window_id
xdotool type --delay 20 "$work/diary.csv"
xdotool key --clearmodifiers Return
wait_another_window "Import Diary" "$files"
xdotool key --clearmodifiers Return
wait_window_gone "Import Diary"
wait_file "$app/gramwise.db"

read_trend "$work/first.txt"
echo "trend: the imported days' totals, marks and 7-day averages, as a reader hears them"
close_trend
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
pid=

start_grws
read_trend "$work/second.txt"
echo "start: the trend is the same after a restart"
if [ -n "$screenshot" ]; then
  import -window root "$screenshot"
fi
close_trend
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
pid=
