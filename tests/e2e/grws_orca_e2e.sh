#!/usr/bin/env bash
# What the Orca screen reader says of the real grws, as a blind user hears it.
# Orca runs headless beside the program on the accessibility bus of a private
# session bus, and writes every text it would speak to its debug log as a
# line "SPEECH OUTPUT: '...'" (speech itself need not work). Keys are pressed
# as a person presses them, each once Orca has said what the last one made it
# say, and the test asserts on those lines: the foods on Down; the menus'
# names before their first items; the totals after Clear Totals (menu), Add
# (button) and a double click, said last; the totals again by Orca's "present
# status bar" command; an item dialog's field captions on Tab; the Import
# summary's counts when it opens. No focus event may name a scroll bar.
# Usage: grws_orca_e2e.sh DIST_DIR (holding grws and calorie.dbt)
set -uo pipefail

# Every process of the run carries this mark in its environment, so that none
# can outlive it: what is still running when the run ends is ended here (and
# named, since the run should have ended it itself).
if [ -z "${GRAMWISE_ORCA_RUN:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  export GRAMWISE_ORCA_RUN="grws-orca-$$-$RANDOM"
  marked() {
    local dir pid
    for dir in /proc/[0-9]*; do
      pid=${dir#/proc/}
      [ "$pid" = $$ ] || [ "$pid" = "$BASHPID" ] && continue
      grep -qzx "GRAMWISE_ORCA_RUN=$GRAMWISE_ORCA_RUN" "$dir/environ" 2>/dev/null && echo "$pid"
    done
  }
  end_marked() {
    local left
    left=$(marked)
    [ -z "$left" ] && return 0
    for pid in $left; do
      echo "note: ended what the run left: $pid $(tr '\0' ' ' <"/proc/$pid/cmdline" 2>/dev/null)" >&2
    done
    kill $left 2>/dev/null
    for _ in $(seq 40); do
      [ -z "$(marked)" ] && return 0
      sleep 0.05
    done
    kill -KILL $(marked) 2>/dev/null
    return 0
  }
  dbus-run-session -- bash "$0" "$@" &
  session=$!
  trap 'kill "$session" 2>/dev/null; wait "$session"; end_marked; exit 1' TERM INT HUP
  wait "$session"
  status=$?
  end_marked
  exit "$status"
fi

dist=$1
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

for tool in orca script /usr/libexec/at-spi-bus-launcher; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

pid=
orca=
bus=
log="$work/orca.log"
before_cleanup() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  # Orca ends on TERM, saying so; a hung one is killed.
  if [ -n "$orca" ]; then
    kill "$orca" 2>/dev/null
    for _ in $(seq 100); do
      kill -0 "$orca" 2>/dev/null || break
      sleep 0.05
    done
    kill -KILL "$orca" 2>/dev/null
  fi
  # Orca starts speech-dispatcher, which leaves its id here when it runs.
  local speech
  for speech in "$work"/orca-run/speech-dispatcher/pid/*.pid; do
    [ -s "$speech" ] && kill "$(cat "$speech")" 2>/dev/null
  done
  [ -n "$bus" ] && kill "$bus" 2>/dev/null
  if [ "$code" != 0 ] && [ -s "$log" ]; then
    echo "What Orca said:" >&2
    spoken_lines "$log" >&2
    echo "The end of Orca's log:" >&2
    tail -n 15 "$log" | tr -d '\r' | cut -c1-200 >&2
    # The whole log stays beside the test's other output in the build tree.
    kept="$PWD/grws_orca_e2e-failed-$(date +%H%M%S).log"
    cp "$log" "$kept" 2>/dev/null && echo "Orca's whole log: $kept" >&2
  fi
}

# The spoken texts of an Orca log, one a line, each after its time of day:
# "22:06:33.027946 Almond butter, ...". The log comes through a terminal
# (below), which ends its lines with a carriage return. A text of several
# lines (a dialog's labels) goes on over the log's next lines until its
# closing quote and voice: it is joined with spaces.
spoken_lines() {
  tr -d '\r' <"$1" | awk '
    function done_if_closed() {
      if (!match(text, /\047 ?\{[^}]*\}$/)) return
      print time " " substr(text, 1, RSTART - 1)
      open = 0
    }
    open { text = text " " $0; done_if_closed(); next }
    /^[0-9:.]+ - SPEECH OUTPUT: \047/ {
      time = $1; text = $0; sub(/^[^\047]*\047/, "", text); open = 1; done_if_closed()
    }'
}
# Orca's log since the last key, without the terminal's carriage returns.
log_since_key() { tail -n +"$((mark + 1))" "$log" | tr -d '\r'; }
# Whether Orca's log since the last key has a line holding text.
logged_since_key() { log_since_key | grep -qF -- "$1"; }
# What Orca said since the last key, without times.
said_with_times() { tail -n +"$((mark + 1))" "$log" >"$work/recent" && spoken_lines "$work/recent"; }
said_since_key() { said_with_times | cut -d' ' -f2-; }
has_said() { said_since_key | grep -qxF -- "$1"; }
has_said_like() { said_since_key | grep -qxE -- "$1"; }

# A key or chord, pressed as a person presses it; what Orca says after it is
# read from the log's end at that moment. Chords hold the modifier a moment
# before and after the key, as a hand does.
mark=0
key_time=
press() {
  mark=$(wc -l <"$log")
  key_time=$(date +%H:%M:%S.%N)
  case $1 in
  *+*)
    xdotool keydown "${1%%+*}" sleep 0.15 keydown "${1#*+}" sleep 0.1 keyup "${1#*+}" sleep 0.1 \
      keyup "${1%%+*}"
    ;;
  *) xdotool key "$1" ;;
  esac
}
# Waits up to 30 s for a check of what Orca said after the last key; fails
# naming what was awaited and quoting what Orca did say.
# Usage: await_orca "what" command [args...]
await_orca() {
  local what=$1
  shift
  within 30 "$@" || fail "waited 30s for $what (Orca said: $(said_since_key | tr '\n' '|'))"
}
# Waits for Orca to say text (one whole utterance) after the last key.
hear() { await_orca "Orca to say '$1'" has_said "$1"; }
# Waits for Orca to say something that matches an extended regular expression.
hear_like() { await_orca "Orca to say /$1/" has_said_like "$1"; }
# What Orca shows on a braille display since the last key (with speech, what
# it presents of the object that has the focus, ancestors first).
braille_since_key() { log_since_key | sed -n "s/^.* - BRAILLE LINE:  '\(.*\)'\$/\1/p"; }
# Opens a menu of the menu bar with its Alt chord: Orca says its first item,
# and its braille line names the menu before it. While Orca listens to the
# keys, Qt holds each key until Orca answers (100 ms at most) but opens the
# menu at once, so on a busy machine the held Alt can arrive after the menu
# opened and close it again, at times before Orca got to say anything of it:
# the menu is then opened again, as a person would, and the test says so.
# Usage: open_menu_heard LETTER NAME FIRST_ITEM
menu_is_open() { [ "$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | wc -l)" -gt 1 ]; }
# Orca heard the first item, or its log has the menu hidden again.
heard_or_hid() {
  has_said "$2." ||
    logged_since_key "object:state-changed:showing for [popup menu | $1] in [application | GramWise] (0, 0,"
}
open_menu_heard() {
  local try
  for try in 1 2 3; do
    press "alt+$1"
    await_orca "Orca to say '$3.' or the menu '$2' to close" heard_or_hid "$2" "$3"
    if has_said "$3."; then
      braille_since_key | grep -qF -- "$2 popup menu $3" ||
        fail "Orca did not present the menu '$2' with '$3' (braille: $(braille_since_key | tr '\n' '|'))"
      menu_is_open && return 0
    fi
    echo "note: the menu '$2' closed again at once (try $try)" >&2
    wait_for "the main window to have the focus back" 20 active_is "$window"
  done
  fail "the menu '$2' never stayed open"
}
seconds_of() { echo "$1" | awk -F: '{ print $1 * 3600 + $2 * 60 + $3 }'; }
time_past() { awk -v u="$1" -v n="$(seconds_of "$(date +%H:%M:%S.%N)")" 'BEGIN { exit !(n >= u) }'; }
# The totals must be the last thing Orca says for the key: nothing follows
# them for 2 s, so nothing it says for the same key cuts them off. (On a busy
# machine Orca may take seconds to get to a key; the window counts from the
# totals, and the delay is shown.)
hear_last() {
  hear "$1"
  local at until last
  at=$(said_with_times | grep -F -- " $1" | tail -n 1 | cut -d' ' -f1)
  until=$(awk -v t="$(seconds_of "$at")" 'BEGIN { print t + 2 }')
  wait_for "2 s after the totals" 10 time_past "$until"
  last=$(said_with_times | tail -n 1 | cut -d' ' -f2-)
  [ "$last" = "$1" ] || fail "Orca said '$last' after '$1'"
  echo "said $(awk -v a="$(seconds_of "$at")" -v k="$(seconds_of "$key_time")" \
    'BEGIN { printf "%.2f", a - k }') s after the key: $1"
}

# The foods of the data file as Orca should read them: name, then the list's
# three columns with their units.
food_at() {
  local row
  row=$(dd if="$1" bs=1 skip=$((12920 + 62 * $2)) count=51 2>/dev/null | tr -d '\0')
  echo "$row" | awk '{
    name = substr($0, 1, 33); sub(/ +$/, "", name)
    split(substr($0, 34), n, " ")
    printf "%s: %s calories, %s grams fat, %s milligrams cholesterol\n", name, n[1], n[2], n[3] }'
}
# Totals as spoken, from calories, fat and cholesterol (percent fat rounded
# from fat x 9 / calories, a half away from zero).
totals_text() {
  awk -v c="$1" -v f="$2" -v h="$3" 'BEGIN {
    p = c > 0 ? int(f * 900 / c + 0.5) : 0
    printf "Total %d calories, %.1f grams fat, %d milligrams cholesterol, %d percent fat.\n", c, f, h, p }'
}

mkdir -p "$work/app"
cp "$dist/grws" "$dist/calorie.dbt" "$work/app/"
data="$work/app/calorie.dbt"
printf 'Name,Calories,Fat,Cholesterol\r\nAaa test food,123,4.5,6\r\nZzz test food,52,5.6,21\r\n' \
  >"$work/app/new-foods.csv"

# The accessibility bus, then Orca with a home and runtime folder of its own
# (default settings), its log written through a terminal so that each line
# reaches the file as it is said.
/usr/libexec/at-spi-bus-launcher --launch-immediately >"$work/bus.log" 2>&1 &
bus=$!
mkdir -m 700 "$work/orca-home" "$work/orca-run"
HOME="$work/orca-home" XDG_RUNTIME_DIR="$work/orca-run" \
  script -qfec "exec orca --debug-file=/dev/stdout" "$log" >/dev/null 2>&1 &
orca=$!
mark=0
await_answer "Orca to say it is on" 60 "$orca" "$log" has_said "Screen reader on."

(cd "$work/app" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 exec ./grws) >"$work/grws.log" 2>&1 &
pid=$!
wait_window Gramwise
window=$window_id
xdotool windowactivate --sync "$window"

# Start: the window, the list and the food that has the keyboard.
hear "Gramwise frame."
hear "$(food_at "$data" 0)."
# Down: each food in turn.
for index in 1 2 3; do
  press Down
  hear "$(food_at "$data" "$index")."
done
food=$(food_at "$data" 3)
read -r calories fat cholesterol < <(dd if="$data" bs=1 skip=$((12920 + 62 * 3 + 33)) count=18 \
  2>/dev/null)

# The Main Menu by its letter: its name, then its first item.
open_menu_heard m "Main Menu" "Add"
press Escape
press Escape
hear "$food."
# Clear Totals from the menu.
open_menu_heard m "Main Menu" "Add"
press c
hear_last "$(totals_text 0 0 0)"
# Add by the button: Tab to it, Space.
press Tab
hear "Add push button."
press space
hear_last "$(totals_text "$calories" "$fat" "$cholesterol")"
# Add by a double click on the food's row (the fourth: row 3 of the pane).
# When a busy machine spaces the two clicks beyond the double-click time,
# they only select the row twice: the totals' status bar keeps its name, and
# the double click is made again, as a person would, and the test says so.
double_click_adds() {
  local try
  for try in 1 2 3; do
    mark=$(wc -l <"$log")
    key_time=$(date +%H:%M:%S.%N)
    xdotool mousemove --window "$window" 100 $((19 + 45 + 5 + 14 * 3 + 7)) click --repeat 2 --delay 80 1
    within 15 logged_since_key "for [status bar | ${1%.}]" && return 0
    echo "note: the double click added nothing (try $try)" >&2
  done
  fail "a double click on the food never added it"
}
doubled=$(totals_text $((2 * calories)) "$(awk -v f="$fat" 'BEGIN { print 2 * f }')" $((2 * cholesterol)))
double_click_adds "$doubled"
hear_last "$doubled"

# The totals again, with Orca's command for the status bar (Insert with
# Enter on the keypad, twice in quick succession). When a busy machine
# brings Orca the two presses too far apart, it takes them as two single
# presses and says the window's title twice: the command is then given
# again, as a person would, and the test says so.
status_bar_or_title_twice() { has_said_like "$1" || [ "$(said_since_key | grep -cxF Gramwise)" -ge 2 ]; }
present_status_bar() {
  local try
  for try in 1 2 3; do
    mark=$(wc -l <"$log")
    xdotool keydown Insert sleep 0.1 key KP_Enter sleep 0.15 key KP_Enter sleep 0.1 keyup Insert
    await_orca "Orca to say /$1/ on its status bar command" status_bar_or_title_twice "$1"
    has_said_like "$1" && return 0
    echo "note: Orca took the status bar command as two single presses (try $try)" >&2
  done
  fail "Orca never took the status bar command"
}
present_status_bar "${doubled%.} ?status ?bar.*"

# The Food List menu: its name, then Add Item; the dialog's fields by their
# captions.
open_menu_heard f "Food List" "Add Item"
press a
wait_window "Add Item"
press Tab
hear_like "Calories.*"
press Escape
wait_window Gramwise

# Import: the file dialog, then the summary, which is read with its counts.
open_menu_heard f "Food List" "Add Item"
press i
wait_window "Import Foods"
files=$window_id
xdotool type --delay 20 "new-foods.csv"
mark=$(wc -l <"$log")
xdotool key Return
wait_another_window "Import Foods" "$files"
hear_like ".*New foods: 2.*"
press Escape
wait_window Gramwise

# Focus events never named a scroll bar.
if tr -d '\r' <"$log" | grep -E "(focus:|state-changed:focused) for \[scroll bar" >"$work/bars"; then
  fail "a focus event named a scroll bar: $(head -n 1 "$work/bars")"
fi

# Exit from the Main Menu, its letter pressed as a person does: an instant
# Alt+M (xdotool key alt+m) opens the menu and closes it again at once while
# a reader listens to the keys.
wait_window Gramwise
open_menu_heard m "Main Menu" "Add"
press x
wait_exit "$pid" 0
pid=
echo "Orca: foods on Down, menus by name, totals after Clear Totals, Add and a double click and" \
  "on the status bar command, captions on Tab, the import's counts"
