#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Several zelk processes over one kept state, on a private Xvfb display: a
# second start brings the first window forward and ends, --fresh refuses,
# zelk-batch finds the lock held, a file replaced behind the window is set
# aside, and a killed window does not block the next start. The first window
# also shows that it opens in the middle of the screen.
set -euo pipefail
cd "$(dirname "$0")/.."
zelk=${ZELK:-build/asan/app/zelk}
batch=${ZELK_BATCH:-build/asan/batch/zelk-batch}
for b in "$zelk" "$batch"; do [[ -x $b ]] || { echo "no $b: build it first" >&2; exit 1; }; done
work=$(mktemp -d)
pids=()
cleanup() {
  kill "${pids[@]}" 2>/dev/null || true
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { echo "instances: $*" >&2; exit 1; }
source scripts/xvfb.sh
start_xvfb
mkdir -m 700 "$work/runtime"
export XDG_STATE_HOME=$work/state XDG_CONFIG_HOME=$work/config HOME=$work
export XDG_RUNTIME_DIR=$work/runtime ASAN_OPTIONS=detect_leaks=0
state=$work/state/zelk/state.json

# Waits until process $1 shows a window; prints its id.
window_of() {
  local wid=""
  for _ in $(seq 1 300); do
    wid=$(xdotool search --onlyvisible --pid "$1" 2>/dev/null | head -n 1) || true
    [[ -n $wid ]] && { echo "$wid"; return 0; }
    kill -0 "$1" 2>/dev/null || return 1
    sleep 0.1
  done
  return 1
}
# Waits until the command "$@" succeeds (at most 30 s).
await() { for _ in $(seq 1 300); do "$@" && return 0; sleep 0.1; done; return 1; }
windows() { xdotool search --onlyvisible --name '^Model Zelk$' 2>/dev/null | wc -l; }
# X as kept in the state file (read while no window holds the lock).
x_kept() { "$batch" --state "$state" --display ' ' </dev/null 2>&1 | tr -d ' '; }

"$zelk" >"$work/first.log" 2>&1 &
first=$!
pids+=("$first")
wid=$(window_of "$first") || fail "the first zelk showed no window: $(cat "$work/first.log")"
sleep 0.5
# Without a window manager there is no frame: the window itself is centred.
geometry=$(xwininfo -id "$wid")
field() { sed -n "s/^ *$1: *//p" <<<"$geometry"; }
left=$(field 'Absolute upper-left X') top=$(field 'Absolute upper-left Y')
width=$(field Width) height=$(field Height)
[[ $left == $(((1024 - width) / 2)) && $top == $(((768 - height) / 2)) ]] ||
  fail "a ${width}x$height window at $left,$top on a 1024x768 screen is not centred"
xdotool windowfocus --sync "$wid"
xdotool key --delay 60 2 2 2 Return
await grep -qs '222' "$state" || fail "the window did not keep 222"

# A second start: the first window comes forward, the second ends with 0.
before=$(md5sum <"$state")
status=0
timeout 30 "$zelk" >"$work/second.log" 2>&1 || status=$?
[[ $status == 0 ]] || fail "the second zelk ended with $status: $(cat "$work/second.log")"
[[ $(windows) == 1 ]] || fail "$(windows) windows after a second start"
kill -0 "$first" || fail "the first window ended"

# --fresh while the window runs: nothing reset, one line why, status 1.
status=0
timeout 30 "$zelk" --fresh >"$work/fresh.out" 2>"$work/fresh.err" || status=$?
[[ $status == 1 ]] || fail "zelk --fresh beside a window ended with $status"
[[ $(wc -l <"$work/fresh.err") == 1 ]] || fail "zelk --fresh said: $(cat "$work/fresh.err")"
[[ $(windows) == 1 ]] || fail "$(windows) windows after zelk --fresh"

# zelk-batch cannot take the window's lock: status 3, the file unchanged.
status=0
"$batch" --state "$state" 5 </dev/null >/dev/null 2>"$work/batch.err" || status=$?
[[ $status == 3 ]] || fail "zelk-batch beside the window ended with $status: $(cat "$work/batch.err")"
[[ $(md5sum <"$state") == "$before" ]] || fail "the state changed behind the window"

# A file replaced under the window is kept as .conflict; the window's own
# state (now 5) goes into state.json, written when it quits.
cp "$state" "$work/theirs.json"
sed -i 's/222/333/' "$work/theirs.json"
cp "$work/theirs.json" "$state.new" && mv "$state.new" "$state"
xdotool windowfocus --sync "$wid"
xdotool key --delay 60 5 Return
await test -e "$state.conflict" || fail "no state.json.conflict after the file was replaced"
cmp -s "$work/theirs.json" "$state.conflict" || fail "state.json.conflict is not the other file"
kill -TERM "$first"
await bash -c "! kill -0 $first 2>/dev/null" || fail "the window did not quit on SIGTERM"
[[ $(x_kept) == 5.00 ]] || fail "state.json holds X = $(x_kept), not the window's 5.00"

# A window killed outright leaves its socket; the next start still opens.
"$zelk" >"$work/killed.log" 2>&1 &
killed=$!
pids+=("$killed")
window_of "$killed" >/dev/null || fail "no window to kill: $(cat "$work/killed.log")"
kill -KILL "$killed"
wait "$killed" 2>/dev/null || true
await bash -c "[[ \$(xdotool search --onlyvisible --name '^Model Zelk$' 2>/dev/null | wc -l) == 0 ]]" ||
  fail "the killed window stayed"
[[ -n $(ls "$XDG_RUNTIME_DIR") ]] || fail "the killed window left no socket to test with"
[[ $(x_kept) == 5.00 ]] || fail "the state after the kill holds $(x_kept)"
"$zelk" >"$work/after.log" 2>&1 &
after=$!
pids+=("$after")
window_of "$after" >/dev/null || fail "no window after a killed one: $(cat "$work/after.log")"
kill -TERM "$after"
echo "instances: centred at $left,$top (${width}x$height); one window per state, --fresh refused, zelk-batch locked out (3), conflict set aside, start after kill -9"
