#!/usr/bin/env bash
# End to end under Xvfb: a dictionary the program started that hid its window
# (on Esc) is shown and brought forward by the next Ctrl+D, and not started again.
# Usage: dictionary_hidden.sh PROGRAM DICTIONARY_STUB [SHOT_DIR]
set -euo pipefail
program=$(realpath "$1")
stub=$(realpath "$2")
shots=${3:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool

work=$(mktemp -d)
finish() {
  touch "$work/stop"
  for _ in $(seq 50); do pgrep -f "$work/stop" >/dev/null || break; sleep 0.1; done
  rm -rf "$work"
}
trap finish EXIT
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles" "$work/bin"
ln -s "$stub" "$work/bin/plxwin"
printf '[PalimpxWin]\r\nUserDic=plxwin %s\r\n' "$work/stop" > "$work/plxwdemo.ini"
export WORK="$work" SHOTS="$shots" PATH="$work/bin:$PATH"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  start_program
  main=$(window "Palimphrase Demo")
  focus "$main"
  keys ctrl+d
  dict=$(window "Stand-in Dictionary")
  focus "$dict"
  keys Escape
  for _ in $(seq 50); do xdotool search --onlyvisible --name "Stand-in Dictionary" >/dev/null 2>&1 || break; sleep 0.1; done
  ! xdotool search --onlyvisible --name "Stand-in Dictionary" >/dev/null 2>&1 || { echo "the stand-in did not hide"; exit 1; }
  pgrep -f "$WORK/stop" >/dev/null || { echo "the stand-in ended instead of hiding"; exit 1; }

  focus "$main"
  keys ctrl+d
  shown=$(window "Stand-in Dictionary")
  [ "$shown" = "$dict" ] || { echo "another window than the hidden one shows"; exit 1; }
  wait_for "the focus on the dictionary shown again" 10 has_focus "$dict"
  shot dictionary-shown-again
  [ "$(pgrep -fc "$WORK/stop")" = 1 ] || { echo "a second dictionary started"; exit 1; }
  kill $pid
'
echo "hidden dictionary shown again: passed"
