#!/usr/bin/env bash
# End to end under Xvfb: the real program builds a puzzle through Construct > New,
# saves it, and Solve opens it again with its clue list and byline. Keys are typed
# with xdotool into the real dialogs. Usage: new_save_solve.sh PLXWDEMO [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
command -v xvfb-run >/dev/null || { echo "SKIP: xvfb-run is missing"; exit 77; }
command -v xdotool >/dev/null || { echo "SKIP: xdotool is missing"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its settings beside itself, so it runs from a copy.
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
printf 'MOZART W. A. Mozart\r\n' > "$work/puzzles/PALIMPX.BYS"
export WORK="$work" SHOTS="$shots" XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

xvfb-run -a -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  "$WORK/plxwdemo" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT

  main=$(window "Palimphrase Demo")
  xdotool windowfocus --sync "$main"
  sleep 0.5
  shot start

  # Construct > New: the file name, then the quotation and the acrostic.
  keys alt+p c n
  window "Construct new puzzle" >/dev/null
  sleep 0.5
  type_text "$WORK/puzzles/mozart.plx"; keys Return
  window "Enter Text and Acrostic" >/dev/null
  sleep 0.3
  type_text "Neither a lofty degree of intelligence nor imagination nor both together go to the making of genius. Love, love, love, that is the soul of genius"
  keys Tab
  type_text "MOZART"
  shot new-puzzle-dialog
  keys Return
  # The quotation has no Z: a notice says which letter clue C begins with instead.
  notice=$(window "^Palimphrase$")
  focus "$notice"
  shot no-z-notice
  keys Return
  window "Palimphrase - mozart.plx" >/dev/null
  sleep 0.5
  shot constructing
  keys ctrl+s
  sleep 1.5

  # Solve the puzzle just made.
  keys alt+p s
  window "Solve puzzle" >/dev/null
  sleep 0.5
  keys ctrl+a
  type_text "$WORK/puzzles/mozart.plx"; keys Return
  sleep 1
  shot solving
  grep -q "ActivePlx=$WORK/puzzles/mozart.plx" "$WORK/plxwdemo.INI"
  import -window root "$WORK/solving.png"
  kill $pid
'
size=$(stat -c %s "$work/puzzles/mozart.plx")
[ "$size" = 9783 ] || { echo "puzzle file has $size bytes"; exit 1; }
grep -q 'PrintTitle=mozart.plx' "$work/plxwdemo.INI"
# The grid surround and the byline colour are on screen while solving.
colours=$(convert "$work/solving.png" -format %c histogram:info:)
grep -q '#00C0C0' <<<"$colours" || { echo "no grid surround on screen"; exit 1; }
echo "new, save and solve: passed"
