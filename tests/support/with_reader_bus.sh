#!/usr/bin/env bash
# Runs a test program as it would run beside a screen reader: on an Xvfb
# display of its own, with a private session bus on which the accessibility
# bus starts when Qt asks for it, and Qt's bridge to that bus switched on.
# Usage: with_reader_bus.sh PROGRAM [ARGS...]
set -uo pipefail

if [ -z "${GRAMWISE_A11Y_SESSION:-}" ]; then
  command -v dbus-run-session >/dev/null || { echo "FAIL: dbus-run-session is missing" >&2; exit 1; }
  GRAMWISE_A11Y_SESSION=1 exec dbus-run-session -- bash "$0" "$@"
fi

source "$(dirname "$0")/../e2e/e2e_common.sh"
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
await_accessibility_bus
"$@"
status=$?
exit "$status"
