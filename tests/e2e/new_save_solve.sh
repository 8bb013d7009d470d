#!/usr/bin/env bash
# End to end under Xvfb: the real program builds a puzzle through Construct > New,
# saves it, and Solve opens it again with its clue list and byline. Keys are typed
# with xdotool into the real dialogs. Usage: new_save_solve.sh PLXWDEMO [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its settings beside itself, so it runs from a copy.
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
printf 'MOZART W. A. Mozart\r\n' > "$work/puzzles/PALIMPX.BYS"
export WORK="$work" SHOTS="$shots" PUZZLE="$work/puzzles/mozart.plx"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  start_program

  main=$(window "Palimphrase Demo")
  focus "$main"
  shot start

  # The quotation has no Z: a notice says which letter clue C begins with instead.
  new_puzzle "$PUZZLE" "Neither a lofty degree of intelligence nor imagination nor both together go to the making of genius. Love, love, love, that is the soul of genius" MOZART
  notice=$(window "^Palimphrase$")
  focus "$notice"
  shot no-z-notice
  keys Return
  window "Palimphrase - mozart.plx" >/dev/null
  focus "$main"
  shot constructing
  save

  # Solve the puzzle just made: the settings name it once it is open.
  keys alt+p s
  window_focused "Solve puzzle" >/dev/null
  keys ctrl+a
  type_text "$PUZZLE"; keys Return
  gone "Solve puzzle"
  active() { grep -q "ActivePlx=$PUZZLE" "$WORK/plxwdemo.INI"; }
  wait_for "the settings to name the puzzle solved" 10 active
  settled solving
  shot solving
  kill $pid
'
size=$(stat -c %s "$work/puzzles/mozart.plx")
[ "$size" = 9783 ] || { echo "puzzle file has $size bytes"; exit 1; }
grep -q 'PrintTitle=mozart.plx' "$work/plxwdemo.INI"
# The grid surround and the byline colour are on screen while solving.
colours=$(convert "$work/solving.png" -format %c histogram:info:)
grep -q '#00C0C0' <<<"$colours" || { echo "no grid surround on screen"; exit 1; }
echo "new, save and solve: passed"
