#!/usr/bin/env bash
# Times plxwdemo, opening a built puzzle, from process start to its exit at the first grid
# paint, against a minimal Qt Widgets program built the same way: PLX_BENCH_RUNS (default 20)
# alternating runs of each under one Xvfb; prints both medians and the ratio ours / minimal.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PLX_BENCH_BUILD_DIR:-$here/build-bench}
runs=${PLX_BENCH_RUNS:-20}
case $runs in '' | *[!0-9]* | 0) echo "PLX_BENCH_RUNS must be a positive whole number" >&2; exit 2 ;; esac

if [ "${1:-}" != "--inside-xvfb" ]; then
  "$here/scripts/install-deps.sh"
  cmake -S "$here/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${PLX_BENCH_BUILD_TYPE:-RelWithDebInfo} >/dev/null
  cmake --build "$build" --target plxwdemo bench_minimal bench_make_puzzle
  export PLX_BENCH_BUILD_DIR=$build PLX_BENCH_RUNS=$runs
  exec xvfb-run -a -s "-screen 0 1024x768x24" "$0" --inside-xvfb
fi

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir -m 700 "$work/runtime"
export XDG_RUNTIME_DIR=$work/runtime PLXWDEMO_QUIT_AFTER_FIRST_PAINT=1
unset QT_QPA_PLATFORM
ours=$build/palimphrase/src/app/plxwdemo
minimal=$build/bench_minimal
"$build/bench_make_puzzle" "$work/bench.plx"

# Milliseconds from start to exit of one run; a run that does not end by itself fails.
time_run() {
  local start end rc=0
  start=$(date +%s%N)
  timeout 20 "$@" >/dev/null 2>&1 || rc=$?
  end=$(date +%s%N)
  if [ "$rc" -ne 0 ]; then
    echo "$1 did not exit by itself at its first paint (exit status $rc)" >&2
    exit 1
  fi
  echo $(((end - start) / 1000))
}

median_ms() {
  sort -n | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "%.1f", m / 1000 }'
}

# One untimed run of each fills the caches both rely on (fontconfig, the loader).
time_run "$ours" "$work/bench.plx" >/dev/null
time_run "$minimal" >/dev/null
: >"$work/ours"
: >"$work/minimal"
for _ in $(seq "$runs"); do
  time_run "$ours" "$work/bench.plx" >>"$work/ours"
  time_run "$minimal" >>"$work/minimal"
done
ours_ms=$(median_ms <"$work/ours")
minimal_ms=$(median_ms <"$work/minimal")
ratio=$(awk -v a="$ours_ms" -v b="$minimal_ms" 'BEGIN { printf "%.2f", a / b }')
echo "runs:             $runs of each, alternating"
echo "plxwdemo median:  $ours_ms ms"
echo "minimal median:   $minimal_ms ms"
echo "ratio:            $ratio (goal: 1.30 or less)"
