#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The short fuzz run of the test command: builds the libFuzzer target (the
# fuzz preset, clang with AddressSanitizer and UndefinedBehaviorSanitizer),
# replays the seed corpus, then fuzzes for a minute. Fails on any finding;
# the input that found it is kept in build/fuzz/findings/.
#
#   ZELK_FUZZ_SECONDS=1800 scripts/test-fuzz.sh   # a longer run
set -euo pipefail
cd "$(dirname "$0")/.."
seconds=${ZELK_FUZZ_SECONDS:-60}
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target zelk_fuzz_keys
fuzzer=build/fuzz/fuzz/zelk_fuzz_keys
findings=build/fuzz/findings
mkdir -p "$findings"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
# New inputs go to a scratch folder; the checked-in seeds stay as they are.
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
if ! nice -n 10 "$fuzzer" -max_total_time="$seconds" -timeout=60 -rss_limit_mb=2048 \
  -print_final_stats=1 -artifact_prefix="$findings/" "$work" fuzz/corpus >"$work/log" 2>&1; then
  tail -n 60 "$work/log"
  echo "Fuzzing found a fault; the input is in $findings/ (replay: $fuzzer <file>)" >&2
  exit 1
fi
grep -E '^stat::number_of_executed_units|^Done' "$work/log" || true
echo "Fuzzing: no finding in ${seconds} s."
