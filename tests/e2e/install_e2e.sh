#!/usr/bin/env bash
# Runs the real installer under Xvfb with a home of its own and drives it with
# xdotool as a person would: install from a copy of the build's folder, see
# "Installation Complete", then start the installed grws the way the desktop
# menu's launcher does. Also: with no menu folder that can be written, the
# installer says so and ends. Usage: install_e2e.sh DIST_DIR
set -uo pipefail

dist=$1
source "$(dirname "$0")/e2e_common.sh"
source "$(dirname "$0")/launcher_words.sh"
unset XDG_DATA_HOME XDG_CONFIG_HOME

# A home whose path holds a blank, so the launcher's Exec line must quote it.
export HOME="$work/the home"
mkdir -p "$HOME"

# The "installation disk": a copy of the build's folder.
disk="$work/disk"
mkdir -p "$disk"
for f in grws gramwise.hlp calorie.dbt sample.mnu reference.db install; do
  cp -p "$dist/$f" "$disk/" || fail "$f is missing from $dist"
done

# 1. Install with the preset fields: Enter presses Install.
(cd / && "$disk/install") &
pid=$!
wait_window "Gramwise Installation"
# E2E_SHOT_DIR=folder keeps a picture of the window, to check by eye.
if [ -n "${E2E_SHOT_DIR:-}" ] && command -v import >/dev/null; then
  import -window root "$E2E_SHOT_DIR/installer.png"
fi
press_return_in "Gramwise Installation"
press_return_in Done
wait_exit "$pid" 0 install

target="$HOME/gramwise"
for f in grws gramwise.hlp calorie.dbt sample.mnu reference.db; do
  cmp -s "$disk/$f" "$target/$f" || fail "$f was not copied"
done
[ -x "$target/grws" ] || fail "the installed grws is not executable"
echo "install: five files in $target, Installation Complete, exit code 0"

# 2. The launcher in the menu starts the installed program.
launcher=$(grep -l -r '^Exec=' "$HOME/.local/share/applications" 2>/dev/null | head -n 1)
[ -n "$launcher" ] || fail "no launcher in the application menu"
if command -v desktop-file-validate >/dev/null; then
  desktop-file-validate "$launcher" || fail "the launcher does not validate"
fi
program=$(exec_words "$launcher" | head -n 1)
[ "$program" = "$target/grws" ] || fail "Exec starts '$program', not $target/grws"
# Dated far back, so that a save shows in the date at once.
touch -d @0 "$target/calorie.dbt"
(cd / && "$program") &
pid=$!
wait_window Gramwise
window=$window_id
exit_by_menu "$window" "$pid"
wait_exit "$pid" 0 grws
[ "$(stat -c %Y "$target/calorie.dbt")" != 0 ] || fail "grws did not save its data file"
echo "launcher: Exec starts $program, which runs and saves"

# 3. Installing again keeps the user's data file.
printf 'x' >>"$target/calorie.dbt"
cp "$target/calorie.dbt" "$work/users.dbt"
(cd / && "$disk/install") &
pid=$!
press_return_in "Gramwise Installation"
press_return_in Done
wait_exit "$pid" 0 install
cmp -s "$target/calorie.dbt" "$work/users.dbt" || fail "the second install replaced calorie.dbt"
echo "install again: calorie.dbt kept"

# 4. No menu folder can be written: the installer says so at once and ends.
# A file stands where the menu folders would have to be made.
touch "$work/not-a-folder"
XDG_DATA_HOME="$work/not-a-folder/data" XDG_CONFIG_HOME="$work/not-a-folder/config" \
  "$disk/install" &
pid=$!
press_return_in Error
wait_exit "$pid" 0 install
echo "no Program Manager: message and exit code 0"
