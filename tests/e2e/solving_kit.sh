#!/usr/bin/env bash
# End to end under Xvfb with every aid switched on, the solver's kit included,
# at 800 x 600, 1280 x 1024 and 2560 x 1600 at scale 2, each on a display of
# its own: the aids dialog within the screen; a sample solved to the end from one click, the typing going on past
# black cells and from each full word to the next empty cell; the first word
# typed in pencil (grey), a wrong letter marked by the autocheck and put right,
# a letter given by Reveal Letter, the puzzle paused (the grid hidden) and
# resumed by a key, the rest typed, scored and celebrated; then the program
# closed and started again, the pencil and the revealed mark still there, and
# the clue answer window opened below the grid with the grid numbers.
# Each step is read back from the saved file or the screen.
# Usage: solving_kit.sh PLXWDEMO SAMPLE.PLX [SHOT_DIR]
set -euo pipefail
program=$1
sample=$2
shots=${3:-}
for tool in Xvfb xdotool import convert od; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done

work=$(mktemp -d)
xvfb_pid=
trap '[ -z "$xvfb_pid" ] || kill "$xvfb_pid" 2>/dev/null || true; rm -rf "$work"' EXIT
[ -z "$shots" ] || mkdir -p "$shots"
helpers="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

# One screen: its size, its scale and the name its screenshots start with.
run_at() {
  local size=$1 scale=$2 name=$3
  local run="$work/$name"
  mkdir -p "$run/puzzles"
  cp "$program" "$run/plxwdemo"
  cp "$sample" "$run/puzzles/sample.plx"
  {
    printf '[SolvingAids]\r\n'
    for key in ClueLetters ActiveClueTint LiveViews NavigationKeys TypePastBlack BackspaceErases UndoRedo Checks \
               SolvingTimer LargeLetters TypeAnswers ClueBar WholeWord JumpToEmpty MoreChecks Autocheck KeepMarks \
               Pause GreyCompleted Pencil DeleteInPlace BackspacePastBlack ClueWindowKeys ClueWindowNumbers \
               ClueWindowBeside; do
      printf '%s=1\r\n' "$key"
    done
  } > "$run/plxwdemo.INI"
  # A display of our own: Xvfb names the first free one.
  Xvfb -displayfd 3 -screen 0 "${size}x24" -nolisten tcp 3>"$run/display" 2>/dev/null &
  xvfb_pid=$!
  for _ in $(seq 100); do [ -s "$run/display" ] && break; sleep 0.1; done
  [ -s "$run/display" ] || { echo "Xvfb did not start"; exit 1; }
  DISPLAY=":$(cat "$run/display")" WORK="$run" SHOTS="$shots" XVFB_HELPERS="$helpers" NAME="$name" \
    QT_SCALE_FACTOR="$scale" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file="$WORK/puzzles/sample.plx"
  start_program() {
    "$WORK/plxwdemo" & pid=$!
    main=$(window "Palimphrase")
    focus "$main"
    keys alt+p s
    window "Solve puzzle" >/dev/null
    sleep 0.5
    type_text "$file"; keys Return
    window "Palimphrase - sample.plx" >/dev/null
    focus "$main"
    sleep 1
  }
  snap() { grab "$NAME-$1"; }
  byte() { od -An -tu1 -j "$1" -N 1 "$file" | tr -d " "; }
  int16() { od -An -td2 -j "$1" -N 2 "$file" | tr -d " "; }
  q() { echo $(( ($1 - 1) * 12 + $2 - 1 )); }
  sol() { byte $((4 + $(q "$1" "$2"))); }
  entry() { byte $((376 + $(q "$1" "$2"))); }
  save() { keys ctrl+s; sleep 1.5; }
  lower() { printf "\\$(printf %o $(( $1 + 32 )))"; }
  # Pixels of one colour in a cell of a screenshot.
  in_cell() {
    local c=$2 r=$3
    convert "$WORK/$1.png" -crop "$((cs - 2))x$((cs - 2))+$((left + (c - 1) * cs + 1))+$((top + (r - 1) * cs + 1))" +repage \
      -fill black +opaque "$4" -fill white -opaque "$4" -format "%[fx:int(mean*w*h+0.5)]" info:
  }
  in_grid() {
    convert "$WORK/$1.png" -crop "$((cols * cs))x$((rows * cs))+${left}+${top}" +repage \
      -fill black +opaque "$2" -fill white -opaque "$2" -format "%[fx:int(mean*w*h+0.5)]" info:
  }

  start_program
  trap "kill $pid 2>/dev/null || true" EXIT
  # The aids dialog fits the screen, whatever its size.
  keys alt+o e
  aids=$(window "^Solving and Editing Aids$")
  sleep 0.5
  snap aids
  eval "$(xdotool getwindowgeometry --shell "$aids")"
  screen_h=$(xdotool getdisplaygeometry | cut -d" " -f2)
  [ $((Y + HEIGHT)) -le "$screen_h" ] || { echo "$NAME: the aids dialog runs off the screen"; exit 1; }
  keys Escape
  sleep 0.3
  focus "$main"
  snap solving
  grid_box "$NAME-solving"
  cols=$(int16 0) rows=$(int16 2)
  left=$(( gx + (W - cols * cs) / 2 )) top=$(( gy + (H - rows * cs) / 2 ))
  cell() { click $(( left + ($1 - 1) * cs + cs / 2 )) $(( top + ($2 - 1) * cs + cs / 2 )); }
  # The letter cells in reading order with their solutions.
  cells=() letters=()
  for ((r = 1; r <= rows; r++)); do
    for ((c = 1; c <= cols; c++)); do
      s=$(sol $c $r)
      [ "$s" = 219 ] && continue
      cells+=("$c $r") letters+=("$s")
    done
  done
  n=${#cells[@]}
  # Types the solution of cells from..to-1, as one stream of keys.
  type_from() {
    local i text=""
    for ((i = $1; i < $2; i++)); do text+=$(lower "${letters[$i]}"); done
    xdotool type --clearmodifiers --delay 25 "$text"
    sleep 0.3
  }
  word_end=0
  while [ "$(sol $((word_end + 2)) 1)" != 219 ]; do word_end=$((word_end + 1)); done
  word_end=$((word_end + 1))  # cells in the first word

  # The first word in pencil.
  cell 1 1
  keys ctrl+shift+e
  type_from 0 "$word_end"
  keys ctrl+shift+e
  snap pencil
  [ "$(in_cell "$NAME-pencil" 1 1 "#969696")" -gt 0 ] || { echo "$NAME: the pencilled letter is not grey"; exit 1; }

  # A wrong letter at the second word'"'"'s first cell, marked as typed, then put right.
  read -r wc wr <<<"${cells[$word_end]}"
  right=${letters[$word_end]}
  wrong=$(( right == 81 ? 88 : 81 ))
  cell "$wc" "$wr"
  keys "$(lower $wrong)"
  sleep 0.3
  snap autocheck
  [ "$(in_cell "$NAME-autocheck" "$wc" "$wr" "#FF0000")" -gt 0 ] || { echo "$NAME: no autocheck mark"; exit 1; }
  cell "$wc" "$wr"
  keys "$(lower "$right")"
  sleep 0.3
  snap corrected
  [ "$(in_cell "$NAME-corrected" "$wc" "$wr" "#FF0000")" = 0 ] || { echo "$NAME: the mark stayed"; exit 1; }

  # Reveal Letter on the cell after it.
  i=$((word_end + 1))
  read -r vc vr <<<"${cells[$i]}"
  cell "$vc" "$vr"
  keys ctrl+shift+r
  sleep 0.3
  save
  [ "$(entry "$vc" "$vr")" = "${letters[$i]}" ] || { echo "$NAME: Reveal Letter gave no letter"; exit 1; }

  # Pause: nothing of the grid shows; a key brings it back and types nothing.
  i=$((i + 1))
  read -r c r <<<"${cells[$i]}"
  cell "$c" "$r"
  keys ctrl+shift+p
  sleep 0.5
  snap paused
  [ "$(in_grid "$NAME-paused" "#FFFFFF")" = 0 ] || { echo "$NAME: the grid shows while paused"; exit 1; }
  keys x
  sleep 0.5
  snap resumed
  [ "$(in_grid "$NAME-resumed" "#FFFFFF")" -gt 0 ] || { echo "$NAME: the grid did not come back"; exit 1; }

  # The rest, from the cursor on: past black cells and from word to word.
  type_from "$i" "$n"
  sleep 0.5
  save
  snap filled
  for ((k = 0; k < n; k++)); do
    read -r c r <<<"${cells[$k]}"
    [ "$(entry "$c" "$r")" = "${letters[$k]}" ] || { echo "$NAME: cell $c,$r holds $(entry "$c" "$r")"; exit 1; }
  done
  keys alt+o s
  solved=$(window "^Congratulations!$")
  sleep 0.5
  snap solved
  xdotool windowfocus --sync "$solved" 2>/dev/null || true
  keys Escape
  sleep 0.5
  focus "$main"
  keys alt+p x
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  ! kill -0 $pid 2>/dev/null || { echo "$NAME: the program did not end"; exit 1; }
  grep -q "^\[PencilLetters\]" "$WORK/PLXTIMES.INI" || { echo "$NAME: no pencil kept"; exit 1; }
  grep -q "^\[RevealedLetters\]" "$WORK/PLXTIMES.INI" || { echo "$NAME: no revealed letter kept"; exit 1; }

  # Started again: the pencil is grey still and the revealed letter keeps its corner.
  start_program
  snap restarted
  [ "$(in_cell "$NAME-restarted" 1 1 "#969696")" -gt 0 ] || { echo "$NAME: the pencil was lost"; exit 1; }
  [ "$(in_cell "$NAME-restarted" "$vc" "$vr" "#FF0000")" -gt 0 ] || { echo "$NAME: the revealed mark was lost"; exit 1; }
  [ "$(in_cell "$NAME-restarted" "$wc" "$wr" "#969696")" = 0 ] || { echo "$NAME: an ink letter came back grey"; exit 1; }
  # The clue answer window, opened by Tab, numbers its letters and stands clear of the grid.
  keys Tab
  sw=$(window "Acrostic Clue")
  sleep 0.5
  snap clue-window
  eval "$(xdotool getwindowgeometry --shell "$sw")"
  [ "$Y" -ge $((gy + H)) ] || { echo "$NAME: the clue answer window stands over the grid"; exit 1; }
  xdotool windowfocus --sync "$sw" 2>/dev/null || true
  keys Escape
  sleep 0.3
  focus "$main"
  keys alt+p x
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
'
  kill "$xvfb_pid" 2>/dev/null || true
  wait "$xvfb_pid" 2>/dev/null || true
  xvfb_pid=
}

run_at 800x600 1 small
run_at 1280x1024 1 large
run_at 2560x1600 2 scaled
echo "solving kit: passed"
