#!/usr/bin/env bash
# Runs the real grws where no session bus is reached, as the program's
# first connection to the bus (the menu bar asks it for a global menu)
# meets it outside a desktop session:
#  1. an address that names no socket: the connection fails;
#  2. no address at all, as from a bare X session: libdbus launches a bus of
#     its own for the display (dbus-launch, "autolaunch"), which is ended with
#     the test.
# In each the window comes up, adds with the button and saves at Exit.
# Usage: grws_no_bus_e2e.sh DIST_DIR (holding grws and calorie.dbt)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"
menu_bar=19
int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

# Starts grws in its own copy of the program folder with the environment
# given (env arguments), adds the first food, leaves by the menu and checks
# that the first food's calories were saved.
# Usage: add_and_save NAME ENV_ARGUMENTS...
add_and_save() {
  local app="$work/$1" saved first
  shift
  mkdir -p "$app"
  cp "$dist/grws" "$dist/calorie.dbt" "$app/"
  (cd "$app" && exec env "$@" ./grws) &
  pid=$!
  wait_window Gramwise
  window=$window_id
  xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1
  exit_by_menu "$window" "$pid"
  wait_exit "$pid" 0
  saved=$(int16_at "$app/calorie.dbt" 0)
  first=$(int16_at "$app/calorie.dbt" $((12920 + 52)))
  [ "$saved" = "$first" ] || fail "saved calories $saved, expected $first"
}

add_and_save no-socket "DBUS_SESSION_BUS_ADDRESS=unix:path=$work/no-bus.sock"
[ -z "$(autolaunched_buses)" ] || fail "a bus was launched although an address was given"
echo "an address naming no socket: window, add and save as usual"

add_and_save autolaunch -u DBUS_SESSION_BUS_ADDRESS
# The program really was without an address: a bus was launched for it.
[ -n "$(autolaunched_buses)" ] || fail "no bus was launched for the display"
echo "no address: a bus launched for the display, window, add and save as usual"
