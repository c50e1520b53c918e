#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds everything under AddressSanitizer and
# UndefinedBehaviorSanitizer, checks the formatting and runs every test:
# the suites, clang-tidy and the slow end-to-end, fuzzing and packaging
# checks (CTest label slow).
#
#   scripts/test.sh            # everything, as CI runs it
#   scripts/test.sh --quick    # the inner loop: a Debug build (ccache when
#                              # installed) of the engine suites and
#                              # zelk-batch; engine, batch and layer tests
set -euo pipefail
cd "$(dirname "$0")/.."
quick=0
case ${1:-} in
  "") ;;
  --quick) quick=1 ;;
  *)
    echo "usage: scripts/test.sh [--quick]" >&2
    exit 2
    ;;
esac
scripts/deps.sh
if ((quick)); then
  cmake --preset quick >/dev/null
  cmake --build --preset quick
  ctest --preset quick
  echo "Quick tests passed."
  exit 0
fi
scripts/check-format.sh
cmake --preset asan >/dev/null
cmake --build --preset asan
export ASAN_OPTIONS=detect_leaks=1:abort_on_error=1
export UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1
ctest --test-dir build/asan --output-on-failure -j2
echo "All tests passed."
