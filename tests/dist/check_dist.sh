#!/usr/bin/env bash
# Stages the distribution and checks that it holds exactly the installer's file
# list (the sample files only when resources/ has them) plus setupplx.
# Usage: check_dist.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
cmake --build "$build" --target dist >/dev/null
# The names between the braces of fileList, in copy order.
mapfile -t names < <(sed -n '/fileList = {/,/};/p' "$source/src/setup/FileList.h" | grep -o '"[^"]*"' | tr -d '"')
programs=$(sed -n 's/.*programFiles = \([0-9]*\);.*/\1/p' "$source/src/setup/FileList.h")
size=$(sed -n 's/.*std::array<const char \*, \([0-9]*\)> fileList.*/\1/p' "$source/src/setup/FileList.h")
[ "${#names[@]}" = "$size" ] || { echo "read ${#names[@]} names from the installer's file list of $size"; exit 1; }
expected=(setupplx)
for i in "${!names[@]}"; do
  name=${names[$i]}
  if [ "$i" -lt "$programs" ] || [ -e "$source/resources/$name" ]; then
    expected+=("$name")
  else
    echo "note: $name is not in resources/ yet"
  fi
done
want=$(printf '%s\n' "${expected[@]}" | sort)
have=$(ls -A "$build/dist" | sort)
if [ "$want" != "$have" ]; then
  echo "dist differs from the installer's list:"; diff <(echo "$want") <(echo "$have") || true; exit 1
fi
[ -x "$build/dist/plxwdemo" ] && [ -x "$build/dist/setupplx" ] || { echo "programs not executable"; exit 1; }
echo "dist holds the ${#expected[@]} files"
