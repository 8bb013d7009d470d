#!/usr/bin/env bash
# Start-up of plxwdemo, opening a built puzzle, from process start to its exit at the first grid
# paint, against a minimal Qt Widgets program built the same way (bench/minimal: a maximised
# window with a menu bar painting lettered cells): PLX_BENCH_RUNS (default 15) alternating runs of
# each under one Xvfb. Prints the medians of the time and of the peak memory (the largest resident
# set, reached by the first paint as both end there) and the ratios ours / minimal.
# With --libraries it lists instead the shared objects plxwdemo has mapped by its first paint, and
# fails if QtMultimedia, PulseAudio, QtPrintSupport or the stemming library is among them.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PLX_BENCH_BUILD_DIR:-$here/build-bench}
runs=${PLX_BENCH_RUNS:-15}
case $runs in '' | *[!0-9]* | 0) echo "PLX_BENCH_RUNS must be a positive whole number" >&2; exit 2 ;; esac
mode=ratios
[ "${1:-}" = "--libraries" ] && mode=libraries

if [ "${1:-}" != "--inside-xvfb" ] && [ "${2:-}" != "--inside-xvfb" ]; then
  "$here/scripts/install-deps.sh"
  cmake -S "$here/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${PLX_BENCH_BUILD_TYPE:-RelWithDebInfo} >/dev/null
  cmake --build "$build" --target plxwdemo bench_minimal bench_make_puzzle
  export PLX_BENCH_BUILD_DIR=$build PLX_BENCH_RUNS=$runs
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" "--$mode" --inside-xvfb
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime PLXWDEMO_QUIT_AFTER_FIRST_PAINT=1
unset QT_QPA_PLATFORM
ours=$build/palimphrase/src/app/plxwdemo
minimal=$build/bench_minimal
"$build/bench_make_puzzle" "$work/bench.plx"

if [ "$mode" = libraries ]; then
  # The loader names every object as it maps it; the program ends at its first paint.
  LD_DEBUG=files LD_DEBUG_OUTPUT="$work/ld" "$ours" "$work/bench.plx" >/dev/null 2>&1
  cat "$work"/ld.* | sed -n 's/^[[:space:]]*[0-9]*:[[:space:]]*file=\([^ ]*\) .*/\1/p' | sort -u >"$work/libraries"
  echo "shared objects mapped by the first paint: $(wc -l <"$work/libraries")"
  sed 's/^/  /' "$work/libraries"
  if grep -Ei 'Qt6Multimedia|libpulse|Qt6PrintSupport|libstemmer' "$work/libraries" >"$work/unwanted"; then
    echo "mapped at start but needed only later: $(tr '\n' ' ' <"$work/unwanted")"
    exit 1
  fi
  echo "QtMultimedia, PulseAudio, QtPrintSupport and libstemmer: not mapped"
  exit 0
fi

# One run: "milliseconds peak-kilobytes" from the child's own resource usage.
measure() {
  python3 - "$@" <<'EOF'
import os, sys, time
null = os.open(os.devnull, os.O_WRONLY)
start = time.perf_counter()
pid = os.posix_spawn(sys.argv[1], sys.argv[1:], os.environ,
                     file_actions=[(os.POSIX_SPAWN_DUP2, null, 1), (os.POSIX_SPAWN_DUP2, null, 2)])
_, status, usage = os.wait4(pid, 0)
ms = (time.perf_counter() - start) * 1000
if os.waitstatus_to_exitcode(status) != 0:
    sys.exit("%s did not exit by itself at its first paint (status %d)" % (sys.argv[1], status))
print("%.1f %d" % (ms, usage.ru_maxrss))
EOF
}

median() {
  sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; print m }'
}

# One untimed run of each fills the caches both rely on (fontconfig, the loader).
measure "$ours" "$work/bench.plx" >/dev/null
measure "$minimal" >/dev/null
: >"$work/ours"
: >"$work/minimal"
for _ in $(seq "$runs"); do
  measure "$ours" "$work/bench.plx" >>"$work/ours"
  measure "$minimal" >>"$work/minimal"
done
ours_ms=$(cut -d' ' -f1 "$work/ours" | median)
minimal_ms=$(cut -d' ' -f1 "$work/minimal" | median)
ours_kb=$(cut -d' ' -f2 "$work/ours" | median)
minimal_kb=$(cut -d' ' -f2 "$work/minimal" | median)
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }
echo "runs:                 $runs of each, alternating"
echo "time to first paint:  plxwdemo $ours_ms ms, minimal $minimal_ms ms, ratio $(ratio "$ours_ms" "$minimal_ms") (goal: 1.15 or less)"
echo "peak memory:          plxwdemo $((ours_kb / 1024)).$((ours_kb % 1024 * 10 / 1024)) MB, minimal $((minimal_kb / 1024)).$((minimal_kb % 1024 * 10 / 1024)) MB, ratio $(ratio "$ours_kb" "$minimal_kb") (goal: 1.15 or less)"
