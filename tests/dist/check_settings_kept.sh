#!/usr/bin/env bash
# The settings file beside the built program belongs to its user: a build after
# the shipped settings changed keeps it byte for byte, and a build with none
# there puts the shipped one in its place.
# Usage: check_settings_kept.sh BUILD_DIR SOURCE_DIR PROGRAM_DIR
set -euo pipefail
build=$1
source=$2
beside=$3/plxwdemo.ini
shipped=$source/resources/plxwdemo.ini
keep=$(mktemp)
had=0
if [ -e "$beside" ]; then cp -p "$beside" "$keep"; had=1; fi
restore() {
  if [ "$had" = 1 ]; then cp -p "$keep" "$beside"; else rm -f "$beside"; fi
  rm -f "$keep"
}
trap restore EXIT

mine=$(mktemp)
printf '[PalimpxWin]\r\nName=Ada Quill\r\nUserDic="/opt/My Dict/dict"\r\nPageLength=3\r\n' > "$mine"
cp "$mine" "$beside"
for run in 1 2; do
  # A pull that changed the shipped settings: newer than anything built.
  touch "$shipped"
  cmake --build "$build" --target plx_resources >/dev/null
  cmp -s "$mine" "$beside" || { echo "build $run replaced the user's settings file"; exit 1; }
done

rm -f "$beside"
cmake --build "$build" --target plx_resources >/dev/null
cmp -s "$shipped" "$beside" || { echo "no settings file was put beside the program"; exit 1; }
rm -f "$mine"
echo "settings file kept across two builds, supplied when absent"
