#!/usr/bin/env bash
# The exported files read by other programs: the ipuz by an independent npm
# parser, the web page in headless chromium. Installs the two npm packages
# into NPM_DIR when they are missing.
# usage: run_checks.sh install|parser|browser PLXWDEMO RESOURCES NPM_DIR WORK_DIR
set -euo pipefail
what=$1 plx=$2 resources=$3 npm=$4 work=$5
here=$(cd "$(dirname "$0")" && pwd)

case $what in
install)
  # xword-parser 1.1.0 depends on a package the registry does not have; 1.0.5 is whole.
  if [ ! -f "$npm/node_modules/@xwordly/xword-parser/package.json" ] || [ ! -f "$npm/node_modules/puppeteer-core/package.json" ]; then
    mkdir -p "$npm"
    npm install --prefix "$npm" --no-audit --no-fund --loglevel=error @xwordly/xword-parser@1.0.5 puppeteer-core@24
  fi
  ;;
parser)
  rm -rf "$work" && mkdir -p "$work"
  pairs=()
  for puzzle in "$resources"/*.PLX; do
    name=$(basename "$puzzle" .PLX)
    "$plx" --export "$work/$name.ipuz" "$puzzle"
    pairs+=("$puzzle" "$work/$name.ipuz")
  done
  node "$here/ipuz_parser_check.cjs" "$npm" "${pairs[@]}"
  ;;
browser)
  rm -rf "$work" && mkdir -p "$work"
  for name in AMADEUS ORIGINS; do
    "$plx" --export "$work/$name.html" "$resources/$name.PLX"
  done
  echo "page: $(stat -c %s "$work/AMADEUS.html") bytes"
  node "$here/hostile_plx.cjs" "$resources/AMADEUS.PLX" "$work/HOSTILE.PLX"
  "$plx" --export "$work/HOSTILE.html" "$work/HOSTILE.PLX"
  node "$here/web_page_check.cjs" "$npm" "$resources/AMADEUS.PLX" "$work/AMADEUS.html" "$work"
  node "$here/web_page_phone_check.cjs" "$npm" "$work" "$resources/AMADEUS.PLX" "$work/AMADEUS.html" \
    "$resources/ORIGINS.PLX" "$work/ORIGINS.html" "$work/HOSTILE.PLX" "$work/HOSTILE.html"
  ;;
*)
  echo "usage: $0 install|parser|browser PLXWDEMO RESOURCES NPM_DIR WORK_DIR" >&2
  exit 2
  ;;
esac
