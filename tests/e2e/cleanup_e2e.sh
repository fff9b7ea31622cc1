#!/usr/bin/env bash
# An end-to-end script that fails leaves nothing running, ends within seconds
# and keeps its failing exit status through its own last steps: its child here starts a program that ignores SIGTERM and a session
# bus that libdbus launches in a session of its own (as a program with no bus
# address gets), then fails. Every one of them must be gone when the child
# has ended, and nothing may hold its output open.
# Usage: cleanup_e2e.sh
set -uo pipefail

if [ "${1:-}" = child ]; then
  state=$2
  source "$(dirname "$0")/e2e_common.sh"
  # Last steps that succeed must not turn the failure into a pass.
  before_cleanup() { echo "last steps ran" >&2; }
  (trap '' TERM && exec sleep 600) &
  echo "$!" >"$state/pids"
  env -u DBUS_SESSION_BUS_ADDRESS dbus-send --session --print-reply --dest=org.freedesktop.DBus \
    /org/freedesktop/DBus org.freedesktop.DBus.GetId >/dev/null || fail "no bus was launched"
  bus=$(autolaunched_buses)
  [ -n "$bus" ] || fail "the launched bus is not on the display"
  # Everything running now: the test's own group and the launched bus's
  # session (dbus-launch stays in the group, the bus leaves it).
  read -r line <"/proc/$$/stat"
  group=(${line##*) })
  live_in group "${group[2]}"
  running=("${live[@]}")
  read -r line <"/proc/$bus/stat"
  sid=(${line##*) })
  live_in session "${sid[3]}"
  running+=("${live[@]}")
  [[ " ${running[*]} " == *" $bus "* ]] || fail "the bus $bus is not among ${running[*]}"
  printf '%s\n' "${running[@]}" >>"$state/pids"
  echo "$$" >>"$state/pids"
  echo "$EPOCHREALTIME" >"$state/failed_at"
  fail "on purpose, with all of them running"
fi

state=$(mktemp -d)
trap 'rm -rf "$state"' EXIT
fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# The pipe ends only when every process that holds the output has ended.
bash "$0" child "$state" 2>&1 | timeout 60 cat >"$state/out"
codes=("${PIPESTATUS[@]}")
ended_at=$EPOCHREALTIME
cat "$state/out"
[ "${codes[1]}" = 0 ] || fail "the child's output was still held open after 60s"
[ "${codes[0]}" = 1 ] || fail "the child ended with ${codes[0]}, expected 1"
grep -q "FAIL: on purpose" "$state/out" || fail "the child failed before it started everything"
grep -q "last steps ran" "$state/out" || fail "the child's before_cleanup did not run"
took=$(awk -v a="$(cat "$state/failed_at")" -v b="$ended_at" 'BEGIN { printf "%.1f", b - a }')
awk -v t="$took" 'BEGIN { exit !(t <= 10) }' || fail "the child took ${took}s to end after its failure"
[ "$(wc -l <"$state/pids")" -ge 5 ] || fail "not every process id was noted"
# Ended, if not yet reaped by the system (a zombie holds nothing).
running() {
  local line
  read -r line 2>/dev/null <"/proc/$1/stat" || return 1
  line=(${line##*) })
  [ "${line[0]}" != Z ]
}
while read -r pid; do
  running "$pid" && fail "process $pid ($(cat "/proc/$pid/comm")) outlived the test"
done <"$state/pids"
echo "a failing test: ended ${took}s after its failure, nothing left running"
