#!/usr/bin/env bash
# The real grws under Xvfb, ended from outside as a desktop ends it: after
# Add twice, SIGTERM, SIGHUP and SIGINT each end it with 0, the totals in
# calorie.dbt and no lock or socket left; the same with the Edit Item dialog,
# the Import Foods file dialog or a print's file dialog open (each closed
# without its OK); and, last, with the X server killed under it. Before that,
# one copy per data file where the lock used to be skipped: a folder whose
# name is not UTF-8, a lock that is a folder or a dangling link, and a data
# file with a second hard link.
# Usage: session_end_e2e.sh DIST_DIR SESSION_MANAGER
#   DIST_DIR holds grws and calorie.dbt; SESSION_MANAGER is the test's own
#   (tests/platform/window/test_session_manager.cpp).
set -uo pipefail

dist=$1
session_manager=$2
source "$(dirname "$0")/e2e_common.sh"

menu_bar=19
int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

export XDG_RUNTIME_DIR="$work/run"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
# No printing system answers: the default printer is the PDF File.
export CUPS_SERVER="$work/no-cups.sock"

# A program folder of its own: grws and the shipped data file.
install_program() {
  mkdir -p "$1"
  cp "$dist/grws" "$dist/calorie.dbt" "$1/"
}

# Starts the grws of folder $1 and waits for its window; sets pid, window.
start_grws() {
  (cd "$1" && exec ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
}

# Clicks Add twice (the first food is selected at start), then proves that
# grws has taken both clicks: it answers a later key (its menu drops down)
# only after the clicks before it. The menu is closed again.
add_twice() {
  xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click --repeat 2 --delay 80 1
  open_menu "$window" "$pid" m
  xdotool key --clearmodifiers Escape
  wait_for "the Main Menu to close" 20 bash -c '[ "$(xdotool search --onlyvisible --pid "$1" \
    2>/dev/null | wc -l)" = 1 ]' _ "$pid"
}

# After grws has ended: the totals are twice the first food's calories, the
# foods as shipped, and neither the lock nor the socket is left.
check_totals() {
  local data="$1/calorie.dbt" what=$2 first
  first=$(int16_at "$data" $((12920 + 52)))
  saved=$(int16_at "$data" 0)
  [ "$saved" = $((2 * first)) ] || fail "$what: saved calories $saved, expected 2 x $first"
  cmp -s -i 12920 "$data" "$dist/calorie.dbt" || fail "$what: the foods changed"
  echo "$what: $saved calories saved"
}
check_saved() {
  local folder=$1 what=$2 listing
  check_totals "$folder" "$what" >/dev/null
  listing=$(ls -A "$folder" | tr '\n' ' ')
  [ "$listing" = "calorie.dbt grws " ] || fail "$what: left in the folder: $listing"
  [ -z "$(find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s)" ] || fail "$what: a socket left behind"
  echo "$what: $saved calories saved, lock and socket gone"
}

# 1. One copy on a folder whose name is not UTF-8: the second start brings
#    the first forward and ends with 0; the first's Add is what is saved.
folder="$work/lat"$'\xe9\xff'
install_program "$folder"
start_grws "$folder"
first_pid=$pid
[ -f "$folder/calorie.dbt.lock" ] || fail "no lock in the folder whose name is not UTF-8"
(cd "$folder" && exec ./grws) &
wait_exit $! 0 "the second grws in the non-UTF-8 folder"
kill -0 "$first_pid" 2>/dev/null || fail "the first grws ended"
add_twice
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
check_saved "$folder" "a folder whose name is not UTF-8"

# 2. A lock that cannot be taken, and a data file with two names: the user
#    is told (a box naming the file) and grws ends with 1, touching nothing.
refused() {
  local folder=$1 what=$2
  (cd "$folder" && exec ./grws) &
  pid=$!
  wait_window Error
  xdotool key --clearmodifiers Return
  wait_exit "$pid" 1 "grws with $what"
  cmp -s "$folder/calorie.dbt" "$dist/calorie.dbt" || fail "$what: the data file changed"
  echo "$what: told, exit 1, data file untouched"
}
install_program "$work/lock-folder"
mkdir "$work/lock-folder/calorie.dbt.lock"
refused "$work/lock-folder" "a folder at the lock's name"
install_program "$work/lock-link"
ln -s "$work/nowhere" "$work/lock-link/calorie.dbt.lock"
refused "$work/lock-link" "a dangling link at the lock's name"
install_program "$work/hard-link"
ln "$work/hard-link/calorie.dbt" "$work/second-name.dbt"
refused "$work/hard-link" "a data file with a second hard link"
[ ! -e "$work/hard-link/calorie.dbt.lock" ] || fail "a lock was left for the hard-linked file"

# 3. Each signal, with nothing open.
for signal in TERM HUP INT; do
  folder="$work/signal-$signal"
  install_program "$folder"
  start_grws "$folder"
  add_twice
  kill "-$signal" "$pid"
  wait_exit "$pid" 0 "grws after SIG$signal"
  check_saved "$folder" "SIG$signal"
done

# 4. SIGTERM while a dialog waits: the Edit Item dialog with a new name typed
#    in, the Import Foods file dialog, and a print's Print to File dialog.
#    Each is closed without its OK: the foods stay, nothing is printed.
open_dialog() {
  case $1 in
    edit-item)
      open_menu "$window" "$pid" f
      xdotool key --clearmodifiers e
      wait_window "Edit Item"
      xdotool type --delay 30 "Changed name"
      ;;
    import-foods)
      open_menu "$window" "$pid" f
      xdotool key --clearmodifiers i
      wait_window "Import Foods"
      ;;
    print-to-file)
      open_menu "$window" "$pid" p
      xdotool key --clearmodifiers u
      wait_window "Menu Title"
      xdotool key --clearmodifiers Return
      wait_window "Print to File"
      ;;
  esac
}
for dialog in edit-item import-foods print-to-file; do
  folder="$work/dialog-$dialog"
  install_program "$folder"
  start_grws "$folder"
  add_twice
  open_dialog "$dialog"
  kill -TERM "$pid"
  wait_exit "$pid" 0 "grws after SIGTERM with $dialog open"
  check_saved "$folder" "SIGTERM with $dialog open"
  [ -z "$(find "$folder" -name '*.pdf')" ] || fail "$dialog: a PDF was printed"
