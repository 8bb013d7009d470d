#!/usr/bin/env bash
# End to end under Xvfb with every solving aid switched on in the settings file:
# Solve a sample, a wrong letter typed in the grid, Left to step back onto it
# and the right letter typed over it, undone, redone and undone again from the
# keyboard, Left back over the black cell that typing went past, Check Word
# crossing the wrong letter in red; Tab opening clue A in the clue answer
# window, two letters typed there, Tab on to clue B, Esc; both letters undone
# from the main window. Each step is read back from the saved file.
# Usage: solving_aids.sh PLXWDEMO SAMPLE.PLX [SHOT_DIR]
set -euo pipefail
program=$1
sample=$2
shots=${3:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
cp "$sample" "$work/puzzles/sample.plx"
{
  printf '[SolvingAids]\r\n'
  for key in ClueLetters ActiveClueTint LiveViews NavigationKeys TypePastBlack BackspaceErases UndoRedo Checks \
             SolvingTimer LargeLetters; do
    printf '%s=1\r\n' "$key"
  done
} > "$work/plxwdemo.INI"
[ -z "$shots" ] || mkdir -p "$shots"
export WORK="$work" SHOTS="$shots" PUZZLE="$work/puzzles/sample.plx"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file=$PUZZLE
  start_program

  expect() { [ "$(entry "$1" "$2")" = "$3" ] || { echo "$4: cell $1,$2 holds $(entry "$1" "$2"), not $3"; exit 1; }; }

  main=$(window "Palimphrase Demo")
  focus "$main"
  keys alt+p s
  window_focused "Solve puzzle" >/dev/null
  type_text "$file"; keys Return
  window "Palimphrase - sample.plx" >/dev/null
  focus "$main"
  settled solving
  grid_box solving
  cols=$(columns) rows=$(rows)
  left=$(( gx + (W - cols * cs) / 2 )) top=$(( gy + (H - rows * cs) / 2 ))
  cell() { click $(( left + ($1 - 1) * cs + cs / 2 )) $(( top + ($2 - 1) * cs + cs / 2 )); }

  # The second letter of the first word, and a letter that is not its solution.
  c=2 r=1
  [ "$(sol 1 1)" != 219 ] && [ "$(sol 2 1)" != 219 ] || { echo "the sample does not start with a word of two letters"; exit 1; }
  right=$(sol $c $r)
  wrong=$(( right == 81 ? 88 : 81 ))
  cell 1 1
  keys Right
  keys "$(letter $wrong | tr A-Z a-z)"
  keys Left
  keys "$(letter $right | tr A-Z a-z)"
  save; expect $c $r "$right" "the right letter"
  keys ctrl+z; save; expect $c $r "$wrong" "undo"
  keys ctrl+shift+z; save; expect $c $r "$right" "redo"
  keys ctrl+z; save; expect $c $r "$wrong" "undo again"
  # Typing went on past the black cell into the next word; Left steps back over it.
  keys Left
  grab typed
  # Check Word: the cursor'"'"'s word, whose wrong letter is crossed in red.
  keys alt+o w
  x=$(( left + (c - 1) * cs + cs / 2 )) y=$(( top + (r - 1) * cs + cs / 2 ))
  crossed() {
    local red
    red=$(convert "$WORK/$1.png" -crop "$((cs / 2))x$((cs / 2))+$((x - cs / 4))+$((y - cs / 4))" \
          -fill black +opaque "#FF0000" -fill white -opaque "#FF0000" -format "%[fx:mean*w*h]" info:)
    [ "${red%.*}" -gt 0 ]
  }
  grab_until checked "a red cross on the wrong letter" 10 crossed checked

  # Tab: the clue answer window on the clue after the cursor'"'"'s.
  keys Tab
  sw=$(window "Acrostic Clue")
  focus "$sw"
  eval "$(xdotool getwindowgeometry --shell "$sw")"
  title=$(xdotool getwindowname "$sw")
  clue=$(( $(printf %d "'"'"'${title##* }") - 64 ))
  grab clue-window
  # Its first two cells, clicked and typed.
  click $(( X + 8 + cs / 2 )) $(( Y + 8 + 16 + 8 + cs / 2 ))
  keys a b
  shot clue-typed
  keys Tab
  moved_on() { [ "$(xdotool getwindowname "$sw")" != "$title" ]; }
  wait_for "Tab to move the window on from $title" 10 moved_on
  title2=$(xdotool getwindowname "$sw")
  shot clue-next
  keys Escape
  gone "^$title2$"
  focus "$main"
  save
  first=$(answer $((clue + 100))) second=$(answer $((clue + 200)))
  expect $((first / 100)) $((first % 100)) 65 "typed in $title"
  expect $((second / 100)) $((second % 100)) 66 "typed in $title"
  grab after-clue
  keys ctrl+z ctrl+z
  save
  expect $((second / 100)) $((second % 100)) 0 "undo of the clue window"
  [ "$(entry $((first / 100)) $((first % 100)))" != 65 ] || { echo "the first letter of $title was not undone"; exit 1; }
  grab undone
  kill $pid
'
echo "solving aids: passed"
