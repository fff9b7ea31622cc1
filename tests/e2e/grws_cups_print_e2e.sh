#!/usr/bin/env bash
# Runs the real grws under Xvfb with a window manager, printing to a CUPS
# scheduler of the test's own (needs root, as cupsd does): Load Menu with the
# shipped sample.mnu, Print Menu, a title and Enter; the default queue's
# backend writes the job into a file, which must be a PDF holding the title
# and the week's totals and daily lines, worked out here from the shipped
# food table. Then the queue refuses jobs: the "Print Error" box says so,
# and the program goes on. Usage: grws_cups_print_e2e.sh DIST_DIR SOURCE_DIR
set -uo pipefail

dist=$1
source_dir=$2
if [ "$(id -u)" != 0 ] || [ ! -x /usr/sbin/cupsd ]; then
  echo "SKIP: a CUPS scheduler of the test's own needs root and cupsd"
  exit 77
fi
source "$(dirname "$0")/e2e_common.sh"

# --- The scheduler: its own folders, socket and a backend that writes files.
cups="$work/cups"
chmod 0755 "$work"
mkdir -p "$cups"/{etc,spool,cache,state,tmp,log,bin/backend,out}
chmod 0755 "$cups"
chmod 1777 "$cups/out" "$cups/tmp"
for part in daemon cgi-bin driver monitor notifier filter; do
  ln -s "/usr/lib/cups/$part" "$cups/bin/$part"
