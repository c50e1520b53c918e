# SPDX-License-Identifier: MIT
# shellcheck shell=bash
# Sourced by every script that needs a display. start_xvfb [SCREEN] starts
# a private Xvfb on a display number the server picks itself (-displayfd,
# so two runs never race for one), waits until the server answers, and
# exports DISPLAY; xvfb_pid is its process, for the caller's cleanup. When
# the server never comes up the script stops with a clear message and the
# server's own words. ZELK_XVFB_WAIT (seconds, 60 by default) bounds the
# wait on a busy machine.
start_xvfb() {
  local screen=${1:-1024x768x24} wait=${ZELK_XVFB_WAIT:-60} log number="" tick
  xvfb_dir=$(mktemp -d)
  log=$xvfb_dir/xvfb.log
  Xvfb -displayfd 3 -screen 0 "$screen" -nolisten tcp -noreset 3>"$xvfb_dir/display" \
    >"$log" 2>&1 &
  xvfb_pid=$!
  # Xvfb writes the number once it accepts connections.
  for ((tick = 0; tick < wait * 10; tick++)); do
    number=$(head -n 1 "$xvfb_dir/display" 2>/dev/null || true)
    [[ -n $number ]] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  if [[ -z $number ]]; then
    echo "xvfb: the X server did not start within ${wait} s:" >&2
    sed 's/^/  /' "$log" >&2
    kill "$xvfb_pid" 2>/dev/null || true
    return 1
  fi
  export DISPLAY=:$number
  for (( ; tick < wait * 10; tick++)); do
    xdpyinfo >/dev/null 2>&1 && return 0
    sleep 0.1
  done
  echo "xvfb: display $DISPLAY started but does not answer after ${wait} s" >&2
  kill "$xvfb_pid" 2>/dev/null || true
  return 1
}

# Ends the server start_xvfb started, and removes its folder.
stop_xvfb() {
  if [[ -n ${xvfb_pid:-} ]]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  [[ -n ${xvfb_dir:-} ]] && rm -rf "$xvfb_dir"
  return 0
}
