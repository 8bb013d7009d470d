#!/usr/bin/env bash
# End to end under Xvfb: setupplx installs the staged distribution into a fresh
# home, the installed program starts as its desktop entry says (its Exec in its
# Path), Solve lists the five sample puzzles and opens AMADEUS.PLX, and the
# byline from the installed byline file is read off the screen.
# Usage: install_solve.sh DIST_DIR [SHOT_DIR]
set -euo pipefail
dist=$(cd "$1" && pwd)
shots=${2:-}
export XVFB_HELPERS="$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
. "$XVFB_HELPERS"
need Xvfb xdotool import convert tesseract
for f in setupplx plxwdemo AMADEUS.PLX palimpx.bys; do
  [ -e "$dist/$f" ] || { echo "$dist has no $f: build the dist target first"; exit 1; }
done

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -p "$work/home"
[ -z "$shots" ] || mkdir -p "$shots"
export WORK="$work" SHOTS="$shots" DIST="$dist"

in_xvfb 1024x768x24 bash -euo pipefail -c '
  . "$XVFB_HELPERS"
  xvfb_session
  unset XDG_DATA_HOME
  export HOME="$WORK/home"

  # The installer, started in the distribution folder as its files come from there.
  (cd "$DIST" && exec ./setupplx) & setup=$!
  installer=$(window "Palimphrase Demo Setup")
  focus "$installer"
  shot installer
  keys alt+i
  entry="$HOME/.local/share/applications/Plxwdemo.desktop"
  for _ in $(seq 100); do [ -s "$entry" ] && break; sleep 0.1; done
  [ -s "$entry" ] || { echo "no desktop entry after Install"; exit 1; }
  # Its icon is the installed picture of the program.
  icon=$(sed -n "s/^Icon=//p" "$entry")
  [ "$icon" = "$HOME/PLXWDEMO/plxwdemo-256.png" ] || { echo "desktop entry Icon is $icon"; exit 1; }
  [ "$(identify -format "%m %wx%h" "$icon")" = "PNG 256x256" ] || { echo "the icon is not a 256 x 256 PNG: $(identify "$icon")"; exit 1; }
  if command -v desktop-file-validate >/dev/null; then desktop-file-validate "$entry"; fi
  # The completion box is the only other window of the installer; OK ends it.
  two_windows() { [ "$(xdotool search --onlyvisible --pid "$setup" 2>/dev/null | wc -l)" -ge 2 ]; }
  wait_for "the installer'"'"'s completion box" 10 two_windows
  shot installed
  for id in $(xdotool search --onlyvisible --pid "$setup" 2>/dev/null); do
    [ "$id" = "$installer" ] || { xdotool windowfocus --sync "$id"; keys Return; }
  done
  for _ in $(seq 50); do kill -0 "$setup" 2>/dev/null || break; sleep 0.1; done
  if kill -0 "$setup" 2>/dev/null; then echo "the installer did not end after its completion box"; kill "$setup"; exit 1; fi

  # Start the program the way the desktop does.
  exec_line=$(sed -n "s/^Exec=//p" "$entry")
  path_line=$(sed -n "s/^Path=//p" "$entry")
  program=${exec_line#\"}; program=${program%\"}
  [ "$path_line" = "$HOME/PLXWDEMO/puzzles" ] || { echo "desktop entry Path is $path_line"; exit 1; }
  [ -x "$program" ] || { echo "desktop entry Exec is $exec_line"; exit 1; }
  (cd "$path_line" && exec "$program") & pid=$!
  trap "kill $pid 2>/dev/null || true" EXIT
  main=$(window "Palimphrase Demo")
  focus "$main"

  # Puzzle > Solve opens in the puzzles folder and lists the five samples.
  keys alt+p s
  dialog=$(window "Solve puzzle")
  settled solve-dialog
  # The dialog as it stands on the screen, wherever and however large it is.
  eval "$(xdotool getwindowgeometry --shell "$dialog")"
  convert "$WORK/solve-dialog.png" -crop "${WIDTH}x${HEIGHT}+${X}+${Y}" -resize 200% -colorspace Gray "$WORK/list.png"
  listed=$(tesseract "$WORK/list.png" - --psm 6 2>/dev/null)
  for name in AMADEUS COMICAL GO_FETCH NO_MATCH ORIGINS; do
    grep -q "$name" <<<"$listed" || { echo "Solve does not list $name: $listed"; exit 1; }
  done
  keys ctrl+a; type_text "AMADEUS.PLX"; keys Return
  window "Palimphrase - AMADEUS.PLX" >/dev/null
  settled solving
  # On this screen the byline panel and the tool buttons share the bottom
  # strip of the window, below the clue list.
  convert "$WORK/solving.png" -crop 1024x34+0+686 -resize 300% -colorspace Gray "$WORK/byline.png"
  byline=$(tesseract "$WORK/byline.png" - --psm 11 2>/dev/null)
  grep -q "by William Shakespeare" <<<"$byline" || { echo "no byline on screen, read: $byline"; exit 1; }
  kill $pid
'
echo "install and solve: passed"
