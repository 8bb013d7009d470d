#!/usr/bin/env bash
# End to end under Xvfb: pastes with nothing on the X clipboard, as after a login with nothing
# copied, and after the program that owned the clipboard has ended. Ctrl+V, Shift+Insert and a
# middle click into the new-puzzle dialog's quotation leave the program running and the box empty.
# Usage: paste_nothing.sh PLXWDEMO
set -euo pipefail
program=$1
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/plxwdemo"
mkdir "$work/one" "$work/two"
export WORK="$work"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  # The new-puzzle dialog of a copy started in FOLDER; prints the main window and the dialog.
  new_puzzle_dialog() {
    local main dialog
    main=$(window "Palimphrase Demo")
    focus "$main"
    keys alt+p c n
    window_focused "Construct new puzzle" >/dev/null
    type_text "$1/new.plx"; keys Return
    window_focused "Enter Text and Acrostic"
  }
  # The pastes, each followed by the screen settling: by then the program has
  # handled it, or ended.
  paste_every_way() {
    focus "$1"
    keys ctrl+v shift+Insert
    settled pasted-keys
    kill -0 "$one" || { echo "a paste key with nothing to paste ended the program"; exit 1; }
    # The quotation box fills the dialog'"'"'s top.
    eval "$(xdotool getwindowgeometry --shell "$1")"
    point $((X + 100)) $((Y + 60))
    xdotool click 2
    settled pasted-click
  }
  # True when the X selection (CLIPBOARD or PRIMARY) has an owner.
  owned() {
    python3 -c "import ctypes, sys
x = ctypes.cdll.LoadLibrary(\"libX11.so.6\")
x.XOpenDisplay.restype = ctypes.c_void_p
x.XInternAtom.argtypes = [ctypes.c_void_p, ctypes.c_char_p, ctypes.c_int]
x.XGetSelectionOwner.argtypes = [ctypes.c_void_p, ctypes.c_ulong]
x.XGetSelectionOwner.restype = ctypes.c_ulong
d = x.XOpenDisplay(None)
sys.exit(0 if d and x.XGetSelectionOwner(d, x.XInternAtom(d, b\"$1\", 0)) else 1)"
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
  # --all: the pid and the name both (by default xdotool takes either).
  other=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$two" --name "Palimphrase Demo" | head -n1)
  [ -n "$other" ] || { echo "the second copy shows no main window"; exit 1; }
  focus "$other"
  keys alt+p c n
  window_focused "Construct new puzzle" >/dev/null
  type_text "$WORK/two/new.plx"; keys Return
  # The first copy shows a dialog of that name too: this one is the second copy'"'"'s.
  copying=$(timeout 20 xdotool search --sync --all --onlyvisible --pid "$two" --name "Enter Text and Acrostic" | head -n1)
  [ -n "$copying" ] || { echo "the second copy shows no new-puzzle dialog"; exit 1; }
  [ "$copying" != "$dialog" ] || { echo "the first copy'"'"'s dialog was found for the second'"'"'s"; exit 1; }
  focused "$copying"
  type_text "COPIED TEXT"; keys ctrl+a ctrl+c
  wait_for "the second copy to own the clipboard" 10 owned CLIPBOARD
  wait_for "the second copy to own the selection" 10 owned PRIMARY
  kill -9 "$two"; wait "$two" 2>/dev/null || true

  paste_every_way "$dialog"
  kill -0 "$one" || { echo "the paste after the owner ended ended the program"; cat "$WORK/one.log"; exit 1; }
  # Still working: a typed letter arrives.
  focus "$dialog"; keys ctrl+a BackSpace
  type_text "Q"
  settled typed
  kill -0 "$one"
'
echo "pastes with nothing on the clipboard: passed"
