# Shared by the end-to-end scripts: a private session bus, a work folder and
# an Xvfb display of their own with openbox managing it, as on a desktop, and
# helpers that wait for a state as a person would, never for a fixed time.
# Every process the script starts is ended when it exits, on failure too.
# Sourced, not run.

# Sets live to the processes of the process group or session given ("group
# N" or "session N") that are still running (an ended one, not yet reaped,
# holds nothing), other than this shell and the session bus it runs in
# (dbus-run-session, the parent, ends its bus when this shell has ended).
# Reads /proc without starting a process, which would join the group.
live=()
live_in() {
  local kind=$1 id=$2 file line
  local -a field
  live=()
  for file in /proc/[0-9]*/stat; do
    read -r line 2>/dev/null <"$file" || continue
    # After the command name: state, parent, group, session.
    field=(${line##*) })
    [ "${field[0]}" = Z ] || [ "${field[1]}" = "$PPID" ] && continue
    if { [ "$kind" = group ] && [ "${field[2]}" = "$id" ]; } ||
      { [ "$kind" = session ] && [ "${field[3]}" = "$id" ]; }; then
      line=${file#/proc/}
      line=${line%/stat}
      [ "$line" != $$ ] && [ "$line" != "$PPID" ] && live+=("$line")
    fi
  done
}

# Ends the processes of the groups and sessions given: asks them to end,
# forces those still there after 3 seconds, and waits until all are gone.
end_all() {
  local signal pass end kind id
  local -a all
  for signal in TERM KILL; do
    end=$((SECONDS + 3))
    for ((pass = 0; ; pass++)); do
      all=()
      for id in "$@"; do
        live_in "${id%% *}" "${id#* }"
        all+=("${live[@]}")
      done
      [ "${#all[@]}" = 0 ] && return 0
      [ "$pass" = 0 ] && kill "-$signal" "${all[@]}" 2>/dev/null
      [ "$SECONDS" -lt "$end" ] || break
      sleep 0.05
    done
  done
  echo "still running after KILL: ${all[*]}" >&2
}

# The script runs again inside a session bus of its own (as a desktop session
# has one), in a session of processes of its own: every process it starts,
# and each service the bus starts for it, is in that session's process group
# unless it leaves it, so the group is what the run ends at its exit. Here,
# outside, what is left of the session once the run has ended (the bus that
# dbus-run-session asks to end, and does not wait for) is waited for.
if [ -z "${GRAMWISE_E2E_SESSION:-}" ]; then
  for tool in dbus-run-session setsid; do
    command -v "$tool" >/dev/null ||
      { echo "FAIL: $tool is missing (scripts/install-deps.sh installs it)" >&2; exit 1; }
  done
  session_file=$(mktemp)
  # A runtime folder of the session's own (0700, as a desktop gives one): the
  # bus and the services it starts, the accessibility bus among them, keep
  # their sockets there, never in a folder that tests running beside this one
  # share (without one, each accessibility bus takes ~/.cache/at-spi/bus).
  runtime=$(mktemp -d)
  XDG_RUNTIME_DIR=$runtime GRAMWISE_E2E_SESSION=$session_file \
    setsid -w dbus-run-session -- bash "$0" "$@"
  code=$?
  read -r session <"$session_file"
  rm -f "$session_file"
  [ -n "${session:-}" ] && end_all "session $session"
  rm -rf "$runtime"
  exit "$code"
fi
read -r session <"/proc/$$/stat"
session=(${session##*) })
echo "${session[3]}" >"$GRAMWISE_E2E_SESSION"

work=$(mktemp -d)

# The session buses that libdbus started on this display for a program
# that found no bus address (through dbus-launch, in sessions of their
# own): the bus's process id, as its window on the display reports it.
autolaunched_buses() {
  local window
  for window in $(xwininfo -root -children 2>/dev/null | sed -n 's/^ *\(0x[0-9a-f]*\) .*/\1/p'); do
    xprop -id "$window" _DBUS_SESSION_BUS_PID 2>/dev/null | sed -n 's/.* = \([0-9]*\)$/\1/p'
  done
}

# After a failure: what still runs in the test's group and where each waits,
# thread by thread for a program of ours (when gdb is there), and the windows
# on the display, which tell what the test waited for in vain.
describe_failure() {
  local id line
  read -r line <"/proc/$$/stat"
  line=(${line##*) })
  live_in group "${line[2]}"
  for id in "${live[@]}"; do
    echo "running at the failure: $id $(cat "/proc/$id/comm" 2>/dev/null)" \
      "waiting in $(cat "/proc/$id/wchan" 2>/dev/null)" >&2
    case $(cat "/proc/$id/comm" 2>/dev/null) in
      grws | install) command -v gdb >/dev/null &&
        timeout 30 gdb -batch -nx -p "$id" -ex "thread apply all bt 12" 2>&1 |
        grep -E '^(Thread|#)' >&2 ;;
    esac
  done
  echo "windows on the display: $(xdotool search --onlyvisible --name . getwindowname %@ \
    2>/dev/null | tr '\n' '|')" >&2
}

# A script that has last steps of its own (ending what the group end would
# not reach, showing what it saw) defines before_cleanup rather than its own
# EXIT trap. It runs before the group is ended, with code, the test's exit
# status, in reach: it may set code=1 to fail the test, and nothing it runs
# can turn a failure into a pass.
cleanup() {
  local code=$?
  if [ "$code" != 0 ]; then
    describe_failure
  fi
  if declare -F before_cleanup >/dev/null; then
    before_cleanup
  fi
  # Declared only now, so that they hide nothing of the script's from its
  # before_cleanup.
  local bus sid
  local -a ends group
  read -r group <"/proc/$$/stat"
  group=(${group##*) })
  ends=("group ${group[2]}")
  # This shell stays to the end; its children are ended below.
  trap '' TERM INT HUP
  # Only on the test's own display: a bus of another display is not ours.
  if [ -n "${own_display:-}" ] && [ "$DISPLAY" = "$own_display" ]; then
    for bus in $(autolaunched_buses); do
      read -r sid 2>/dev/null <"/proc/$bus/stat" || continue
      sid=(${sid##*) })
      ends+=("session ${sid[3]}")
    done
  fi
  end_all "${ends[@]}"
  wait 2>/dev/null
  rm -rf "$work"
  exit "$code"
}
trap cleanup EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Tries a command every twentieth of a second until it succeeds (status 0)
# or seconds have passed (status 1).
# Usage: within seconds command [args...]
within() {
  local end=$((SECONDS + $1))
  shift
  until "$@"; do
    [ "$SECONDS" -lt "$end" ] || return 1
    sleep 0.05
  done
}

# Waits until a command succeeds; after seconds, fails naming what it waited
# for.
# Usage: wait_for "what" seconds command [args...]
wait_for() {
  local what=$1 seconds=$2
  shift 2
  within "$seconds" "$@" || fail "waited ${seconds}s for $what"
}

# Whether the process pid still runs (an ended one not yet reaped does not).
process_runs() {
  local line
  read -r line 2>/dev/null <"/proc/$1/stat" || return 1
  line=(${line##*) })
  [ "${line[0]}" != Z ]
}

# Waits for a server that the script started by asking it the very request
# the test will make of it, every tenth of a second, until that is answered
# (status 0); gives up after seconds, or at once when the server's process
# has ended (status 1), with answer_report saying what the request said the
# first and the last time and what the server wrote to its log. An answer
# that came after a refusal is noted on standard error. A server
# that answers one question can still turn the next away on a busy machine:
# a socket that exists or a status query answered proves too little.
# Usage: ask_server "what" seconds SERVER_PID SERVER_LOGS command [args...]
# (SERVER_PID may be empty; SERVER_LOGS holds no file or several, separated
# by blanks).
answer_report=
ask_server() {
  # Its names begin with _ask_: bash shows a function's locals to the
  # commands it runs, and the request is one of the caller's.
  local _ask_what=$1 _ask_seconds=$2 _ask_pid=$3 _ask_logs=$4 _ask_tries=0 _ask_status
  local _ask_first= _ask_last= _ask_state _ask_name= _ask_file
  shift 4
  local _ask_end=$((SECONDS + _ask_seconds)) _ask_said="$work/answer.$BASHPID"
  [ -n "$_ask_pid" ] && _ask_name=$(cat "/proc/$_ask_pid/comm" 2>/dev/null)
  answer_report=
  while :; do
    _ask_tries=$((_ask_tries + 1))
    if "$@" >"$_ask_said" 2>&1; then
      rm -f "$_ask_said"
      # A server that refuses at first is worth knowing of when a later
      # step fails.
      [ -n "$_ask_first" ] && echo "note: $_ask_what came at try $_ask_tries; at first: $_ask_first" >&2
      return 0
    else
      _ask_status=$?
    fi
    _ask_last="$* (status $_ask_status) said: $(tail -c 2000 "$_ask_said")"
    [ -n "$_ask_first" ] || _ask_first=$_ask_last
    if [ -n "$_ask_pid" ] && ! process_runs "$_ask_pid"; then
      _ask_state="${_ask_name:-the server} ($_ask_pid) ended"
      break
    fi
    [ "$SECONDS" -lt "$_ask_end" ] || { _ask_state="no answer within ${_ask_seconds}s"; break; }
    sleep 0.1
  done
  rm -f "$_ask_said"
  answer_report="waited for $_ask_what: $_ask_state after $_ask_tries $( ((_ask_tries == 1)) && echo try || echo tries)
  first refusal: $_ask_first"
  [ "$_ask_tries" -gt 1 ] && answer_report+="
  last refusal: $_ask_last"
  # A log's start tells how the server came up, its end what it said last.
  for _ask_file in $_ask_logs; do
    answer_report+="
  the server's log $_ask_file: "
    if [ "$(stat -c %s "$_ask_file" 2>/dev/null || echo 0)" -gt 4000 ]; then
      answer_report+="$(head -c 1500 "$_ask_file")
...
$(tail -c 2500 "$_ask_file")"
    else
      answer_report+=$(cat "$_ask_file" 2>/dev/null)
    fi
  done
  return 1
}

# As ask_server, failing the test with the report when there is no answer.
await_answer() {
  ask_server "$@" || fail "$answer_report"
}

# The accessibility bus is up before the program starts, as on a desktop
# where a screen reader runs; Qt joins a bus that is there, never starts one.
# Asked for its address as Qt asks, through the session bus, which starts it.
await_accessibility_bus() {
  await_answer "the accessibility bus (at-spi2-core) to give its address" 30 "" "" \
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress
  # The registry on that bus starts on the first call that needs it. grws's
  # first keys wait for its answer (up to D-Bus's 25 s) while it starts on a
  # loaded machine, so that a menu chord typed then opens nothing: the
  # registry is started and asked here first, as a desktop's session has it.
  local address
  address=$(dbus-send --session --print-reply=literal --dest=org.a11y.Bus /org/a11y/bus \
    org.a11y.Bus.GetAddress | tr -d ' ')
  await_answer "the accessibility registry to answer" 30 "" "" \
    dbus-send --bus="$address" --print-reply --dest=org.a11y.atspi.Registry \
    /org/a11y/atspi/accessible/root org.freedesktop.DBus.Peer.Ping
}

for tool in Xvfb openbox xdotool xprop xwininfo; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs it)"
done

# A display of our own, so tests can run side by side. Its number is drawn
# from a wide range rather than the lowest free one: a server of another
# test that is still closing down may hold the lowest number's socket for a
# moment after it has given up its lock, and a client would reach that
# server. A number taken meanwhile makes Xvfb end at once: another is drawn.
# -noreset: without it the server starts over whenever its last client
# leaves (the first xprop below), and a client that connects meanwhile,
# openbox, is turned away.
xvfb_pid=
for _ in 1 2 3 4 5; do
  number=$((1000 + RANDOM % 30000))
  [ -e "/tmp/.X$number-lock" ] && continue
  Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset 2>"$work/xvfb.log" &
  xvfb_pid=$!
  export DISPLAY=":$number"
  ask_server "Xvfb on $DISPLAY to answer xprop -root" 20 "$xvfb_pid" "$work/xvfb.log" \
    xprop -root && break
  process_runs "$xvfb_pid" && fail "$answer_report"
done
[ -n "$xvfb_pid" ] && process_runs "$xvfb_pid" ||
  fail "Xvfb did not start on a display of its own: ${answer_report:-every number drawn was taken}"
own_display=$DISPLAY
unset QT_QPA_PLATFORM

# A window manager: without one a new dialog does not get the keyboard focus
# and windows have no frames.
# (It prints what the root window says, for a failure.)
wm_running() {
  local said
  said=$(xprop -root _NET_SUPPORTING_WM_CHECK 2>&1)
  echo "$said"
  [[ $said == *"window id"* ]]
}
openbox --sm-disable >"$work/openbox.log" 2>&1 &
openbox_pid=$!
# On a busy machine openbox may take long to read its fonts and theme.
ask_server "openbox to manage $DISPLAY" 60 "$openbox_pid" "$work/openbox.log" wm_running ||
  fail "$answer_report
  Xvfb: $(process_runs "$xvfb_pid" && echo running || echo ended)"

active_is() { [ "$(xdotool getactivewindow 2>/dev/null)" = "$1" ]; }

# Waits for a visible top-level window with exactly this title to have the
# keyboard focus; sets window_id to it. (Not run in a $(...), so that a
# failure ends the script.)
# Searched again and again rather than with --sync: a search ends at once on
# an X error, as when a window it looks at (a menu closing) goes away.
window_id=
wait_window() {
  local end=$((SECONDS + 30))
  until window_id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$window_id" ]; do
    [ "$SECONDS" -lt "$end" ] || fail "no window titled '$1' came up within 30s"
    sleep 0.05
  done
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
# The chord is pressed as a hand presses it, Alt held a moment before and
# after the letter: with accessibility on, Qt hands each key to the program
# only once the accessibility registry has seen it, and an instant chord
# can then reach the menu bar as the letter before a lone Alt tap, which
# closes the menu it has just opened.
# Usage: open_menu WINDOW PID LETTER
# Fails at once, with its exit status, when the program pid has ended: keys
# typed then would go to no window.
program_still_runs() {
  kill -0 "$1" 2>/dev/null && return 0
  local code=0
  wait "$1" 2>/dev/null || code=$?
  fail "the program (pid $1) has ended, with status $code, before the keys meant for it"
}

open_menu() {
  local window=$1 pid=$2 letter=$3 before
  wait_for "window $window to have the focus" 20 active_is "$window"
  before=$(visible_windows_of "$pid")
  # On a loaded machine the program now and then takes the chord for a
  # lone Alt (the menu bar only lights up): the person sees no menu, leaves
  # the bar with Escape and presses again. Said on stderr when it happens.
  local try
  for try in 1 2 3; do
    program_still_runs "$pid"
    xdotool keydown alt sleep 0.15 key "$letter" sleep 0.1 keyup alt
    if within 7 bash -c '[ "$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | wc -l)" -gt "$2" ]' \
      _ "$pid" "$before"; then
      [ "$try" = 1 ] || echo "note: the menu Alt+$letter dropped down at try $try" >&2
      return 0
    fi
    xdotool key Escape
    # The window manager may have named the window active while the keyboard
    # focus went elsewhere (seen once in a hundred loaded runs): a person
    # would click the window; ask the window manager to give it the focus.
    local focus
    focus=$(xdotool getwindowfocus 2>/dev/null)
    if [ "$focus" != "$window" ]; then
      echo "note: the keyboard focus was on window $focus, not $window, at try $try" >&2
      xdotool windowactivate --sync "$window" 2>/dev/null || true
    fi
  done
  fail "the menu Alt+$letter did not drop down at three tries of 7 s (focus on window $(xdotool getwindowfocus 2>/dev/null))"
}

# Leaves grws through its menu: Menu, then Exit.
exit_by_menu() {
  open_menu "$1" "$2" m
  xdotool key --clearmodifiers x
}

# Makes the program folder $work/NAME with grws, calorie.dbt and reference.db
# of DIST_DIR, and sets program to it.
# Usage: reference_program DIST_DIR NAME
reference_program() {
  program="$work/$2"
  mkdir -p "$program"
  cp "$1/grws" "$1/calorie.dbt" "$1/reference.db" "$program/" ||
    fail "grws, calorie.dbt or reference.db missing"
}
