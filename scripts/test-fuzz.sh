#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The short fuzz run of the test command: builds every libFuzzer target (the
# fuzz preset, clang with AddressSanitizer and UndefinedBehaviorSanitizer),
# replays each one's seeds from fuzz/corpus/<target>/, then fuzzes them in
# turn, sharing one minute among them. Fails on any finding; the input that
# found it is kept in build/fuzz/findings/<target>/.
#
#   ZELK_FUZZ_SECONDS=1800 scripts/test-fuzz.sh          # 30 minutes in all
#   ZELK_FUZZ_SECONDS=1800 scripts/test-fuzz.sh state    # 30 minutes, one target
set -euo pipefail
cd "$(dirname "$0")/.."
targets=("$@")
[[ ${#targets[@]} -gt 0 ]] || targets=(keys state cash_flows paste date bond batch)
seconds=${ZELK_FUZZ_SECONDS:-60}
each=$(((seconds + ${#targets[@]} - 1) / ${#targets[@]}))
cmake --preset fuzz >/dev/null
cmake --build --preset fuzz --target "${targets[@]/#/zelk_fuzz_}"
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export ASAN_OPTIONS=${ASAN_OPTIONS:-abort_on_error=1}
export UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1}
for target in "${targets[@]}"; do
  # Absolute paths: the batch target works in a folder of its own.
  fuzzer=$PWD/build/fuzz/fuzz/zelk_fuzz_$target
  findings=$PWD/build/fuzz/findings/$target
  seeds=$PWD/fuzz/corpus/$target
  [[ -d $seeds ]] || { echo "no seeds in $seeds" >&2; exit 1; }
  mkdir -p "$findings" "$work/$target"
  # New inputs go to a scratch folder; the checked-in seeds stay as they are.
  if ! nice -n 10 "$fuzzer" -max_total_time="$each" -timeout=60 -rss_limit_mb=2048 \
    -print_final_stats=1 -artifact_prefix="$findings/" "$work/$target" "$seeds" \
    >"$work/$target.log" 2>&1; then
    tail -n 60 "$work/$target.log"
    echo "Fuzzing $target found a fault; the input is in $findings/ (replay: $fuzzer <file>)" >&2
    exit 1
  fi
  runs=$(grep -oE '^stat::number_of_executed_units: *[0-9]+' "$work/$target.log" | grep -oE '[0-9]+$' || echo "?")
  corpus=$(find "$work/$target" "$seeds" -type f | wc -l)
  echo "Fuzzing $target: no finding in ${each} s, $runs runs, $corpus inputs."
done
