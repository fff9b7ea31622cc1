#!/usr/bin/env bash
# Reads the running grws through the real accessibility bus, as a screen
# reader does: the test's own session bus (e2e_common.sh), the AT-SPI bus
# that it starts on request, and python3-pyatspi reading the program's tree (atspi_reader.py).
# Usage: grws_atspi_e2e.sh DIST_DIR [TREE_FILE] (DIST_DIR holds grws and
# calorie.dbt; the main window's tree is written to TREE_FILE when given).
set -uo pipefail

dist=$1
tree=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
source "$here/e2e_common.sh"

await_accessibility_bus
mkdir -p "$work/app"
cp "$dist/grws" "$dist/calorie.dbt" "$work/app/"
(cd "$work/app" && QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 ./grws) &
pid=$!
wait_window Gramwise
window=$window_id

/usr/bin/python3 "$here/atspi_reader.py" "$work/app/calorie.dbt" "$work/tree.txt" ||
  fail "the screen reader's view of grws"
[ -n "$tree" ] && cp "$work/tree.txt" "$tree"

exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
echo "screen reader: the food list is a list of every food, and Down moves its focus"
