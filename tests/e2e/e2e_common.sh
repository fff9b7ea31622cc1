# Shared by the end-to-end scripts: a work folder and an Xvfb display of
# their own (both gone at exit), and helpers that wait as a person would.
# Sourced, not run.

work=$(mktemp -d)
xvfb=
cleanup() {
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null
  rm -rf "$work"
}
trap cleanup EXIT

fail() { echo "FAIL: $*" >&2; exit 1; }

# A display of our own, so tests can run side by side.
Xvfb -displayfd 5 -screen 0 1024x768x24 -nolisten tcp 5>"$work/display" 2>/dev/null &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || fail "Xvfb did not start"
export DISPLAY=":$(cat "$work/display")"
unset QT_QPA_PLATFORM

# Waits for a top-level window with exactly this title; prints its id.
wait_window() {
  local id
  id=$(timeout 20 xdotool search --sync --name "^$1\$" | head -n 1)
  [ -n "$id" ] || fail "no window titled '$1'"
  echo "$id"
}

# Waits for the program started as pid to end with the exit code want; what
# names it in the failure.
wait_exit() {
  local pid=$1 want=$2 what=${3:-grws} code=0
  for _ in $(seq 200); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  kill -0 "$pid" 2>/dev/null && { kill "$pid"; fail "$what did not end"; }
  wait "$pid" || code=$?
  [ "$code" = "$want" ] || fail "$what ended with $code, expected $want"
}

# Focuses a window and presses Return in it.
press_return_in() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers Return
}

# Leaves grws through its menu: Menu, then Exit.
exit_by_menu() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers alt+m
  sleep 0.3
  xdotool key --clearmodifiers x
}
