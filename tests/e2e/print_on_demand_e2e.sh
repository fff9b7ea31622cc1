#!/usr/bin/env bash
# Printing is loaded when it is first used: the real grws, showing its
# window, has mapped neither libcups nor a network library nor Qt Print
# Support, nor a CSV library (libcsv is linked in whole); once Printer Setup
# has listed the printers, libcups is mapped, and Qt Print Support is never
# needed. Usage:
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
wait_window Gramwise
window=$window_id

mapped() { grep -q -E "$1" "/proc/$pid/maps"; }
mapped '/libcups\.so' && fail "libcups is mapped before anything was printed"
mapped '/libQt6Network\.so' && fail "Qt Network is mapped at start"
mapped '/libQt6PrintSupport\.so' && fail "Qt Print Support is mapped at start"
mapped '/libcsv\.so' && fail "a shared libcsv is mapped at start"
echo "at start: no libcups, no Qt Network, no Qt Print Support, no libcsv"

# Menu Planner, then Down to Printer Setup (its mnemonic is shared with
# Tuesday's).
open_menu "$window" "$pid" p
xdotool key --clearmodifiers Down Down Down Down Down Down Down Down Return
wait_window "Select Printer"
mapped '/libcups\.so' || fail "libcups is not mapped after Printer Setup listed the printers"
mapped '/libQt6PrintSupport\.so' && fail "Printer Setup mapped Qt Print Support"
echo "after Printer Setup: libcups mapped, Qt Print Support not"

xdotool key --clearmodifiers Escape
wait_window_gone "Select Printer"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
