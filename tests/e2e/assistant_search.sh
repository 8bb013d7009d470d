#!/usr/bin/env bash
# End to end under Xvfb: the window keeps answering while an autofill runs.
# Construct > New with a quotation whose free letters no fill can use up in
# the time allowed, Options > Construction Assistant, Autofill; while it
# searches a click in the grid shows its cursor and the Puzzle menu opens,
# each within 0.2 s; then Cancel. The saved puzzle still has every letter
# free: a cancelled search changed nothing.
# Usage: assistant_search.sh PLXWDEMO PLX_CHECK_HEALTH [SHOT_DIR]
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
export WORK="$work" SHOTS="$shots" PUZZLE="$work/puzzles/jukebox.plx"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  file=$PUZZLE
  start_program

  now() { date +%s%N; }
  ms_since() { echo $(( ($(now) - $1) / 1000000 )); }
  # The colour of one pixel of the screen, as "R,G,B".
  pixel() { import -window root -crop "1x1+$1+$2" -depth 8 txt:- | sed -n "2s/.*(\([0-9]*\),\([0-9]*\),\([0-9]*\).*/\1,\2,\3/p"; }
  # Grabs the screen until pixel X Y is the colour.
  wait_pixel() {
    local got
    for _ in $(seq 40); do
      got=$(pixel "$1" "$2")
      [ "$got" = "$3" ] && return
    done
    echo "pixel $1,$2 never became $3 (last $got)" >&2; exit 1
  }

  main=$(window "Palimphrase Demo")
  focus "$main"
  new_puzzle "$file" "Pack my box with five dozen liquor jugs, jinxed wizards pluck ivy from the big quilt, fix problem quickly with galvanized jets; quick zephyrs blow, vexing daft Jim; jackdaws love my big sphinx of quartz" JUKEBOXQUIZWIZARDS
  window "Palimphrase - jukebox.plx" >/dev/null
  focus "$main"
  settled new
  grid_box new

  keys alt+o a
  grab_until assistant-open "the assistant to open" 10 differs new assistant-open
  keys alt+a
  start=$(now)
  # The panel is the area below the strips, left of the tool buttons.
  top=$((gy + H + 2 * (cs + 6) + 9))
  panel="$((W - 230))x$((768 - top))+$gx+$top"
  # The bar shows once the search has made some progress: soon, but later in
  # a slow (sanitizer) build. Grabs the screen as NAME until it does.
  wait_bar() {
    for _ in $(seq 40); do
      sleep 0.2
      grab "$1"
      [ "$(progress_pixels "$1" "$panel")" -gt 20 ] && return 0
    done
    return 1
  }
  wait_bar searching || { echo "no progress bar while the search runs"; exit 1; }

  # A click in the grid, on its first cell: the cursor shows at once (yellow).
  read -r cx cy <<<"$(convert "$WORK/new.png" -crop "${W}x${H}+$gx+$gy" +repage -fill black +opaque white \
      -fill white -opaque white -format "%@" info: | sed "s/[x+]/ /g" | awk "{print \$3 + 4, \$4 + 4}")"
  cx=$((gx + cx)) cy=$((gy + cy))
  # Timed from the moment the click has been sent.
  point "$cx" "$cy"; xdotool click 1
  t0=$(now)
  wait_pixel "$cx" "$cy" "255,255,0"
  click_ms=$(( ($(now) - t0) / 1000000 ))
  echo "grid click answered in ${click_ms} ms"
  grab clicked

  # The Puzzle menu opens: a window of its own appears.
  windows_before=$(xdotool search --onlyvisible --name "" 2>/dev/null | sort | tr "\n" " ")
  xdotool key --clearmodifiers alt+p
  t0=$(now)
  menu_ms=
  for _ in $(seq 400); do
    if [ "$(xdotool search --onlyvisible --name "" 2>/dev/null | sort | tr "\n" " ")" != "$windows_before" ]; then
      menu_ms=$(( ($(now) - t0) / 1000000 )); break
    fi
  done
  [ -n "$menu_ms" ] || { echo "the Puzzle menu never opened"; exit 1; }
  echo "Puzzle menu opened in ${menu_ms} ms"
  grab menu
  keys Escape Escape
  menu_closed() { [ "$(xdotool search --onlyvisible --name "" 2>/dev/null | sort | tr "\n" " ")" = "$windows_before" ]; }
  wait_for "the Puzzle menu to close" 10 menu_closed

  elapsed=$(ms_since "$start")
  grab still_searching
  if [ "$(progress_pixels still_searching "$panel")" -le 20 ]; then
    # Many cores spend the search'"'"'s counted steps sooner: Cancel stops a new one.
    echo "the search gave up after ${elapsed} ms; Cancel stops a second one"
    keys alt+a
    wait_bar still_searching || { echo "no progress bar in the second search"; exit 1; }
  fi
  keys alt+c
  bar_gone() { [ "$(progress_pixels cancelled "$panel")" -lt 5 ]; }
  grab_until cancelled "the progress bar to go after Cancel" 10 bar_gone
  save
  kill $pid

  [ "$click_ms" -le 200 ] || { echo "a grid click took ${click_ms} ms while the search ran"; exit 1; }
  [ "$menu_ms" -le 200 ] || { echo "the Puzzle menu took ${menu_ms} ms while the search ran"; exit 1; }
'
# Nothing was filled: every letter but the 18 first letters is still free.
findings=$("$check" "$work/puzzles/jukebox.plx")
echo "$findings" | head -1
letters=$(printf %s "Pack my box with five dozen liquor jugs, jinxed wizards pluck ivy from the big quilt, fix problem quickly with galvanized jets; quick zephyrs blow, vexing daft Jim; jackdaws love my big sphinx of quartz" | tr -cd "A-Za-z" | wc -c)
grep -q "^$((letters - 18)) letters left over" <<<"$findings" || { echo "the cancelled search changed the puzzle"; exit 1; }
echo "assistant search: passed"
