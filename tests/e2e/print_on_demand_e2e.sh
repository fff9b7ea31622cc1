#!/usr/bin/env bash
# Printing is loaded when it is first used: the real grws, showing its
# window, has mapped neither libcups nor a network library; once Printer
# Setup has listed the printers, libcups is mapped. Usage:
# print_on_demand_e2e.sh DIST_DIR (holding grws and calorie.dbt)
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"

mkdir -p "$work/program"
cp "$dist/grws" "$dist/calorie.dbt" "$work/program/"
# No scheduler to ask: the list is then the PDF File alone, but libcups is
# still what asks.
(cd "$work/program" && CUPS_SERVER="$work/no-cups.sock" ./grws) &
pid=$!
window=$(wait_window Gramwise)

mapped() { grep -q -E "$1" "/proc/$pid/maps"; }
mapped '/libcups\.so' && fail "libcups is mapped before anything was printed"
mapped '/libQt6Network\.so' && fail "Qt Network is mapped at start"
echo "at start: no libcups, no Qt Network"

# Menu Planner, then Down to Printer Setup (its mnemonic is shared with
# Tuesday's).
xdotool windowfocus --sync "$window"
xdotool key --clearmodifiers alt+p
sleep 0.3
xdotool key --clearmodifiers Down Down Down Down Down Down Down Down Return
dialog=$(wait_window "Select Printer")
mapped '/libcups\.so' || fail "libcups is not mapped after Printer Setup listed the printers"
echo "after Printer Setup: libcups mapped"

press_escape_in() {
  xdotool windowfocus --sync "$1"
  xdotool key --clearmodifiers Escape
}
press_escape_in "$dialog"
exit_by_menu "$window"
wait_exit "$pid" 0
