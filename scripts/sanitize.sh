#!/usr/bin/env bash
# Builds the tests and the fuzz target with AddressSanitizer and UndefinedBehaviorSanitizer
# (clang), runs the tests, drives the real program with random input under Xvfb for
# PLX_RANDOM_SECONDS (default 60), then fuzzes the puzzle-file loader and the ipuz importer for
# PLX_FUZZ_SECONDS each (default 60).
set -euo pipefail
here=$(cd "$(dirname "$0")/.." && pwd)
build=${PLX_SANITIZE_BUILD_DIR:-$here/build-sanitize}
seconds=${PLX_FUZZ_SECONDS:-60}
case $seconds in '' | *[!0-9]*) echo "PLX_FUZZ_SECONDS must be a whole number of seconds" >&2; exit 2 ;; esac
random_seconds=${PLX_RANDOM_SECONDS:-60}
case $random_seconds in '' | *[!0-9]*) echo "PLX_RANDOM_SECONDS must be a whole number of seconds" >&2; exit 2 ;; esac

"$here/scripts/install-deps.sh" --with-sanitizers

# Any report fails the run. Qt and the libraries under it are not instrumented: the few
# allocations they keep for the life of the process are named in the suppression file, and
# strict string checks stay off because libxkbcommon hands strndup() unterminated buffers.
export ASAN_OPTIONS=halt_on_error=1:detect_leaks=1:detect_stack_use_after_return=1:check_initialization_order=1
export LSAN_OPTIONS=suppressions=$here/scripts/lsan.supp:print_suppressions=0
export UBSAN_OPTIONS=halt_on_error=1:print_stacktrace=1

CC=clang CXX=clang++ cmake -S "$here" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
  -DPLX_SANITIZE=ON -DPLX_FUZZ=ON ${PLX_CMAKE_ARGS:-} >/dev/null
cmake --build "$build"
(cd "$build" && ctest --output-on-failure -j"$(nproc)" ${PLX_CTEST_ARGS:-})

# Clicks, keys, pastes and menu commands against the real program; it works in a temporary folder.
if [ "$random_seconds" -gt 0 ]; then
  echo "random input against plxwdemo for ${random_seconds} s"
  rc=0
  . "$here/tests/e2e/xvfb_helpers.sh"
  in_xvfb 1024x768x24 python3 "$here/tests/e2e/random_input.py" \
    "$build/src/app" "$here/resources" --seconds "$random_seconds" || rc=$?
  [ "$rc" = 0 ] || [ "$rc" = 77 ] || { echo "random input found a fault" >&2; exit 1; }
fi

# The seeds are made afresh; what the fuzzer finds on top of them stays in corpus/.
seeds=$build/fuzz/seeds
corpus=$build/fuzz/corpus
artifacts=$build/fuzz/artifacts
rm -rf "$seeds"
mkdir -p "$corpus" "$artifacts"
"$build/fuzz/fuzz_make_seeds" "$seeds"
echo "fuzzing the puzzle-file loader for ${seconds} s"
if ! "$build/fuzz/fuzz_puzzle_file" -max_total_time="$seconds" -max_len=9900 -timeout=30 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$corpus" "$seeds"; then
  echo "the fuzzer found a fault; the input is in $artifacts" >&2
  exit 1
fi

# The ipuz importer, from sample puzzles exported and a few variants of them.
ipuz_seeds=$build/fuzz/ipuz-seeds
ipuz_corpus=$build/fuzz/ipuz-corpus
rm -rf "$ipuz_seeds"
mkdir -p "$ipuz_corpus"
"$build/fuzz/fuzz_make_ipuz_seeds" "$ipuz_seeds"
echo "fuzzing the ipuz importer for ${seconds} s"
if ! "$build/fuzz/fuzz_ipuz_import" -max_total_time="$seconds" -max_len=16384 -timeout=30 \
    -artifact_prefix="$artifacts/" -print_final_stats=1 "$ipuz_corpus" "$ipuz_seeds"; then
  echo "the fuzzer found a fault in the ipuz importer; the input is in $artifacts" >&2
  exit 1
fi
