#!/usr/bin/env bash
# End to end under Xvfb: the real program opens a 31-clue puzzle, Printer Setup
# chooses the PDF printer, and Print prints all five styles. poppler reads the two
# PDF files back. Usage: print_pdf.sh PLXWDEMO MAKE_PRINT_PUZZLE [OUT_DIR]
set -euo pipefail
program=$1
make_puzzle=$2
out=${3:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import pdfinfo pdftotext

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cp "$program" "$work/plxwdemo"
# The printing module goes where the program looks for it: beside itself.
cp "$(dirname "$program")/plxprint.so" "$work/"
mkdir "$work/puzzles"
"$make_puzzle" "$work/puzzles/QUOTE31.PLX"
printf '[PalimpxWin]\r\nPrintOptions=11111\r\nName=Ann Setter\r\nAdd1=1 Grid Lane\r\nAdd2=Crossley\r\n' >"$work/plxwdemo.INI"
export WORK="$work"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  XVFB_KEY_DELAY=80
  cd "$WORK/puzzles"
  start_program "$WORK/puzzles/QUOTE31.PLX"

  main=$(window "Palimphrase - QUOTE31.PLX")
  focus "$main"
  # Printer Setup: the last printer of the list is the PDF printer.
  keys alt+p r
  setup=$(window "Printer Setup")
  focus "$setup"
  settled printer-setup
  keys End Return
  gone "Printer Setup"
  focus "$main"
  keys ctrl+p
  dlg=$(window "Print Puzzle")
  focus "$dlg"
  settled print-dialog
  keys Return
  # Printing is done when both documents are whole PDF files.
  printed() { pdfinfo "$WORK/puzzles/QUOTE31 - manuscript.pdf" >/dev/null 2>&1 &&
              pdfinfo "$WORK/puzzles/QUOTE31 - puzzle.pdf" >/dev/null 2>&1; }
  wait_for "both PDF files to be written" 20 printed
  settled printed
  kill $pid
'
manuscript="$work/puzzles/QUOTE31 - manuscript.pdf"
landscape="$work/puzzles/QUOTE31 - puzzle.pdf"
for f in "$manuscript" "$landscape"; do
  [ -s "$f" ] || { echo "missing: $(basename "$f")"; ls "$work/puzzles"; exit 1; }
done
if [ -n "$out" ]; then cp "$manuscript" "$landscape" "$work/printer-setup.png" "$work/print-dialog.png" "$work/printed.png" "$out/"; fi

fail() { echo "FAIL: $*"; exit 1; }
info() { pdfinfo "$1" | sed -n "s/^$2: *//p"; }
# The manuscript: three portrait pages; the grid pages and the puzzle page: one
# landscape document.
[ "$(info "$manuscript" Pages)" = 3 ] || fail "manuscript has $(info "$manuscript" Pages) pages"
[ "$(info "$landscape" Pages)" = 6 ] || fail "landscape document has $(info "$landscape" Pages) pages"
read -r mw _ mh _ < <(info "$manuscript" "Page size")
read -r lw _ lh _ < <(info "$landscape" "Page size")
awk -v w="$mw" -v h="$mh" 'BEGIN { exit !(w < h) }' || fail "manuscript is not portrait: $mw x $mh"
awk -v w="$lw" -v h="$lh" 'BEGIN { exit !(w > h) }' || fail "grid pages are not landscape: $lw x $lh"
[ "$mw" = "$lh" ] && [ "$mh" = "$lw" ] || fail "the two documents use different paper"

# Texts in reading order: one page at a time.
page() { pdftotext -layout -f "$2" -l "$2" "$1" - ; }
expect() { grep -qF -- "$3" <(page "$1" "$2") || fail "page $2 of $(basename "$1") lacks \"$3\""; }
# Compared without blanks: pdftotext spaces small labels as it pleases.
in_order() {
  local where="page $2 of $(basename "$1")"
  local rest; rest=$(page "$1" "$2" | tr -d " \n")
  shift 2
  for t in "$@"; do
    t=${t// /}
    case $rest in *"$t"*) rest=${rest#*"$t"} ;; *) fail "$where: \"$t\" missing or out of order" ;; esac
  done
}
in_order "$manuscript" 1 "QUOTE31" "Page 1" "Ann Setter" "1 Grid Lane" "Crossley" "A. Definition of clue A" "T H R F F D Y D T" "1 32 63 94 125 156 187 218 249" "B. Definition of clue B"
in_order "$manuscript" 2 "QUOTE31" "/Ann Setter" "Page 2" "L. Definition of clue L"
in_order "$manuscript" 3 "QUOTE31" "Page 3" "e. Definition of clue e"
for p in 1 2 3 4; do expect "$landscape" $p "QUOTE31"; expect "$landscape" $p "Ann Setter"; done
# Manuscript grid (twice: after the manuscript and on its own), numbered grid, solution grid.
in_order "$landscape" 1 "Page 4" "1 A 2 B 3 C 4 D" "T O B E O R N O T"
in_order "$landscape" 2 "Page 5" "1 A 2 B 3 C 4 D" "T O B E O R N O T"
in_order "$landscape" 3 "Page 6" "1 A 2 B 3 C 4 D"
in_order "$landscape" 4 "Page 7" "T O B E O R N O T"
# The puzzle page over two pages of its own numbering.
in_order "$landscape" 5 "QUOTE31" "/ by Ann Setter" "Page 1" "1 A" "A. Definition of clue A" "1 32 63 94"
in_order "$landscape" 6 "QUOTE31" "/ by Ann Setter" "Page 2" "e. Definition of clue e"
echo "print to PDF: passed"
