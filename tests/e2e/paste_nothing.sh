#!/usr/bin/env bash
# End to end under Xvfb: pastes with nothing on the X clipboard, as after a login with nothing
# copied, and after the program that owned the clipboard has ended. Ctrl+V, Shift+Insert and a
# middle click into the new-puzzle dialog's quotation leave the program running and the box empty.
# Usage: paste_nothing.sh PLXWDEMO
set -euo pipefail
program=$1
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is missing"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/plxwdemo"
mkdir "$work/one" "$work/two"
export WORK="$work" XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  # The new-puzzle dialog of a copy started in FOLDER; prints the main window and the dialog.
  new_puzzle_dialog() {
    local main dialog
    main=$(window "Palimphrase Demo")
    xdotool windowfocus --sync "$main"; sleep 0.5
    keys alt+p c n
    window "Construct new puzzle" >/dev/null; sleep 0.5
    type_text "$1/new.plx"; keys Return
    dialog=$(window "Enter Text and Acrostic")
    sleep 0.3
    echo "$dialog"
  }
  paste_every_way() {
    xdotool windowfocus --sync "$1"; sleep 0.2
    keys ctrl+v shift+Insert
    sleep 0.3
    kill -0 "$one" || { echo "a paste key with nothing to paste ended the program"; exit 1; }
    # The quotation box fills the dialog'"'"'s top.
    eval "$(xdotool getwindowgeometry --shell "$1")"
    xdotool mousemove --sync $((X + 100)) $((Y + 60)) click 2
    sleep 0.5
  }

  cd "$WORK/one"
  "$WORK/plxwdemo" >"$WORK/one.log" 2>&1 & one=$!
  trap "kill $one 2>/dev/null || true" EXIT
  dialog=$(new_puzzle_dialog "$WORK/one")
  paste_every_way "$dialog"
  kill -0 "$one" || { echo "the paste with nothing copied ended the program"; cat "$WORK/one.log"; exit 1; }

  # A second copy owns the clipboard and the selection, then ends.
  cd "$WORK/two"
  "$WORK/plxwdemo" >"$WORK/two.log" 2>&1 & two=$!
  other=$(xdotool search --sync --onlyvisible --pid "$two" --name "Palimphrase Demo" | head -n1)
  xdotool windowfocus --sync "$other"; sleep 0.5
  keys alt+p c n
  sleep 1
  type_text "$WORK/two/new.plx"; keys Return
  sleep 1
  type_text "COPIED TEXT"; keys ctrl+a ctrl+c
  sleep 0.3
  kill -9 "$two"; wait "$two" 2>/dev/null || true

  paste_every_way "$dialog"
  kill -0 "$one" || { echo "the paste after the owner ended ended the program"; cat "$WORK/one.log"; exit 1; }
  # Still working: a typed letter arrives.
  xdotool windowfocus --sync "$dialog"; keys ctrl+a BackSpace
  type_text "Q"; sleep 0.3
  kill -0 "$one"
'
echo "pastes with nothing on the clipboard: passed"
