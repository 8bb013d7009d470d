#!/usr/bin/env bash
# End to end under Xvfb, mouse and keys only: Construct > New with a short quotation,
# "acrostic", every free letter handed to a clue answer by clicks, one letter taken back
# from the answer strip and given again, Save; then Solve that file, one answer typed in
# the grid and another in the clue answer window, "update", "cheat" held for a
# screenshot, Save, and the file's entries and answerMap checked.
# Usage: construct_solve.sh PLXWDEMO [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
for tool in xvfb-run xdotool import convert od; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its settings beside itself, so it runs from a copy.
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
export WORK="$work" SHOTS="$shots" XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

xvfb-run -a -n 160 -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file="$WORK/puzzles/cat.plx"
  "$WORK/plxwdemo" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT

  # Record fields: unsigned bytes and 16-bit integers at a byte offset.
  byte() { od -An -tu1 -j "$1" -N 1 "$file" | tr -d " "; }
  int16() { od -An -td2 -j "$1" -N 2 "$file" | tr -d " "; }
  q() { echo $(( ($1 - 1) * 12 + $2 - 1 )); }
  sol() { byte $((4 + $(q "$1" "$2"))); }
  entry() { byte $((376 + $(q "$1" "$2"))); }
  use() { int16 $((748 + 2 * $(q "$1" "$2"))); }
  answer() { int16 $((1492 + 2 * ($1 - 1))); }
  letter() { printf "\\$(printf %o "$1")"; }

  main=$(window "Palimphrase Demo")
  focus "$main"

  # Construct > New: the file name, then the quotation and the acrostic.
  keys alt+p c n
  window "Construct new puzzle" >/dev/null
  sleep 0.5
  type_text "$file"; keys Return
  window "Enter Text and Acrostic" >/dev/null
  sleep 0.3
  type_text "THE CAT SAT ON THE MAT"
  keys Tab
  type_text "TCS"
  keys Return
  window "Palimphrase - cat.plx" >/dev/null
  focus "$main"
  sleep 0.5
  grab new

  # Where the grid box is: the bounding box of its surround colour, less its border.
  read -r bw bh bx by <<<"$(convert "$WORK/new.png" -fill black +opaque "#00C0C0" -fill white -opaque "#00C0C0" \
    -format "%@" info: | sed "s/[x+]/ /g")"
  gx=$((bx - 1)) gy=$((by - 1)) W=$((bw + 2)) H=$((bh + 2))
  cs=$((H / 12))
  cols=$(int16 0) rows=$(int16 2)
  left=$(( gx + (W - cols * cs) / 2 )) top=$(( gy + (H - rows * cs) / 2 ))
  cell() { click $(( left + ($1 - 1) * cs + cs / 2 )) $(( top + ($2 - 1) * cs + cs / 2 )); }
  # The acrostic strip and the answer strip below the grid, and the tool panel.
  stripY=$(( gy + H + 6 + cs / 2 ))
  answersY=$(( stripY + cs + 9 ))
  clues=3
  stripLeft=$(( (W - clues * cs) / 2 ))
  clue() { click $(( gx + 3 + stripLeft + ($1 - 1) * cs + cs / 2 )) "$stripY"; }
  answerLeft=$(( (W - 6 - 31 * cs) / 2 ))
  slot() { click $(( gx + 3 + answerLeft + ($1 - 1) * cs + cs / 2 )) "$answersY"; }
  toolY=$(( gy + H + 3 + 2 * (cs + 6) + 3 ))
  button() { click $(( gx + 3 + W - 109 + $1 * 105 + 50 )) $(( toolY + cs + 16 + $2 * 37 )); }

  button -1 0   # acrostic
  # Every free letter cell goes to clue 1 (the first four), clue 2 (the next four) or clue 3.
  clue 1
  given=0 firstFree=""
  for r in $(seq "$rows"); do
    for c in $(seq "$cols"); do
      [ "$(sol "$c" "$r")" != 219 ] && [ "$(use "$c" "$r")" = 0 ] || continue
      [ "$given" = 4 ] && clue 2
      [ "$given" = 8 ] && clue 3
      [ -n "$firstFree" ] || firstFree="$c $r"
      cell "$c" "$r"
      given=$((given + 1))
    done
  done
  grab constructing
  keys ctrl+s; sleep 1.5
  # Clue 3 is active: its second letter goes back to the grid and is given again.
  second=$(answer 203)
  [ "$second" != 0 ] || { echo "clue 3 got no second letter"; exit 1; }
  slot 2
  keys ctrl+s; sleep 1.5
  [ "$(answer 203)" = 0 ] || { echo "slot 2 was not taken back"; exit 1; }
  cell $((second / 100)) $((second % 100))
  keys ctrl+s; sleep 1.5
  [ "$(answer 203)" = "$second" ] || { echo "the letter was not given again"; exit 1; }
  for r in $(seq "$rows"); do
    for c in $(seq "$cols"); do
      [ "$(sol "$c" "$r")" = 219 ] || [ "$(use "$c" "$r")" != 0 ] || { echo "cell $c,$r was not given"; exit 1; }
    done
  done

  # Solve the puzzle just made.
  keys alt+p s
  window "Solve puzzle" >/dev/null
  sleep 0.5
  keys ctrl+a
  type_text "$file"; keys Return
  sleep 1
  focus "$main"
  # Clue 1 typed in the grid, letter by letter where its cells are.
  k=1
  while [ "$(answer $((1 + 100 * k)))" != 0 ]; do
    ref=$(answer $((1 + 100 * k)))
    cell $((ref / 100)) $((ref % 100))
    keys "$(letter "$(sol $((ref / 100)) $((ref % 100)))")"
    k=$((k + 1))
  done
  # Clue 2 typed in the clue answer window.
  clue 2
  dialog=$(window "Acrostic Clue B")
  focus "$dialog"
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  click $((X + 8 + 3)) $((Y + 32 + cs / 2))
  k=1
  while [ "$(answer $((2 + 100 * k)))" != 0 ]; do
    ref=$(answer $((2 + 100 * k)))
    keys "$(letter "$(sol $((ref / 100)) $((ref % 100)))")"
    k=$((k + 1))
  done
  grab clue-window
  keys Escape
  sleep 0.5
  focus "$main"
  grab solving
  # "cheat" is found by its picture (the only yellow in the tool panel), "update" left of it.
  read -r pw ph px py <<<"$(convert "$WORK/solving.png" -crop "${W}x400+${gx}+$((gy + H + cs + 12))" +repage \
    -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" -format "%@" info: | sed "s/[x+]/ /g")"
  cheatX=$((gx + px + pw / 2)) cheatY=$((gy + H + cs + 12 + py + ph / 2))
  click $((cheatX - 105)) "$cheatY"   # update
  xdotool mousemove --sync "$cheatX" "$cheatY" mousedown 1
  sleep 0.5
  grab cheat
  xdotool mouseup 1
  sleep 0.3
  grab after-cheat
  # Grey letters are in the grid only while cheat is held.
  greys() { convert "$1" -crop "${W}x${H}+${gx}+${gy}" +repage -fill black +opaque "#808080" \
    -format "%[fx:int(mean*w*h+0.5)]" info:; }
  [ "$(greys "$WORK/cheat.png")" -gt 0 ] || { echo "no grey cheat letters on screen"; exit 1; }
  [ "$(greys "$WORK/after-cheat.png")" = 0 ] || { echo "grey letters stayed after cheat"; exit 1; }
  keys ctrl+s; sleep 1.5
  # Both answers are in the saved entries, and the answers still hold every letter cell.
  for clue in 1 2; do
    k=1
    while [ "$(answer $((clue + 100 * k)))" != 0 ]; do
      ref=$(answer $((clue + 100 * k)))
      c=$((ref / 100)) r=$((ref % 100))
      [ "$(entry "$c" "$r")" = "$(sol "$c" "$r")" ] || { echo "clue $clue letter $k is not in the entries"; exit 1; }
      [ "$(use "$c" "$r")" = $((clue + 100 * k)) ] || { echo "cell $c,$r lost its answer"; exit 1; }
      k=$((k + 1))
    done
  done
  # Cheat stored nothing: clue 3 is still empty.
  ref=$(answer 203)
  [ "$(entry $((ref / 100)) $((ref % 100)))" = 0 ] || { echo "cheat wrote into the entries"; exit 1; }
  kill $pid
'
size=$(stat -c %s "$work/puzzles/cat.plx")
[ "$size" = 9783 ] || { echo "puzzle file has $size bytes"; exit 1; }
echo "construct and solve: passed"
