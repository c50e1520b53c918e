#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Start-up of zelk against a bare Qt 6 window built in the same tree: time
# from launch to the first visible window, and resident memory once shown,
# alternating the programs over several rounds under Xvfb; medians. zelk
# runs twice a round: in the C locale and in German (its translation and
# the toolkit's loaded; through env, which costs it about a millisecond).
# Usage: bench/startup.sh [BUILD_DIR] [ROUNDS]
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/release}
rounds=${2:-15}
zelk=$build/app/zelk
bare=$build/bench/startup/zelk_bare_window
for p in "$zelk" "$bare"; do [[ -x $p ]] || { echo "missing $p (build $build first)" >&2; exit 1; }; done
work=$(mktemp -d)
source scripts/xvfb.sh
trap 'stop_xvfb; rm -rf "$work"' EXIT
start_xvfb
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config

# Prints "milliseconds kib" for one start of the program. The display's
# socket can refuse a connection while the poll below opens many; a start
# that could not reach the display is tried again, up to three times.
measure() {
  local tries
  for tries in 1 2 3; do
    measure_once "$@" && return 0
    grep -q "could not connect to display" "$work/last" || break
  done
  cat "$work/last" >&2
  exit 1
}

measure_once() {
  local start end pid wid=""
  start=$(date +%s%N)
  "$@" >/dev/null 2>"$work/last" &
  pid=$!
  # A short pause between looks keeps the poll from taking the processor
  # the program needs to start.
  while [[ -z $wid ]]; do
    sleep 0.005
    if ! kill -0 "$pid" 2>/dev/null || (($(date +%s%N) - start > 20000000000)); then
      wait "$pid" 2>/dev/null
      echo "$* showed no window (exit status $?)" >>"$work/last"
      return 1
    fi
    wid=$(xdotool search --onlyvisible --pid "$pid" 2>/dev/null | head -n 1) || true
  done
  end=$(date +%s%N)
  sleep 0.3
  local rss
  rss=$(awk '/^VmRSS/ {print $2}' "/proc/$pid/status")
  kill "$pid"
  wait "$pid" 2>/dev/null || true
  echo "$(((end - start) / 1000000)) $rss"
}

median() { sort -n | awk '{a[NR]=$1} END {print (NR % 2) ? a[(NR+1)/2] : (a[NR/2] + a[NR/2+1]) / 2}'; }

: >"$work/zelk"; : >"$work/zelk_de"; : >"$work/bare"
measure "$zelk" --fresh >/dev/null; measure "$bare" >/dev/null  # warm the caches
for _ in $(seq 1 "$rounds"); do
  measure "$zelk" --fresh >>"$work/zelk"
  measure env LANGUAGE=de LANG=de_DE.UTF-8 "$zelk" --fresh >>"$work/zelk_de"
  measure "$bare" >>"$work/bare"
done
column() { cut -d' ' -f"$2" "$work/$1" | median; }
bt=$(column bare 1); bm=$(column bare 2)
printf '%-16s %14s %14s\n' program "first window" "resident"
for run in zelk zelk_de bare; do
  printf '%-16s %11s ms %11s KiB\n' "$run" "$(column "$run" 1)" "$(column "$run" 2)"
done
for run in zelk zelk_de; do
  awk -v name="$run" -v zt="$(column "$run" 1)" -v bt="$bt" -v zm="$(column "$run" 2)" -v bm="$bm" \
    'BEGIN { printf "%s / bare: time %.2f (goal <= 1.1), memory %.2f (goal <= 1.1)\n", name, zt / bt, zm / bm }'
done