done

# 5. A log-out: the session manager asks grws to save itself for a shut-down
#    while the Edit Item dialog is open, then tells it to die; and one that
#    ends its clients by force (SIGKILL) once they have saved.
log_out() {
  local how=$1 folder="$work/log-out-$1" log="$work/sm-$1.log" address="$work/sm-$1.address"
  "$session_manager" "$address" >"$log" 2>&1 &
  sm_pid=$!
  wait_for "the session manager to listen" 20 test -s "$address"
  install_program "$folder"
  SESSION_MANAGER=$(cat "$address")
  export SESSION_MANAGER
  start_grws "$folder"
  unset SESSION_MANAGER
  wait_for "grws to join the session" 20 grep -q '^registered' "$log"
  add_twice
  open_dialog edit-item
  if [ "$how" = die ]; then
    kill -USR1 "$sm_pid"
    wait_exit "$pid" 0 "grws at the log-out"
    check_saved "$folder" "a log-out by the session manager"
  else
    kill -USR2 "$sm_pid"
    wait_for "grws to tell the session it saved" 20 grep -q '^saved 1' "$log"
    kill -KILL "$pid"
    wait "$pid" 2>/dev/null
    check_totals "$folder" "a log-out that ends grws by force once it has saved"
    # What a killed copy leaves, and the next start takes over.
    rm -f "$folder/calorie.dbt.lock"
    find "$XDG_RUNTIME_DIR" -maxdepth 1 -type s -delete
  fi
  grep -q '^saved 1' "$log" || fail "grws did not tell the session it saved: $(cat "$log")"
  kill "$sm_pid"
}
log_out die
log_out force

# 6. Last, as it takes the display: the X server is killed under grws. Qt
#    ends the process with 1 ("The X11 connection broke"); the data file is
#    written first, and the lock and socket go.
folder="$work/display"
install_program "$folder"
start_grws "$folder"
add_twice
kill "$xvfb_pid"
wait_exit "$pid" 1 "grws after its display went away"
check_saved "$folder" "the display killed"