done
cat >"$cups/bin/backend/testfile" <<'EOF'
#!/bin/sh
# Lists one device when run without arguments; writes a job into a file.
if [ $# -eq 0 ]; then
    echo 'direct testfile "Unknown" "Gramwise test file"'
    exit 0
fi
path=${DEVICE_URI#testfile:}
if [ $# -ge 6 ]; then cat "$6"; else cat; fi >"$path.part$1"
mv "$path.part$1" "$path.job$1"
exit 0
EOF
chmod 0755 "$cups/bin/backend/testfile"
cat >"$cups/etc/cupsd.conf" <<EOF
LogLevel warn
Listen $cups/cups.sock
Browsing No
WebInterface No
DefaultAuthType None
<Location />
  Order allow,deny
  Allow all
</Location>
<Policy default>
  <Limit All>
    Order deny,allow
    Allow all
  </Limit>
</Policy>
EOF
cat >"$cups/etc/cups-files.conf" <<EOF
ServerRoot $cups/etc
RequestRoot $cups/spool
CacheDir $cups/cache
StateDir $cups/state
TempDir $cups/tmp
ServerBin $cups/bin
AccessLog $cups/log/access_log
ErrorLog $cups/log/error_log
PageLog $cups/log/page_log
EOF
/usr/sbin/cupsd -f -c "$cups/etc/cupsd.conf" -s "$cups/etc/cups-files.conf" \
  >"$cups/log/cupsd_output" 2>&1 &
cupsd_pid=$!
export CUPS_SERVER="$cups/cups.sock"
# Every request to the scheduler is asked again while it is turned away: one
# that has just answered lpstat -r can still refuse the next lpadmin on a busy
# machine ("Unable to connect to server"). A queue is made once lpstat lists it.
ask_cups() {
  local what=$1
  shift
  await_answer "$what" 30 "$cupsd_pid" "$cups/log/cupsd_output $cups/log/error_log" "$@"
}
queue_made() {
  lpadmin -p "$1" -v "$2" -E && lpstat -v | grep -F "device for $1: "
}
ask_cups "the scheduler to say it runs" lpstat -r
ask_cups "the queue gw-e2e to be made" queue_made gw-e2e "testfile:$cups/out/menu"
ask_cups "gw-e2e to be the default queue" lpadmin -d gw-e2e

# --- What the page must say: each meal's totals and each day's daily line,
# summed here in tenths of a gram from the shipped calorie.dbt and
# data/sample_week.txt.
expected="$work/expected.txt"
python3 "$source_dir/tests/support/data_file_foods.py" "$dist/calorie.dbt" |
  awk -F'|' -f "$(dirname "$0")/sample_week_lines.awk" - "$source_dir/data/sample_week.txt" \
    >"$expected"
[ "$(grep -c '^Totals' "$expected")" -gt 0 ] || fail "no totals worked out from the sample week"

# Waits for a shown top-level window with exactly this title; prints its id.
# (The program also owns unmapped windows whose names differ only in case.)
wait_shown() {
  local id=
  for _ in $(seq 200); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1)
    [ -n "$id" ] && break
    sleep 0.1
  done
  [ -n "$id" ] || fail "no window titled '$1'"
  echo "$id"
}

# Opens the "Menu Planner" menu and chooses the item of key.
planner_item() {
  open_menu "$window" "$pid" p
  xdotool key --clearmodifiers "$1"
}

# Waits until no window has this title.
wait_gone() {
  for _ in $(seq 200); do
    xdotool search --name "^$1\$" >/dev/null 2>&1 || return 0
    sleep 0.1
  done
  fail "the window '$1' stayed"
}

# --- The program, with the shipped files.
app="$work/app"
mkdir -p "$app"
cp "$dist/grws" "$dist/calorie.dbt" "$dist/sample.mnu" "$app/" || fail "grws, calorie.dbt or sample.mnu missing"
# The accessibility bus, on the test's own session bus, to read the boxes'
# texts.
export QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1
await_accessibility_bus
(cd "$app" && "$app/grws") &
pid=$!
window=$(wait_shown Gramwise)

planner_item d
files=$(wait_shown "File Open")
xdotool windowfocus --sync "$files"
xdotool type --delay 20 "$app/sample.mnu"
xdotool key --clearmodifiers Return
wait_gone "File Open"

planner_item u
title=$(wait_shown "Menu Title")
xdotool windowfocus --sync "$title"
xdotool key --clearmodifiers ctrl+a
xdotool type --delay 20 "Our sample week"
xdotool key --clearmodifiers Return

job=
for _ in $(seq 300); do
  job=$(ls "$cups/out/" 2>/dev/null | grep -m 1 '^menu\.job[0-9]*$')
  [ -n "$job" ] && break
  sleep 0.1
done
[ -n "$job" ] || fail "no job reached the queue: $(cat "$cups/log/error_log" 2>/dev/null)"
job="$cups/out/$job"
head -c 5 "$job" | grep -q '^%PDF-' || fail "the job is not a PDF"
lpstat -W completed -o gw-e2e | grep -q . || fail "CUPS does not list the job as completed"
# Each line as its words, in the order drawn: a proportional face sets
# blanks narrower than digits, so the text read back keeps the words, not
# the number of blanks.
text=$(pdftotext -raw "$job" - | tr -s ' ')
grep -q "Our sample week" <<<"$text" || fail "the title is not on the printed page"
while IFS= read -r line; do
  grep -qF -- "$(tr -s ' ' <<<"$line")" <<<"$text" || fail "the line '$line' is not on the printed page"
done <"$expected"
echo "print to CUPS: the title and $(wc -l <"$expected") totals and daily lines in the job"

# --- A queue that refuses jobs: the "Print Error" box, then the program goes on.
ask_cups "gw-e2e to refuse jobs" cupsreject gw-e2e
planner_item u
title=$(wait_shown "Menu Title")
press_return_in "Menu Title"
box=$(wait_shown "Print Error")
said=$(/usr/bin/python3 "$(dirname "$0")/window_texts.py" GramWise "Print Error") || fail "$said"
grep -qxF "'Menu' not printed. Error encountered during print.." <<<"$said" ||
  fail "the Print Error box says: $said"
press_return_in "Print Error"
wait_gone "Print Error"
planner_item u
title=$(wait_shown "Menu Title")
xdotool windowfocus --sync "$title"
xdotool key --clearmodifiers Escape
wait_gone "Menu Title"
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0
echo "refused job: Print Error shown, the program went on and ended normally"
