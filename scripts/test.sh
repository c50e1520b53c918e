#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, checks the formatting and runs every test.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
scripts/check-format.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j2
for extra in scripts/test-*.sh; do
  [[ -e $extra ]] || continue
  echo "== $extra"
  "$extra"
done
echo "All tests passed."
