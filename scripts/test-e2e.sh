#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end: the real zelk on a private Xvfb display, keys typed with real
# X events, the tape copied with the accelerator and read back from the
# clipboard, and a screenshot taken.
set -euo pipefail
cd "$(dirname "$0")/.."
zelk=${ZELK:-build/asan/app/zelk}
[[ -x $zelk ]] || { echo "no $zelk: build it first" >&2; exit 1; }
work=$(mktemp -d)
cleanup() {
  kill "${zpid:-}" 2>/dev/null || true
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
source scripts/xvfb.sh
start_xvfb
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config HOME=$work
export ASAN_OPTIONS=detect_leaks=0
"$zelk" --fresh >"$work/zelk.log" 2>&1 &
zpid=$!
wid=""
for _ in $(seq 1 200); do
  wid=$(xdotool search --onlyvisible --pid "$zpid" 2>/dev/null | head -n 1) || true
  [[ -n $wid ]] && break
  sleep 0.1
done
[[ -n $wid ]] || { echo "zelk showed no window" >&2; cat "$work/zelk.log" >&2; exit 1; }
sleep 0.5
xdotool windowfocus --sync "$wid"
# The Edit menu opened and closed with Escape between the keys: the keys
# after it must still reach the keypad.
xdotool key --delay 60 2 alt+e Escape Return 3 plus
# Tab to the tape, select it all, copy it with Ctrl+Insert.
xdotool key --delay 60 Tab ctrl+a ctrl+Insert
sleep 0.3
tape=$(xclip -o -selection clipboard)
mkdir -p build
import -display "$DISPLAY" -window "$wid" build/e2e-screenshot.png
lines=$(tr -d '\r' <<<"$tape" | sed 's/^ *//' | paste -sd ' ')
expected="0.00 2 3 5.00"
if [[ $lines != "$expected" ]]; then
  echo "tape from the clipboard: '$lines', expected '$expected'" >&2
  exit 1
fi
echo "end to end: typed 2, opened and closed the Edit menu, Enter 3 +, copied tape '$lines'; screenshot build/e2e-screenshot.png"
