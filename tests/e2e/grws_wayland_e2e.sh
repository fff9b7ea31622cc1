#!/usr/bin/env bash
# grws on Wayland, as under a Wayland desktop session: a headless weston, Qt's
# Wayland platform (qt6-wayland) and a private runtime folder (0700). The
# window must announce the application id as its app_id and "Gramwise" as its
# title (read from the protocol log of WAYLAND_DEBUG=client), and grws must
# end with code 0 when its Exit Program menu item is chosen (through the
# accessibility bus: a headless compositor takes no keys or clicks). weston
# and every process it started end with the test's own session
# (e2e_common.sh), on failure too.
# Usage: grws_wayland_e2e.sh DIST_DIR APPLICATION_ID
set -uo pipefail

dist=$1
id=$2
here=$(cd "$(dirname "$0")" && pwd)

# The session bus (for the accessibility bus), the work folder, the helpers
# and the ending of every process started; the X display it starts is left
# unused.
source "$here/e2e_common.sh"
compgen -G '/usr/lib/*/qt6/plugins/platforms/libqwayland-*.so' >/dev/null ||
  fail "Qt's Wayland platform is missing (qt6-wayland; scripts/install-deps.sh installs it)"
for tool in weston weston-info; do
  command -v "$tool" >/dev/null || fail "$tool is missing (scripts/install-deps.sh installs weston)"
done

export XDG_RUNTIME_DIR="$work/runtime"
mkdir -m 0700 "$XDG_RUNTIME_DIR"
socket=gramwise-wayland
weston --backend=headless-backend.so --socket="$socket" --idle-time=0 \
  >"$work/weston.log" 2>&1 &
weston_pid=$!
# A client of its own that lists what the compositor offers, as grws's
# first request does.
await_answer "weston to answer a Wayland client" 20 "$weston_pid" "$work/weston.log" \
  env WAYLAND_DISPLAY="$socket" weston-info

await_accessibility_bus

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
wait_exit "$pid" 0
grep -q 'error' <(grep -v '^\[' "$work/protocol.log") &&
  fail "Qt's Wayland platform reported: $(grep -v '^\[' "$work/protocol.log" | grep error)"
echo "Wayland: grws ended with 0 after Exit Program"
