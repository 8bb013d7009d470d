#!/usr/bin/env bash
# Checks that the staged distribution (the dist target, built by the Dist.Stage
# fixture) holds exactly the installer's file list (the sample files only when
# resources/ has them) plus setupplx.
# Usage: check_dist.sh BUILD_DIR SOURCE_DIR
set -euo pipefail
build=$1
source=$2
[ -d "$build/dist" ] || { echo "$build/dist is missing: build the dist target first"; exit 1; }
# The names of fileList, in copy order; the program's files end before the byline file.
mapfile -t names < <(sed -n '/fileList = /,/});/p' "$source/src/setup/FileList.h" | grep -v '^ *//' | grep -o '"[^"]*"' | tr -d '"')
programFiles=0
while [ "$programFiles" -lt "${#names[@]}" ] && [ "${names[$programFiles]}" != palimpx.bys ]; do programFiles=$((programFiles + 1)); done
[ "${#names[@]}" -ge 14 ] && [ "$((${#names[@]} - programFiles))" = 6 ] ||
  { echo "read ${#names[@]} names from the installer's file list, $programFiles of the program"; exit 1; }
expected=(setupplx)
for i in "${!names[@]}"; do
  name=${names[$i]}
  if [ "$i" -lt "$programFiles" ] || [ -e "$source/resources/$name" ]; then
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
