#!/usr/bin/env bash
# End to end under Xvfb: the installed files beside the real program; Preferences
# typed into and stored, Help > Contents shown in the help window, and the
# dictionary started by Ctrl+D once while it runs.
# A second run with a stand-in that has a window checks that Ctrl+D brings it forward.
# Usage: options_help.sh PROGRAM_DIR RECORD_ARGS DICTIONARY_STUB [SHOT_DIR]
set -euo pipefail
from=$(realpath "$1")
recorder=$(realpath "$2")
stub=$(realpath "$3")
shots=${4:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert

work=$(mktemp -d)
# The stand-in dictionary outlives the program; it ends when told to.
finish() {
  touch "$work/records/stop" "$work/records/stop-window" 2>/dev/null || true
  for _ in $(seq 50); do pgrep -f "$work/records/stop-window" >/dev/null || break; sleep 0.1; done
  for run in "$work"/records/run-*; do
    [ -e "$run" ] || continue
    pid=${run##*/run-}
    for _ in $(seq 50); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
  done
  rm -rf "$work"
}
trap finish EXIT
# The program keeps its settings beside itself, so it runs from a copy with its files.
for f in plxwdemo plxwdemo.hlp plxwdemo.ini plxsfx1.wav plxsfx2.wav plxsfx3.wav plxsfx4.wav plxsfx5.wav; do
  cp "$from/$f" "$work/$f"
done
mkdir "$work/puzzles" "$work/records" "$work/bin"
ln -s "$recorder" "$work/bin/plxrec"
ln -s "$stub" "$work/bin/plxwin"
export WORK="$work" SHOTS="$shots" PLX_RECORD_DIR="$work/records" PATH="$work/bin:$PATH"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  start_program
  # Waits until the program has handled the keys sent so far: the Help menu,
  # opened after them, shows (a window of its own), and Esc closes it.
  visible() { xdotool search --onlyvisible --name "" 2>/dev/null | sort | tr "\n" " "; }
  caught_up() {
    local before; before=$(visible)
    keys alt+h
    menu_open() { [ "$(visible)" != "$before" ]; }
    menu_closed() { [ "$(visible)" = "$before" ]; }
    wait_for "the Help menu to open" 10 menu_open
    keys Escape Escape
    wait_for "the Help menu to close" 10 menu_closed
  }
  stored() { grep -q "$1" "$WORK/plxwdemo.ini"; }

  main=$(window "Palimphrase Demo")
  focus "$main"

  # Options > Preferences: a new name, Enter down to the dictionary line, its command.
  keys alt+o p
  prefs=$(window "^Preferences$")
  focus "$prefs"
  keys ctrl+a; type_text "Ada Quill"; keys Return Return Return
  type_text "plxrec --from palimphrase"
  shot preferences
  keys alt+o
  gone "^Preferences$"
  wait_for "the name stored in the settings" 10 stored "^Name=Ada Quill"
  grep -q "^Name=Ada Quill" "$WORK/plxwdemo.ini"
  grep -q "^UserDic=plxrec --from palimphrase" "$WORK/plxwdemo.ini"
  grep -q "^PageLength=0" "$WORK/plxwdemo.ini"

  # Options > Dictionary twice: one run.
  focus "$main"
  keys ctrl+d
  for _ in $(seq 50); do ls "$WORK/records" | grep -q "^run-[0-9]*$" && break; sleep 0.1; done
  keys ctrl+d
  caught_up
  [ "$(ls "$WORK/records" | grep -c "^run-[0-9]*$")" = 1 ] || { echo "the dictionary did not start exactly once:" $(ls "$WORK/records"); exit 1; }
  tr "\0" " " < "$WORK/records/$(ls "$WORK/records" | grep "^run-")" | grep -q "^--from palimphrase $"

  # A dictionary with a window: started once the first one has ended, left
  # behind the main window, brought forward.
  first=$(ls "$WORK/records" | grep "^run-[0-9]*$")
  touch "$WORK/records/stop"
  for _ in $(seq 50); do kill -0 "${first#run-}" 2>/dev/null || break; sleep 0.1; done
  keys alt+o p
  prefs=$(window "^Preferences$")
  focus "$prefs"
  keys Return Return Return ctrl+a
  type_text "plxwin $WORK/records/stop-window"
  keys alt+o
  gone "^Preferences$"
  wait_for "the new dictionary stored in the settings" 10 stored "^UserDic=plxwin"
  focus "$main"
  keys ctrl+d
  dict=$(window "Stand-in Dictionary")
  xdotool windowraise "$main"
  xdotool windowfocus --sync "$main"
  wait_for "the focus on the main window" 10 has_focus "$main"
  keys ctrl+d
  wait_for "Ctrl+D to bring the running dictionary forward" 10 has_focus "$dict"
  shot dictionary-forward
  [ "$(xdotool search --onlyvisible --name "Stand-in Dictionary" | wc -l)" = 1 ] || { echo "a second dictionary started"; exit 1; }
  touch "$WORK/records/stop-window"

  # Help > Contents.
  focus "$main"
  keys alt+h c
  help=$(window "Palimphrase Help")
  settled help-screen
  shot help
  import -window "$help" -depth 8 "png:$WORK/help.png"
  kill $pid
'
# The help window shows its text: dark text on a light page.
colours=$(convert "$work/help.png" -colorspace gray -format "%[fx:mean]" info:)
awk -v m="$colours" "BEGIN { exit !(m > 0.6 && m < 0.99) }" || { echo "help window looks empty (mean $colours)"; exit 1; }
echo "options and help: passed"
