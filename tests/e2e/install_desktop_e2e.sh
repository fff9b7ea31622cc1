#!/usr/bin/env bash
# The installer and the program it installs as a person meets them on a real
# desktop: Xvfb with the openbox window manager, so windows have frames.
#  - From installation files of mode 0444, 0666 and 0777, under umask 022 and
#    077, the installed grws is started through the launcher's Exec line,
#    and a food added to the day is saved.
#  - Each window's outer frame stands where and as large as it should.
#  - The running window's class is the launcher's StartupWMClass, and the
#    launcher is named after the application id.
#  - Cancel leaves no menu folders behind.
# Usage: install_desktop_e2e.sh DIST_DIR APPLICATION_ID
set -uo pipefail

dist=$1
app_id=$2
source "$(dirname "$0")/e2e_common.sh"
source "$(dirname "$0")/launcher_words.sh"
unset XDG_DATA_HOME XDG_CONFIG_HOME
menu_bar=19
int16_at() { od -A n -t d2 -j "$2" -N 2 "$1" | tr -d ' '; }

# The window manager's frame around a client window: its ancestor just
# below the root window (the client itself until it is framed).
outer_window() {
  local id=$1 tree
  while :; do
    # One look per step, as the window manager may reparent meanwhile.
    tree=$(timeout 5 xwininfo -tree -id "$id") || fail "no window $id"
    grep -q 'Parent window id: .*(the root window)' <<<"$tree" && break
    id=$(sed -n 's/^ *Parent window id: \(0x[0-9a-f]*\).*/\1/p' <<<"$tree")
    [ -n "$id" ] && [ "$id" != 0x0 ] || fail "no frame found"
  done
  echo "$id"
}

# "x y width height" of a window as xwininfo sees it.
geometry_of() {
  timeout 5 xwininfo -id "$1" | awk '/Absolute upper-left X/ {x=$4} /Absolute upper-left Y/ {y=$4}
                           /Width:/ {w=$2} /Height:/ {h=$2} END {print x, y, w, h}'
}

# Waits until the frame around client stands at want ("x y width height").
expect_frame() {
  local client=$1 want=$2 what=$3 got=""
  for _ in $(seq 100); do
    got=$(geometry_of "$(outer_window "$client")")
    [ "$got" = "$want" ] && break
    sleep 0.1
  done
  [ "$got" = "$want" ] || fail "$what's frame is at '$got', expected '$want'"
  echo "$what: frame at $want"
}

# Waits for a file to hold want at offset as a 16-bit number.
wait_int16() {
  local file=$1 offset=$2 want=$3 got=""
  for _ in $(seq 100); do
    got=$(int16_at "$file" "$offset")
    [ "$got" = "$want" ] && return 0
    sleep 0.1
  done
  fail "$file holds $got at $offset, expected $want"
}

first_run=1
for mask in 022 077; do
  for mode in 0444 0666 0777; do
    what="sources $mode, umask $mask"
    export HOME="$work/home-$mask-$mode"
    mkdir -p "$HOME"
    disk="$work/disk-$mask-$mode"
    mkdir -p "$disk"
    for f in grws gramwise.hlp calorie.dbt sample.mnu reference.db install; do
      cp "$dist/$f" "$disk/" || fail "$f is missing from $dist"
    done
    chmod "$mode" "$disk/grws" "$disk/gramwise.hlp" "$disk/calorie.dbt" "$disk/sample.mnu" \
      "$disk/reference.db"
    # A read-only medium: not even its folder can be written.
    chmod 0555 "$disk"

    (umask "$mask" && cd / && exec "$disk/install") &
    pid=$!
    wait_window "Gramwise Installation"
    window=$window_id
    if [ "$first_run" = 1 ]; then
      expect_frame "$window" "50 50 300 250" "the installer window"
    fi
    press_return_in "Gramwise Installation"
    press_return_in Done
    wait_exit "$pid" 0 install

    target="$HOME/gramwise"
    exec_mode=$(printf '%o' $((0777 & ~0$mask)))
    file_mode=$(printf '%o' $((0666 & ~0$mask)))
    [ "$(stat -c %a "$target/grws")" = "$exec_mode" ] ||
      fail "$what: grws has mode $(stat -c %a "$target/grws"), expected $exec_mode"
    for f in gramwise.hlp calorie.dbt sample.mnu reference.db; do
      [ "$(stat -c %a "$target/$f")" = "$file_mode" ] ||
        fail "$what: $f has mode $(stat -c %a "$target/$f"), expected $file_mode"
    done

    launcher=$(grep -l -r '^Exec=' "$HOME/.local/share/applications" 2>/dev/null | head -n 1)
    [ -n "$launcher" ] || fail "$what: no launcher in the application menu"
    [ "${launcher##*/}" = "$app_id.desktop" ] ||
      fail "$what: the launcher is named ${launcher##*/}, not $app_id.desktop"
    program=$(exec_words "$launcher" | head -n 1) || exit 1
    [ "$program" = "$target/grws" ] || fail "$what: Exec starts '$program'"

    data="$target/calorie.dbt"
    before=$(int16_at "$data" 0)
    first=$(int16_at "$data" $((12920 + 52)))
    (umask "$mask" && cd / && exec "$program") &
    pid=$!
    wait_window Gramwise
    window=$window_id
    if [ "$first_run" = 1 ]; then
      expect_frame "$window" "0 0 600 350" "the main window"
      class=$(xprop -id "$window" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "[^"]*", "\([^"]*\)"$/\1/p')
      wanted=$(sed -n 's/^StartupWMClass=//p' "$launcher")
      [ -n "$class" ] || fail "the running grws has no window class"
      [ "$class" = "$wanted" ] ||
        fail "the window's class is '$class', the launcher's StartupWMClass '$wanted'"
      echo "window class: $class, as the launcher says"
    fi
    # Add the selected (first) food to the day, then Exit, which saves.
    xdotool mousemove --window "$window" 75 $((282 + menu_bar)) click 1
    exit_by_menu "$window" "$pid"
    wait_exit "$pid" 0 grws
    wait_int16 "$data" 0 $((before + first))
    echo "$what: grws $exec_mode, files $file_mode; started from the launcher, a food saved"
    first_run=0
    chmod 0755 "$disk"
  done
done

# Cancel at once: no menu folder was made for the entry that never came.
export HOME="$work/home-cancel"
mkdir -p "$HOME"
"$dist/install" &
pid=$!
wait_window "Gramwise Installation"
    window=$window_id
xdotool windowfocus --sync "$window"
# Tab goes from Install to Cancel.
xdotool key --clearmodifiers Tab Return
wait_exit "$pid" 0 install
[ -z "$(ls -A "$HOME")" ] || fail "Cancel left $(ls -A "$HOME") in the home folder"
echo "cancel: nothing made in the home folder"
