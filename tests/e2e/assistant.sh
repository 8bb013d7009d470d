#!/usr/bin/env bash
# End to end under Xvfb: Construct > New, the acrostic button, Options >
# Construction Assistant (a panel of the main window), Autofill, Save; the saved file passes the health
# check (the definitions are the clue writer's, so only they may be missing).
# Usage: assistant.sh PLXWDEMO PLX_CHECK_HEALTH [SHOT_DIR]
set -euo pipefail
program=$1
check=$2
shots=${3:-}
for tool in xvfb-run xdotool import convert; do
  command -v "$tool" >/dev/null || { echo "SKIP: $tool is missing"; exit 77; }
done
[ -d /usr/share/dict/scowl ] || { echo "SKIP: the scowl word list is not installed"; exit 77; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
export WORK="$work" SHOTS="$shots" XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

xvfb-run -a -n 170 -s "-screen 0 1280x800x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file="$WORK/puzzles/keats.plx"
  "$WORK/plxwdemo" & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT

  main=$(window "Palimphrase Demo")
  focus "$main"
  keys alt+p c n
  window "Construct new puzzle" >/dev/null
  sleep 0.5
  type_text "$file"; keys Return
  window "Enter Text and Acrostic" >/dev/null
  sleep 0.3
  type_text "A thing of beauty is a joy for ever: its loveliness increases; it will never pass into nothingness; but still will keep a bower quiet for us"
  keys Tab
  type_text "KEATSENDYMION"
  keys Return
  # The quotation has no D and no M: a notice names the clues that begin otherwise.
  notice=$(window "^Palimphrase$")
  focus "$notice"
  keys Return
  window "Palimphrase - keats.plx" >/dev/null
  focus "$main"
  sleep 0.5
  grab new

  # The acrostic button, found from the grid box.
  grid_box new
  toolY=$(( gy + H + 3 + 2 * (cs + 6) + 3 ))
  click $(( gx + 3 + W - 109 - 105 + 50 )) $(( toolY + cs + 16 ))

  # The assistant opens in the main window, below the strips; Alt+A is its Autofill.
  keys alt+o a
  sleep 0.5
  keys alt+a
  # The search runs in the background: done when its progress bar has gone.
  for _ in $(seq 40); do
    sleep 0.25
    grab assistant
    [ "$(progress_pixels assistant "${W}x$((800 - toolY))+$gx+$toolY")" -gt 0 ] || break
  done
  focus "$main"
  keys ctrl+s
  sleep 1.5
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
