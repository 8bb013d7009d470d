#!/usr/bin/env bash
# Run by hand, not by ctest (it takes a minute): plxwdemo under valgrind under
# Xvfb, started with a puzzle that is deleted after start-up has read it and
# before the grid's first paint reads it again, as the program that started
# us might. The slow start under valgrind leaves ample time for that. Then
# the installer under valgrind to its first paint.
# Arguments: plxwdemo, the puzzle generator, setupplx, a work folder.
set -euo pipefail
. "$(dirname "$(realpath "$0")")/xvfb_helpers.sh"
if [ "${1:-}" != "--inside-xvfb" ]; then
  need Xvfb xdotool import valgrind
  work=$4
  rm -rf "$work"
  mkdir -p "$work"
  cp "$1" "$work/plxwdemo"
  "$2" "$work/gone.plx"
  in_xvfb 1024x768x24 "$0" --inside-xvfb "$work/plxwdemo" "$(realpath "$3")" "$work"
  exit
fi
program=$2 setup=$3 work=$4
# The screenshots go to the work folder.
WORK=$work
vg=(valgrind --error-exitcode=99 --num-callers=30 --leak-check=full)

# The id of the first visible window of that exact title, within a minute.
wait_for_window() {
  local id
  for _ in $(seq 120); do
    id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -1 || true)
    [ -n "$id" ] && { echo "$id"; return 0; }
    sleep 0.5
  done
  return 1
}

cd "$work"
env -u QT_QPA_PLATFORM "${vg[@]}" --log-file="$work/plxwdemo.valgrind.%p" "$program" "$work/gone.plx" \
  >"$work/plxwdemo.log" 2>&1 &
pid=$!
# FormCreate writes ActivePlx once it has read the puzzle; the first paint comes later.
for _ in $(seq 600); do
  grep -qs ActivePlx "$work/plxwdemo.INI" && break
  sleep 0.05
done
rm -f "$work/gone.plx"
echo "puzzle deleted after start-up read it"
box=$(wait_for_window Plxwdemo) || { echo "no error box"; kill "$pid"; exit 1; }
settled box
focus "$box"
xdotool key Return
settled after
kill -0 "$pid" || { echo "plxwdemo ended after the box"; cat "$work/plxwdemo.log"; exit 1; }
main=$(xdotool search --onlyvisible --name '^Palimphrase Demo$' | head -1)
xdotool windowactivate --sync "$main" 2>/dev/null || xdotool windowfocus --sync "$main"
xdotool key alt+F4
status=0
wait "$pid" || status=$?
echo "plxwdemo exit status $status"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost" "$work"/plxwdemo.valgrind.* || true

# The installer: to its first paint, then Cancel.
mkdir -p "$work/dist" "$work/home"
env -u QT_QPA_PLATFORM HOME="$work/home" "${vg[@]}" --log-file="$work/setupplx.valgrind.%p" "$setup" \
  >"$work/setupplx.log" 2>&1 &
spid=$!
win=$(wait_for_window 'Palimphrase Demo Setup') || { echo "no installer window"; kill "$spid"; exit 1; }
settled setup
focus "$win"
xdotool key alt+c
status=0
wait "$spid" || status=$?
echo "setupplx exit status $status"
grep -E "ERROR SUMMARY|definitely lost|indirectly lost|possibly lost" "$work"/setupplx.valgrind.* || true
