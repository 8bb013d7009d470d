#!/usr/bin/env bash
# Installs what is missing, builds plxwdemo and starts it (arguments go to the program).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target plxwdemo dist
# Like an installed program, it starts in a puzzles folder, so that Puzzle > Solve
# lists the sample puzzles at once. The first run fills the folder from the
# distribution; later runs keep what the user made of it.
puzzles="$here/build/puzzles"
if [ ! -d "$puzzles" ]; then
  mkdir -p "$puzzles"
  cp "$here/build/dist/palimpx.bys" "$here/build/dist/"*.PLX "$puzzles/"
fi
# A puzzle named on the command line stays relative to where run.sh was started.
args=()
for a in "$@"; do
  case $a in -*) args+=("$a") ;; *) args+=("$(realpath -m -- "$a")") ;; esac
done
cd "$puzzles"
exec "$here/build/src/app/plxwdemo" "${args[@]}"
