#!/usr/bin/env bash
# End to end under Xvfb, keys only: Construct > New from a Quotation..., a search
# for Blake's Tyger, Make Puzzle; the new-puzzle dialog comes filled with the
# quotation and the top proposal, and the chain runs: the autofill, the drafted
# definitions and the health check. The puzzle is saved, printed to PDF and
# exported as a web page; the saved file passes the health check, and the
# printout and the page hold its definitions.
# Usage: make_from_quotation.sh PLXWDEMO CHECK_HEALTH [SHOT_DIR]
set -euo pipefail
program=$1
check=$2
shots=${3:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert pdfinfo pdftotext

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# The program keeps its settings beside itself and finds its collection and
# its printing module there too, so it runs from a copy with both.
cp "$program" "$work/plxwdemo"
cp "$(dirname "$program")/quotations.txt" "$(dirname "$program")/plxprint.so" "$work/"
mkdir "$work/puzzles"
printf '[PalimpxWin]\r\nPrintOptions=11111\r\nName=Ann Setter\r\n' >"$work/plxwdemo.INI"
export WORK="$work" SHOTS="$shots" PUZZLE="$work/puzzles/TYGER.PLX"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  XVFB_KEY_DELAY=80
  cd "$WORK/puzzles"
  start_program

  main=$(window "Palimphrase Demo")
  focus "$main"

  # The collection, searched by keys: the search box has the focus.
  keys alt+p c t
  chooser=$(window_focused "New from a Quotation")
  type_text "tyger"
  settled chooser
  # Make Puzzle (Alt+M) waits for the verdict if it is not in yet.
  keys alt+m
  gone "New from a Quotation"

  # New as always: the file, then the dialog already holding the choice.
  window_focused "Construct new puzzle" >/dev/null
  type_text "$PUZZLE"; keys Return
  window_focused "Enter Text and Acrostic" >/dev/null
  settled new-puzzle-dialog
  keys Return
  window "Palimphrase - TYGER.PLX" >/dev/null
  focus "$main"

  # The chain makes the puzzle whole as soon as the first fill is on screen:
  # the saved file then holds the drafted definitions. The search for a
  # commoner fill may still be going on; Alt+C (Cancel) ends it and keeps the
  # puzzle as it is, so that what is printed and exported is what was saved.
  made() { save; [ -n "$(definition 1)$(definition 2)" ]; }
  wait_for "Make Puzzle to fill and define the puzzle" 120 made
  keys alt+c
  settled made
  save

  # Printed to PDF: Printer Setup takes the PDF printer, the last of its list.
  keys alt+p r
  setup=$(window "Printer Setup")
  focus "$setup"
  keys End Return
  gone "Printer Setup"
  focus "$main"
  keys ctrl+p
  dlg=$(window "Print Puzzle")
  focus "$dlg"
  keys Return
  # The documents are named after the puzzle, as it is titled.
  printed() { for f in "$WORK"/puzzles/*manuscript.pdf; do pdfinfo "$f" >/dev/null 2>&1 && return 0; done; return 1; }
  wait_for "the manuscript PDF to be written" 20 printed
  focus "$main"

  # Exported as a web page: Puzzle > Export..., the name typed with .html.
  keys alt+p e
  window_focused "Export puzzle" >/dev/null
  keys ctrl+a
  type_text "$WORK/puzzles/tyger.html"; keys Return
  exported() { [ -s "$WORK/puzzles/tyger.html" ]; }
  wait_for "the web page to be written" 10 exported
  settled exported
  kill $pid
'
fail() { echo "FAIL: $*"; exit 1; }
[ -z "$shots" ] || cp "$work"/*.png "$shots/"

# Every letter has its answer; at most one clue in ten may still lack a
# definition, and the health check finds nothing else.
findings=$("$check" "$PUZZLE")
echo "$findings"
if grep -v "has no definition" <<<"$findings" | grep -q .; then fail "the saved puzzle fails the health check"; fi
undefined=$(grep -c "has no definition" <<<"$findings" || true)
clues=0 defined=0
while :; do
  clues=$((clues + 1))
  [ "$("$PLX_RECORD_FIELD" "$PUZZLE" answerMap $((clues + 100)))" != 0 ] || break
  [ -z "$("$PLX_RECORD_FIELD" "$PUZZLE" clueText "$clues")" ] || defined=$((defined + 1))
done
clues=$((clues - 1))
[ "$clues" = 20 ] || fail "the puzzle has $clues clues, not the 20 of WILLIAMBLAKETHETYGER"
[ $((undefined * 10)) -le "$clues" ] || fail "$undefined of $clues clues have no definition"
[ "$defined" = $((clues - undefined)) ] || fail "$defined definitions saved, $((clues - undefined)) expected"

# The printout and the page carry the first definition.
first=$("$PLX_RECORD_FIELD" "$PUZZLE" clueText 1)
[ -n "$first" ] || first=$("$PLX_RECORD_FIELD" "$PUZZLE" clueText 2)
manuscript=$(ls "$work"/puzzles/*manuscript.pdf | head -n1)
[ "$(pdfinfo "$manuscript" | sed -n "s/^Pages: *//p")" -ge 1 ] || fail "the manuscript has no page"
grep -qF -- "$(cut -c1-20 <<<"$first")" <(pdftotext "$manuscript" - | tr "\n" " " | tr -s " ") ||
  fail "the manuscript lacks the definition \"$first\""
grep -qF -- "$(cut -c1-20 <<<"$first" | sed "s/&/\&amp;/g; s/</\&lt;/g; s/>/\&gt;/g")" "$work/puzzles/tyger.html" ||
  fail "the web page lacks the definition \"$first\""
[ -z "$shots" ] || cp "$manuscript" "$work/puzzles/tyger.html" "$shots/"
echo "make from a quotation: passed ($defined of $clues clues defined)"
