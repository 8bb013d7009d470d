#!/usr/bin/env bash
# Installs what is missing, builds plxwdemo and starts it (arguments go to the program).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
"$here/scripts/install-deps.sh"
cmake -S "$here" -B "$here/build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$here/build" --target plxwdemo
exec "$here/build/src/app/plxwdemo" "$@"
