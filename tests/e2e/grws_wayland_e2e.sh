#!/usr/bin/env bash
# grws on Wayland, as under a Wayland desktop session: a headless weston, Qt's
# Wayland platform (qt6-wayland) and a private runtime folder (0700). The
# window must announce the application id as its app_id and "Gramwise" as its
# title (read from the protocol log of WAYLAND_DEBUG=client), and grws must
# end with code 0 when its Exit Program menu item is chosen (through the
# accessibility bus: a headless compositor takes no keys or clicks). weston
# and every process it started are ended by their ids.
# Usage: grws_wayland_e2e.sh DIST_DIR APPLICATION_ID
set -uo pipefail

# A session bus of its own, for the accessibility bus.
if [ -z "${GRAMWISE_WAYLAND_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  GRAMWISE_WAYLAND_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

dist=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)

# Its helpers (fail, wait_for) and work folder; the X display it starts is
# left unused.
source "$here/e2e_common.sh"
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so' >/dev/null ||
  fail "Qt's Wayland platform is missing (qt6-wayland; scripts/install-deps.sh installs it)"
command -v weston >/dev/null || fail "weston is missing (scripts/install-deps.sh installs it)"

weston_pid=
pid=
stop() {
  [ -n "$pid" ] && kill "$pid" 2>/dev/null
  if [ -n "$weston_pid" ]; then
    # weston's own clients (its shell's helpers) first, then weston.
    local children
    children=$(pgrep -P "$weston_pid")
    [ -n "$children" ] && kill $children 2>/dev/null
    kill "$weston_pid" 2>/dev/null
    wait "$weston_pid" 2>/dev/null
  fi
  cleanup
}
trap stop EXIT

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=gramwise-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
wait_for "weston's socket" 20 test -S "$XDG_RUNTIME_DIR/$socket"

# The accessibility bus is up before the program starts, as on a desktop.
dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus org.a11y.Bus.GetAddress \
  >/dev/null || fail "the accessibility bus did not start (at-spi2-core)"

mkdir -p "$work/app"
cp "$dist/grws" "$dist/calorie.dbt" "$work/app/"
(cd "$work/app" && exec env -u DISPLAY WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland \
  WAYLAND_DEBUG=client QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./grws) 2>"$work/protocol.log" &
pid=$!

shown() { grep -q 'xdg_toplevel@[0-9]*\.set_title("Gramwise")' "$work/protocol.log"; }
wait_for "the main window's title in the protocol log" 30 shown
grep -q "xdg_toplevel@[0-9]*\\.set_app_id(\"${id//./\\.}\")" "$work/protocol.log" ||
  fail "the window's app_id is not $id: $(grep -o 'set_app_id([^)]*)' "$work/protocol.log")"
echo "Wayland: app_id $id, title Gramwise"

/usr/bin/python3 "$here/atspi_exit.py" || fail "Exit Program through the accessibility bus"
code=0
end=$((SECONDS + 20))
while kill -0 "$pid" 2>/dev/null; do
  [ "$SECONDS" -lt "$end" ] || fail "grws did not end within 20s of Exit Program"
  sleep 0.05
done
wait "$pid" || code=$?
pid=
[ "$code" = 0 ] || fail "grws ended with $code: $(grep -iv '^\[' "$work/protocol.log" | tail -5)"
grep -q 'error' <(grep -v '^\[' "$work/protocol.log") &&
  fail "Qt's Wayland platform reported: $(grep -v '^\[' "$work/protocol.log" | grep error)"
echo "Wayland: grws ended with 0 after Exit Program"
