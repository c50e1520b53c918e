#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Many writers, one state file: rounds of zelk-batch --state runs, four at
# a time, each adding 1 to X, some killed with SIGKILL at a random moment,
# and now and then the window on the same file, ended with SIGTERM or
# SIGKILL. After every round the file must read, X must lie between the
# runs that finished (status 0) and those plus the ones killed (a killed run
# either kept its 1 or not, never half of it, never twice), and no
# .conflict file may appear (every writer here takes the lock).
#
#   ZELK_STRESS_SECONDS=300 scripts/test-writers.sh   # five minutes
set -euo pipefail
cd "$(dirname "$0")/.."
zelk=${ZELK:-build/asan/app/zelk}
batch=${ZELK_BATCH:-build/asan/batch/zelk-batch}
for b in "$zelk" "$batch"; do [[ -x $b ]] || { echo "no $b: build it first" >&2; exit 1; }; done
seconds=${ZELK_STRESS_SECONDS:-20}
work=$(mktemp -d)
pids=()
cleanup() {
  kill -KILL "${pids[@]}" 2>/dev/null || true
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "writers: $*" >&2; exit 1; }
source scripts/xvfb.sh
start_xvfb
mkdir -m 700 "$work/runtime"
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config HOME=$work
export XDG_RUNTIME_DIR=$work/runtime ASAN_OPTIONS=detect_leaks=0
state=$work/state/zelk/state.json
mkdir -p "$(dirname "$state")"

# X as kept, read from a copy so that reading writes nothing.
x_kept() {
  cp "$state" "$work/copy.json"
  "$batch" --state "$work/copy.json" --display ' ' </dev/null | tr -d ' '
}

finished=0 killed=0 busy=0 rounds=0 windows=0
end=$((SECONDS + seconds))
while ((SECONDS < end)); do
  rounds=$((rounds + 1))
  window=""
  if ((rounds % 5 == 0)); then
    "$zelk" >"$work/window.log" 2>&1 &
    window=$!
    pids+=("$window")
    windows=$((windows + 1))
    sleep "0.$((RANDOM % 10))"
  fi
  runs=()
  for _ in 1 2 3 4; do
    "$batch" --state "$state" --display 1 + </dev/null >/dev/null 2>>"$work/batch.err" &
    runs+=($!)
  done
  sleep "0.0$((RANDOM % 10))"
  victim=${runs[$((RANDOM % 4))]}
  kill -KILL "$victim" 2>/dev/null || true
  for run in "${runs[@]}"; do
    status=0
    wait "$run" 2>/dev/null || status=$?
    case $status in
      0) finished=$((finished + 1)) ;;
      137) killed=$((killed + 1)) ;;
      3) busy=$((busy + 1)) ;;
      *) fail "a zelk-batch run ended with $status: $(tail -n 3 "$work/batch.err")" ;;
    esac
  done
  if [[ -n $window ]]; then
    if ((RANDOM % 2)); then kill -TERM "$window"; else kill -KILL "$window"; fi
    wait "$window" 2>/dev/null || true
  fi
  [[ -e $state ]] || continue
  x=$(x_kept) || fail "round $rounds: the state file does not read: $(cat "$state")"
  x=${x%.00}
  ((finished <= x && x <= finished + killed)) ||
    fail "round $rounds: X is $x after $finished finished and $killed killed runs"
  conflicts=$(find "$(dirname "$state")" -name '*.conflict*' | wc -l)
  ((conflicts == 0)) || fail "round $rounds: a .conflict file appeared with every writer locking"
done
echo "writers: $rounds rounds in ${seconds} s, $windows windows; $finished runs finished," \
  "$killed killed, $busy found the file busy; X = $(x_kept), the file read every time"
