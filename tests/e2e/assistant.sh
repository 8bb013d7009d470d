#!/usr/bin/env bash
# End to end under Xvfb: Construct > New, the acrostic button, Options >
# Construction Assistant (a panel of the main window), Autofill, Save; the saved file passes the health
# check (the definitions are the clue writer's, so only they may be missing).
# Usage: assistant.sh PLXWDEMO PLX_CHECK_HEALTH [SHOT_DIR]
set -euo pipefail
program=$1
check=$2
shots=${3:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert
[ -d /usr/share/dict/scowl ] || { echo "SKIP: the scowl word list is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
export WORK="$work" SHOTS="$shots" PUZZLE="$work/puzzles/keats.plx"

in_xvfb 1280x800x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file=$PUZZLE
  start_program

  main=$(window "Palimphrase Demo")
  focus "$main"
  # The quotation has no D and no M: a notice names the clues that begin otherwise.
  new_puzzle "$file" "A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness; but still will keep a bower quiet for us" KEATSENDYMION
  notice=$(window "^Palimphrase$")
  focus "$notice"
  keys Return
  window "Palimphrase - keats.plx" >/dev/null
  focus "$main"
  settled new

  # The acrostic button, found from the grid box.
  grid_box new
  toolY=$(( gy + H + 3 + 2 * (cs + 6) + 3 ))
  click $(( gx + 3 + W - 109 - 105 + 50 )) $(( toolY + cs + 16 ))
  settled acrostic

  # The assistant opens in the main window, below the strips; Alt+A is its Autofill.
  keys alt+o a
  grab_until assistant-open "the assistant to open" 10 differs acrostic assistant-open
  keys alt+a
  # The search runs in the background: done when its progress bar has gone.
  for _ in $(seq 40); do
    sleep 0.25
    grab assistant
    [ "$(progress_pixels assistant "${W}x$((800 - toolY))+$gx+$toolY")" -gt 0 ] || break
  done
  focus "$main"
  save
  kill $pid
'
findings=$("$check" "$work/puzzles/keats.plx")
echo "$findings"
if grep -v "has no definition" <<<"$findings" | grep -q .; then
  echo "the saved puzzle fails the health check"; exit 1
fi
grep -q "has no definition" <<<"$findings" || { echo "no clue found in the saved puzzle"; exit 1; }
# The assistant's panel is on screen below the strips.
[ -z "$shots" ] || cp "$work/assistant.png" "$shots/"
echo "assistant autofill: passed"
