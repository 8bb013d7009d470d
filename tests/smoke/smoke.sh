#!/usr/bin/env bash
# Starts the real plxwdemo under Xvfb with a built puzzle on its command line, waits until its
# grid is on screen, checks a screenshot for it, and that the program is still running.
# Arguments: plxwdemo, the puzzle generator, the screenshot checker, a work folder.
set -euo pipefail
if [ "${1:-}" != "--inside-xvfb" ]; then
  . "$(dirname "$(realpath "$0")")/../e2e/xvfb_helpers.sh"
  need Xvfb import
  work=$4
  rm -rf "$work"
  mkdir -p "$work"
  # A copy of the program, so its settings file lands in the work folder.
  cp "$1" "$work/plxwdemo"
  "$2" "$work/smoke.plx"
  in_xvfb 1024x768x24 "$0" --inside-xvfb "$work/plxwdemo" "$3" "$work"
  exit
fi

program=$2 check=$3 work=$4
env -u QT_QPA_PLATFORM -u PLXWDEMO_QUIT_AFTER_FIRST_PAINT "$program" "$work/smoke.plx" >"$work/program.log" 2>&1 &
pid=$!
stop() { kill "$pid" 2>/dev/null && wait "$pid" 2>/dev/null || true; }
trap stop EXIT

# The grid shows within a second or two; a sanitizer build takes longer.
for _ in $(seq 80); do
  sleep 0.25
  if ! kill -0 "$pid" 2>/dev/null; then
    echo "plxwdemo ended before its grid was on screen; its output:"
    cat "$work/program.log"
    exit 1
  fi
  import -window root "$work/screen.png" 2>/dev/null || continue
  if "$check" "$work/screen.png" >"$work/check.txt"; then
    if ! kill -0 "$pid" 2>/dev/null; then
      echo "plxwdemo ended right after drawing; its output:"
      cat "$work/program.log"
      exit 1
    fi
    cat "$work/check.txt"
    echo "plxwdemo is running with its grid on screen ($work/screen.png)"
    exit 0
  fi
done
echo "no grid on screen after 20 s: $(cat "$work/check.txt" 2>/dev/null)"
echo "screenshot: $work/screen.png; program output:"
cat "$work/program.log"
exit 1
