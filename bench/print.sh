#!/usr/bin/env bash
# Times the whole five-style print job of a 31-clue puzzle to PDF against a bare
# QPdfWriter writing the same pages and calls; prints both and the ratio.
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PLX_BENCH_BUILD_DIR:-$here/build-bench}
"$here/scripts/install-deps.sh"
cmake -S "$here/bench" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=${PLX_BENCH_BUILD_TYPE:-RelWithDebInfo} >/dev/null
cmake --build "$build" --target bench_print
export QT_QPA_PLATFORM=offscreen
runtime=$(mktemp -d)
trap 'rm -rf "$runtime"' EXIT
chmod 700 "$runtime"
export XDG_RUNTIME_DIR=$runtime
"$build/bench_print" "$@"
