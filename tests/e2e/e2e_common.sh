# Shared by the end-to-end scripts: a work folder and an Xvfb display of
# their own with openbox managing it, as on a desktop (all gone at exit), and
# helpers that wait for a state as a person would, never for a fixed time.
# Sourced, not run.

work=$(mktemp -d)
xvfb=
wm=
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null
  # Gone before the next test starts: a server still closing down removes its
  # display's socket, which a new server may by then have taken over.
  if [ -n "$xvfb" ]; then
    kill "$xvfb" 2>/dev/null
    wait "$xvfb" 2>/dev/null || true
  fi
  rm -rf "$work"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Waits until a command succeeds, trying again every twentieth of a second;
# after seconds, fails naming what it waited for.
# Usage: wait_for "what" seconds command [args...]
wait_for() {
  local what=$1 seconds=$2
  shift 2
  local end=$((SECONDS + seconds))
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || fail "waited ${seconds}s for $what"
    sleep 0.05
  done
}

for tool in Xvfb openbox xdotool xprop; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# A display of our own, so tests can run side by side.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
wait_for "Xvfb to start" 20 test -s "$work/display"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

# A window manager: without one a new dialog does not get the keyboard focus
# and windows have no frames.
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
wait_for "openbox to manage the display" 20 wm_running

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Waits for a visible top-level window with exactly this title to have the
# keyboard focus; sets window_id to it. (Not run in a $(...), so that a
# failure ends the script.)
window_id=
wait_window() {
  window_id=$(timeout 30 xdotool search --sync --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
  [ -n "$window_id" ] || fail "no window titled '$1' came up within 30s"
  wait_for "the window '$1' to have the focus" 20 active_is "$window_id"
}

# Waits for a visible top-level window with this title other than the window
# not_id (a dialog that follows another of the same title, or a window opened
# again) to have the keyboard focus; sets window_id to it.
# Usage: wait_another_window TITLE NOT_ID
other_window_titled() {
  xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | grep -vx "$2" | head -n 1
}
has_other_window_titled() { [ -n "$(other_window_titled "$1" "$2")" ]; }
wait_another_window() {
  wait_for "a new window titled '$1'" 30 has_other_window_titled "$1" "$2"
  window_id=$(other_window_titled "$1" "$2")
  [ -n "$window_id" ] || fail "the new window titled '$1' went away at once"
  wait_for "the window '$1' to have the focus" 20 active_is "$window_id"
}

# Waits until no visible window has this title.
wait_window_gone() {
  wait_for "the window '$1' to close" 20 \
    bash -c '! xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1' _ "$1"
}

# Waits for a file to exist and hold something.
wait_file() {
  wait_for "the file $1" 20 test -s "$1"
}

# Waits for the program started as pid to end with the exit code want; what
# names it in the failure.
wait_exit() {
  local pid=$1 want=$2 what=${3:-grws} code=0
  local end=$((SECONDS + 20))
  while kill -0 "$pid" 2>/dev/null; do
    if [ "$SECONDS" -ge "$end" ]; then
      kill "$pid"
      fail "$what did not end within 20s"
    fi
    sleep 0.05
  done
  wait "$pid" || code=$?
  [ "$code" = "$want" ] || fail "$what ended with $code, expected $want"
}

# Presses Return in the window with this title once it has the focus.
press_return_in() {
  wait_window "$1"
  xdotool key --clearmodifiers Return
}

# The number of visible windows (menus and popups included) of a program.
visible_windows_of() { xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l; }

# Opens a menu of the menu bar with its Alt key and waits for it to drop down.
# Usage: open_menu WINDOW PID LETTER
open_menu() {
  local window=$1 pid=$2 letter=$3 before
  wait_for "window $window to have the focus" 20 active_is "$window"
  before=$(visible_windows_of "$pid")
  xdotool key --clearmodifiers "alt+$letter"
  wait_for "the menu Alt+$letter to drop down" 20 \
    bash -c '[ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -gt "$2" ]' \
    _ "$pid" "$before"
}

# Leaves grws through its menu: Menu, then Exit.
exit_by_menu() {
  open_menu "$1" "$2" m
  xdotool key --clearmodifiers x
}
