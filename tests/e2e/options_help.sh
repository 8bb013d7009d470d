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
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is missing"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is missing"; exit 77; }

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
export WORK="$work" SHOTS="$shots" PLX_RECORD_DIR="$work/records" PATH="$work/bin:$PATH" \
  XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  "$WORK/plxwdemo" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT

  main=$(window "Palimphrase Demo")
  xdotool windowfocus --sync "$main"
  sleep 0.5

  # Options > Preferences: a new name, Enter down to the dictionary line, its command.
  keys alt+o p
  prefs=$(window "^Preferences$")
  xdotool windowfocus --sync "$prefs"
  sleep 0.3
  keys ctrl+a; type_text "Ada Quill"; keys Return Return Return
  type_text "plxrec --from palimphrase"
  shot preferences
  keys alt+o
  sleep 0.5
  grep -q "^Name=Ada Quill" "$WORK/plxwdemo.ini"
  grep -q "^UserDic=plxrec --from palimphrase" "$WORK/plxwdemo.ini"
  grep -q "^PageLength=0" "$WORK/plxwdemo.ini"

  # Options > Dictionary twice: one run.
  xdotool windowfocus --sync "$main"
  keys ctrl+d
  for _ in $(seq 50); do ls "$WORK/records" | grep -q "^run-[0-9]*$" && break; sleep 0.1; done
  keys ctrl+d
  sleep 0.5
  [ "$(ls "$WORK/records" | grep -c "^run-[0-9]*$")" = 1 ] || { echo "the dictionary did not start exactly once:" $(ls "$WORK/records"); exit 1; }
  tr "\0" " " < "$WORK/records/$(ls "$WORK/records" | grep "^run-")" | grep -q "^--from palimphrase $"

  # A dictionary with a window: started once the first one has ended, left
  # behind the main window, brought forward.
  first=$(ls "$WORK/records" | grep "^run-[0-9]*$")
  touch "$WORK/records/stop"
  for _ in $(seq 50); do kill -0 "${first#run-}" 2>/dev/null || break; sleep 0.1; done
  keys alt+o p
  prefs=$(window "^Preferences$")
  xdotool windowfocus --sync "$prefs"
  sleep 0.3
  keys Return Return Return ctrl+a
  type_text "plxwin $WORK/records/stop-window"
  keys alt+o
  sleep 0.5
  xdotool windowfocus --sync "$main"
  keys ctrl+d
  dict=$(window "Stand-in Dictionary")
  xdotool windowraise "$main"
  xdotool windowfocus --sync "$main"
  sleep 0.3
  [ "$(xdotool getwindowfocus)" = "$main" ] || { echo "the main window did not take the focus"; exit 1; }
  keys ctrl+d
  sleep 0.5
  shot dictionary-forward
  [ "$(xdotool getwindowfocus)" = "$dict" ] || { echo "Ctrl+D did not bring the running dictionary forward"; exit 1; }
  [ "$(xdotool search --onlyvisible --name "Stand-in Dictionary" | wc -l)" = 1 ] || { echo "a second dictionary started"; exit 1; }
  touch "$WORK/records/stop-window"

  # Help > Contents.
  xdotool windowfocus --sync "$main"
  keys alt+h c
  help=$(window "Palimphrase Help")
  sleep 0.5
  shot help
  import -window "$help" -depth 8 "png:$WORK/help.png"
  kill $pid
'
# The help window shows its text: dark text on a light page.
colours=$(convert "$work/help.png" -colorspace gray -format "%[fx:mean]" info:)
awk -v m="$colours" "BEGIN { exit !(m > 0.6 && m < 0.99) }" || { echo "help window looks empty (mean $colours)"; exit 1; }
echo "options and help: passed"
