#!/usr/bin/env bash
# End to end under Xvfb: the real program opens a built puzzle for construction,
# two definitions are written in the clue writer and saved; the grid is then
# filled on disk (one letter wrong), solved, scored with its red crosses shown,
# filled right, solved and scored again, celebrated, and cleared from the solved
# dialog. The file on disk ends with the definitions and an empty grid.
# Usage: clues_score_clear.sh PLXWDEMO MAKE_PUZZLE PUZZLE_TOOL [SHOT_DIR]
set -euo pipefail
program=$1 make_puzzle=$2 tool=$(realpath "$3")
shots=${4:-}
for t in xvfb-run xdotool import; do
  command -v "$t" >/dev/null || { echo "SKIP: $t is missing (scripts/install-deps.sh installs it)"; exit 77; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its settings beside itself, so it runs from a copy.
cp "$program" "$work/plxwdemo"
mkdir "$work/puzzles"
"$make_puzzle" "$work/puzzles/plain.plx"
# The celebration's sound is asked for: with no audio device it stays silent.
printf '[PalimpxWin]\r\nSoundCard=1\r\n' > "$work/plxwdemo.INI"
export WORK="$work" SHOTS="$shots" TOOL="$tool" XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"

# Display numbers from 160 on, away from where the other Xvfb tests look.
xvfb-run -a -n 160 -s "-screen 0 1024x768x24" bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  cd "$WORK/puzzles"
  puzzle="$WORK/puzzles/plain.plx"
  "$WORK/plxwdemo" "$puzzle" > "$WORK/program.log" 2>&1 & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT

  gone() {
    for _ in $(seq 100); do
      xdotool search --onlyvisible --name "$1" >/dev/null 2>&1 || return 0
      sleep 0.1
    done
    echo "window \"$1\" is still there" >&2; exit 1
  }
  # In place of the shared focus: no activation, and a longer settle.
  focus() { xdotool windowfocus --sync "$1"; sleep 0.3; }
  solve() {
    focus "$main"
    keys alt+p s
    focus "$(window "Solve puzzle")"
    keys ctrl+a; type_text "$puzzle"; keys Return
    gone "Solve puzzle"
    focus "$main"; sleep 0.5
  }

  main=$(window "Palimphrase - plain.plx")
  focus "$main"; sleep 0.5
  grab constructing
  read -r _ x y < <("$TOOL" layout "$WORK/constructing.png" | grep ^autoclue)

  # The clue writer: clue A, Enter, clue B, then Done.
  xdotool mousemove "$x" "$y" click 1
  writer=$(window "^Autoclue$")
  focus "$writer"
  type_text "Not fancy"; keys Return
  type_text "Where the music plays"
  grab clue-writer
  keys Escape
  gone "^Autoclue$"
  focus "$main"
  keys ctrl+s; sleep 1.5

  # One wrong letter: scored, the mistakes shown.
  "$TOOL" wrong "$puzzle"
  solve
  keys alt+o s
  focus "$(window "^Oops!$")"
  keys y
  gone "^Oops!$"
  focus "$main"; sleep 0.5
  grab mistakes
  "$TOOL" layout "$WORK/mistakes.png" | grep -qx "crossed 1" || { echo "not one red cross"; exit 1; }

  # All right: the celebration, then the solved dialog, then Clear.
  "$TOOL" fill "$puzzle"
  solve
  started=$(date +%s%N)
  keys alt+o s
  sleep 1.5
  grab celebration
  solved=$(window "^Congratulations!$")
  # About three seconds, although the Save above left the timer at a second.
  took=$(( ($(date +%s%N) - started) / 1000000 ))
  echo "celebration and dialog after $took ms"
  [ "$took" -lt 8000 ] || { echo "the celebration took $took ms"; exit 1; }
  focus "$solved"
  grab solved-dialog
  # "&Clear" and "&Cancel" share their letter, so the button is clicked.
  xdotool mousemove --window "$solved" 54 122 click 1
  gone "^Congratulations!$"
  sleep 0.5
  grab cleared
  kill $pid
'
info=$("$tool" show "$work/puzzles/plain.plx")
echo "$info"
grep -qx 'size 9783' <<<"$info" || { echo "the puzzle file is not one record"; exit 1; }
grep -qx 'definition 1: Not fancy' <<<"$info" || { echo "definition 1 missing"; exit 1; }
grep -qx 'definition 2: Where the music plays' <<<"$info" || { echo "definition 2 missing"; exit 1; }
grep -qx 'letters 0' <<<"$info" || { echo "the grid was not cleared"; exit 1; }
# The celebration drew letters in its colours over the grid.
colours=$(convert "$work/celebration.png" -format %c histogram:info:)
grep -Eq '#(FF00FF|00FFFF|00FF00|800080)' <<<"$colours" || { echo "no celebration colours on screen"; exit 1; }
echo "clue writer, score and clear: passed"
