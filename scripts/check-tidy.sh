#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# clang-tidy with the checks in .clang-tidy over the product code (engine/,
# finance/, mathstat/, keys/, ui/, batch/, app/; not tests, benchmarks or
# the fuzzer), read from a build folder's compile database. Any finding
# fails. Takes some minutes on two cores.
#
#   scripts/check-tidy.sh [BUILD_DIR]     # build/asan unless given
set -euo pipefail
cd "$(dirname "$0")/.."
source_dir=$(pwd)
build=${1:-build/asan}
if [[ ! -f $build/compile_commands.json ]]; then
  echo "no $build/compile_commands.json: configure the build first (cmake --preset asan)" >&2
  exit 1
fi
if ! command -v run-clang-tidy-14 >/dev/null; then
  echo "run-clang-tidy-14 not found: scripts/deps.sh installs clang-tidy-14" >&2
  exit 1
fi
rooms="$source_dir/(engine|finance|mathstat|keys|ui|batch|app)/"
log=$(mktemp)
trap 'rm -f "$log"' EXIT
status=0
# GCC's warning options in the database that clang does not know are not
# findings; sources generated into the build folder are not ours to tidy.
nice -n 5 run-clang-tidy-14 -p "$build" -j 2 -quiet -header-filter="^${rooms}.*\\.h\$" \
  -extra-arg=-Wno-unknown-warning-option "^${rooms}.*\\.cpp\$" >"$log" 2>&1 || status=$?
# Shown: the findings, without colours. Left out: the command line of each
# file that had one, and the counts of warnings in headers not ours.
sed -i 's/\x1b\[[0-9;]*m//g' "$log"
grep -vE '^clang-tidy-14 .* -quiet |^[0-9]+ warnings? (and [0-9]+ errors? )?generated\.$' "$log" || true
findings=$(grep -cE '^[^ ].*:[0-9]+:[0-9]+: (warning|error):' "$log" || true)
if ((status != 0 || findings != 0)); then
  echo "clang-tidy: $findings findings (exit status $status)" >&2
  exit 1
fi
echo "clang-tidy: no finding in the product code"
