#!/usr/bin/env bash
# End to end under Xvfb, keys first: Construct > New with a quotation holding a
# typo, "acrostic", then each clue picked on the strip and its answer typed on the
# keyboard (the program chooses the cells), a letter given back with Backspace and
# typed again; Construct > Edit Quotation corrects the typo, and the saved file
# still holds every answer with its letters. Run once at 1024 x 768 and once at
# 2560 x 1600 with the desktop scaled by 2, where the grid letters must be drawn
# at the screen's resolution, not as doubled pixels.
# Usage: type_answers.sh PLXWDEMO [SHOT_DIR]
set -euo pipefail
program=$1
shots=${2:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export SHOTS="$shots"

# One session: the screen size, the desktop scale, a name for its screenshots.
session() {
  local size=$1 scale=$2 name=$3
  export WORK="$work/$name" SCALE="$scale" NAME="$name" PUZZLE="$work/$name/puzzles/cat.plx"
  mkdir -p "$WORK/puzzles"
  # The program keeps its settings beside itself, so it runs from a copy.
  cp "$program" "$WORK/plxwdemo"
  # Typing answers is an aid, off until the settings turn it on.
  printf '[SolvingAids]\r\nTypeAnswers=1\r\n' > "$WORK/plxwdemo.INI"
  QT_SCALE_FACTOR="$scale" in_xvfb "${size}x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file=$PUZZLE
  start_program
  s=$SCALE

  # The letters of a clue answer as the saved file holds them.
  word() {
    local k=1 w="" ref
    while [ "$(answer $(($1 + 100 * k)))" != 0 ]; do
      ref=$(answer $(($1 + 100 * k)))
      [ "$(use $((ref / 100)) $((ref % 100)))" = $(($1 + 100 * k)) ] || { echo "cell $ref lost its answer" >&2; exit 1; }
      w="$w$(letter "$(sol $((ref / 100)) $((ref % 100)))")"
      k=$((k + 1))
    done
    echo "$w"
  }
  expect_words() {
    for pair in "$@"; do
      [ "$(word "${pair%%=*}")" = "${pair#*=}" ] || { echo "clue ${pair%%=*} reads \"$(word "${pair%%=*}")\", not ${pair#*=}"; exit 1; }
    done
  }

  main=$(window "Palimphrase Demo")
  focus "$main"
  new_puzzle "$file" "THE CAT SAT ON THE MAX" TCS
  window "Palimphrase - cat.plx" >/dev/null
  focus "$main"
  settled "$NAME-new"

  # Screen positions in device pixels: the layout is in units of s pixels.
  grid_box "$NAME-new"
  stripY=$(( gy + H + 6 * s + cs / 2 ))
  stripLeft=$(( (W - 3 * cs) / 2 ))
  clue() { click $(( gx + 3 * s + stripLeft + ($1 - 1) * cs + cs / 2 )) "$stripY"; }
  toolY=$(( gy + H + 3 * s + 2 * (cs + 6 * s) + 3 * s ))
  click $(( gx + 3 * s + W - 109 * s - 105 * s + 50 * s )) $(( toolY + cs + 16 * s ))   # acrostic

  # Each answer typed: the program finds the cells.
  clue 1; keys h e
  clue 2; keys a t
  clue 3; keys a t
  save
  expect_words 1=THE 2=CAT 3=SAT
  # Backspace gives the T back, and it is typed again.
  keys BackSpace
  save
  expect_words 3=SA
  keys t
  grab "$NAME-typed"
  save
  expect_words 1=THE 2=CAT 3=SAT

  # Edit Quotation: the typo MAX corrected, the answers kept.
  keys alt+p c q
  editor=$(window "Edit Quotation and Acrostic")
  focus "$editor"
  grab "$NAME-edit-quotation"
  keys ctrl+End BackSpace
  type_text "T"
  keys Tab Return
  # The dialog closes, and no message takes the keys: Save below reaches the main window.
  gone "Edit Quotation"
  focus "$main"
  save
  expect_words 1=THE 2=CAT 3=SAT
  found=0
  for r in $(seq "$(rows)"); do for c in $(seq "$(columns)"); do
    [ "$(sol "$c" "$r")" = 88 ] && found=1
  done; done
  [ "$found" = 0 ] || { echo "the X is still in the quotation"; exit 1; }
  settled "$NAME-edited"
  '
}

session 1024x768 1 small
session 2560x1600 2 scaled

# A letter cell of the scaled screen, from the grid box: its letter must have
# edges finer than 2 x 2 blocks. Each block of the cell holds one colour when
# the picture was drawn at half resolution and doubled.
export WORK="$work/scaled" PUZZLE="$work/scaled/puzzles/cat.plx"
grid_box scaled-edited
cols=$(columns) rows=$(rows)
left=$(( gx + (W - cols * cs) / 2 )) top=$(( gy + (H - rows * cs) / 2 ))
# Cell (3, 2), the O of ON, free and shown in navy; the crop starts on a
# device pixel pair so that its 2 x 2 blocks are the screen's.
left=$(( left + (left - gx) % 2 ))
top=$(( top + (top - gy) % 2 ))
convert "$WORK/scaled-edited.png" -crop "${cs}x${cs}+$((left + 2 * cs))+$((top + cs))" +repage "$WORK/letter.png"
[ -z "$shots" ] || convert "$WORK/letter.png" -filter point -resize 800% "$shots/scaled-letter-zoomed.png"
navy=$(convert "$WORK/letter.png" -fill black +opaque "#000080" -fill white -opaque "#000080" -format "%[fx:int(mean*w*h+0.5)]" info:)
[ "$navy" -gt 20 ] || { echo "no letter in the scaled cell ($navy navy pixels)"; exit 1; }
# Averaged over 2 x 2 blocks, a doubled picture stays black and white; a fine one has greys.
greys=$(convert "$WORK/letter.png" -fill black +opaque "#000080" -fill white -opaque "#000080" \
  -crop $((cs / 2 * 2))x$((cs / 2 * 2))+0+0 +repage -filter box -resize 50% -colorspace gray \
  -fx "(p>0.1&&p<0.9)?1:0" -format "%[fx:int(mean*w*h+0.5)]" info:)
[ "$greys" -gt 0 ] || { echo "the scaled letter is drawn in doubled pixels"; exit 1; }
echo "typed answers, edited quotation; scaled letter: $navy navy pixels, $greys split blocks"
