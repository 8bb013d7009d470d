#!/usr/bin/env bash
# End to end under Xvfb, mouse and keys only: Construct > New with a short quotation,
# "acrostic", every free letter handed to a clue answer by clicks, one letter taken back
# from the answer strip and given again, two definitions written in the clue writer,
# Save; then Solve that file, one answer typed in the grid and another in the clue
# answer window, "update", "cheat" held for a screenshot, Save, and the file's entries
# and answerMap checked; the last answer typed in the grid with one letter wrong,
# scored (one red cross), corrected, scored again, celebrated and cleared from the
# solved dialog: the file keeps the definitions and its entries are empty.
# Usage: construct_solve.sh PLXWDEMO [SHOT_DIR]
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
# The celebration's sound is asked for: with no audio device it stays silent.
printf '[PalimpxWin]\r\nSoundCard=1\r\n' > "$work/plxwdemo.INI"
export WORK="$work" SHOTS="$shots" PUZZLE="$work/puzzles/cat.plx"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file=$PUZZLE
  start_program

  main=$(window "Palimphrase Demo")
  focus "$main"

  new_puzzle "$file" "THE CAT SAT ON THE MAT" TCS
  window "Palimphrase - cat.plx" >/dev/null
  focus "$main"
  settled new

  grid_box new
  cols=$(columns) rows=$(rows)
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
  save
  # Clue 3 is active: its second letter goes back to the grid and is given again.
  second=$(answer 203)
  [ "$second" != 0 ] || { echo "clue 3 got no second letter"; exit 1; }
  slot 2
  save
  [ "$(answer 203)" = 0 ] || { echo "slot 2 was not taken back"; exit 1; }
  cell $((second / 100)) $((second % 100))
  save
  [ "$(answer 203)" = "$second" ] || { echo "the letter was not given again"; exit 1; }
  for r in $(seq "$rows"); do
    for c in $(seq "$cols"); do
      [ "$(sol "$c" "$r")" = 219 ] || [ "$(use "$c" "$r")" != 0 ] || { echo "cell $c,$r was not given"; exit 1; }
    done
  done

  # The clue writer from clue A: a definition, Enter, the next one, Done.
  clue 1
  button 0 1   # autoclue
  writer=$(window "^Autoclue$")
  focus "$writer"
  type_text "Not fancy"; keys Return
  type_text "Where the music plays"
  grab clue-writer
  xdotool mousemove --sync --window "$writer" 456 91 click 1
  gone "^Autoclue$"
  focus "$main"
  save
  [ "$(definition 1)" = "Not fancy" ] || { echo "definition 1 is \"$(definition 1)\""; exit 1; }
  [ "$(definition 2)" = "Where the music plays" ] || { echo "definition 2 is \"$(definition 2)\""; exit 1; }
  [ -z "$(definition 3)" ] || { echo "clue 3 got a definition"; exit 1; }

  # Solve the puzzle just made.
  keys alt+p s
  window_focused "Solve puzzle" >/dev/null
  keys ctrl+a
  type_text "$file"; keys Return
  gone "Solve puzzle"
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
  gone "Acrostic Clue B"
  focus "$main"
  settled solving
  # "cheat" is found by its picture (the only yellow in the tool panel), "update" left of it.
  read -r pw ph px py <<<"$(convert "$WORK/solving.png" -crop "${W}x400+${gx}+$((gy + H + cs + 12))" +repage \
    -fill black +opaque "#FFFF00" -fill white -opaque "#FFFF00" -format "%@" info: | sed "s/[x+]/ /g")"
  cheatX=$((gx + px + pw / 2)) cheatY=$((gy + H + cs + 12 + py + ph / 2))
  click $((cheatX - 105)) "$cheatY"   # update
  # Grey letters are in the grid only while cheat is held.
  greys() { convert "$1" -crop "${W}x${H}+${gx}+${gy}" +repage -fill black +opaque "#808080" \
    -format "%[fx:int(mean*w*h+0.5)]" info:; }
  some_greys() { [ "$(greys "$WORK/$1.png")" -gt 0 ]; }
  no_greys() { [ "$(greys "$WORK/$1.png")" = 0 ]; }
  point "$cheatX" "$cheatY"; xdotool mousedown 1
  grab_until cheat "grey cheat letters on screen" 10 some_greys cheat
  xdotool mouseup 1
  grab_until after-cheat "the grey letters to go after cheat" 10 no_greys after-cheat
  save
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

  # Clue 3 typed in the grid, its first letter wrong: scored, the mistakes shown.
  first=$(answer 103)
  k=1
  while [ "$(answer $((3 + 100 * k)))" != 0 ]; do
    ref=$(answer $((3 + 100 * k)))
    ch=$(sol $((ref / 100)) $((ref % 100)))
    [ "$k" != 1 ] || ch=$(( ch == 81 ? 88 : 81 ))   # Q, or X for a Q
    cell $((ref / 100)) $((ref % 100))
    keys "$(letter "$ch")"
    k=$((k + 1))
  done
  keys alt+o s
  oops=$(window "^Oops!$")
  focus "$oops"
  keys y
  gone "^Oops!$"
  # Cells with red in them: the grid scaled down to one pixel a cell.
  crossed_cells() {
    convert "$WORK/$1.png" -crop "$((cols * cs))x$((rows * cs))+${left}+${top}" +repage \
      -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" -scale "${cols}x${rows}!" -threshold 0 \
      -format "%[fx:int(mean*w*h+0.5)]" info:
  }
  crosses_shown() { [ "$(crossed_cells "$1")" != 0 ]; }
  grab_until mistakes "the mistakes crossed" 10 crosses_shown mistakes
  crossed=$(crossed_cells mistakes)
  [ "$crossed" = 1 ] || { echo "$crossed cells crossed for one wrong letter"; exit 1; }

  # Corrected: the celebration, then the solved dialog, then Clear.
  focus "$main"
  cell $((first / 100)) $((first % 100))
  keys "$(letter "$(sol $((first / 100)) $((first % 100)))")"
  started=$(date +%s%N)
  keys alt+o s
  celebration_colours() {
    convert "$WORK/$1.png" -crop "${W}x${H}+${gx}+${gy}" +repage -format %c histogram:info: |
      grep -Eq "#(FF00FF|00FFFF|00FF00|800080)"
  }
  grab_until celebration "celebration colours in the grid" 10 celebration_colours celebration
  solved=$(window "^Congratulations!$")
  # About three seconds, although the Saves above left the timer at a second.
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  echo "celebration and dialog after $took ms"
  [ "$took" -lt 8000 ] || { echo "the celebration took $took ms"; exit 1; }
  focus "$solved"
  grab solved-dialog
  # "&Clear" and "&Cancel" share their letter, so the button is clicked.
  before=$(stamp)
  xdotool mousemove --sync --window "$solved" 54 122 click 1
  gone "^Congratulations!$"
  wait_for "Clear to write the puzzle" 10 saved_since "$before"
  settled cleared
  kill $pid
  # Clear wrote the file: the definitions kept, not one letter left in the entries.
  [ "$(definition 1)" = "Not fancy" ] && [ "$(definition 2)" = "Where the music plays" ] ||
    { echo "the definitions were lost"; exit 1; }
  for r in $(seq "$rows"); do
    for c in $(seq "$cols"); do
      [ "$(sol "$c" "$r")" = 219 ] || [ "$(entry "$c" "$r")" = 0 ] || { echo "cell $c,$r was not cleared"; exit 1; }
    done
  done
'
size=$(stat -c %s "$work/puzzles/cat.plx")
[ "$size" = 9783 ] || { echo "puzzle file has $size bytes"; exit 1; }
echo "construct and solve: passed"
