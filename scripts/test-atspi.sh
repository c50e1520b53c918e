#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# End to end with a real accessibility client: the running zelk on a
# private Xvfb display inside a private D-Bus session with the AT-SPI bus,
# read and pressed through python3-pyatspi.
set -euo pipefail
cd "$(dirname "$0")/.."
zelk=${ZELK:-build/asan/app/zelk}
[[ -x $zelk ]] || { echo "no $zelk: build it first" >&2; exit 1; }
zelk=$(realpath "$zelk")
work=$(mktemp -d)
cleanup() {
  stop_xvfb
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
mkdir -p "$work/config" "$work/state" "$work/cache" "$work/runtime"
chmod 700 "$work/runtime"
export HOME=$work XDG_CONFIG_HOME=$work/config XDG_STATE_HOME=$work/state
export XDG_CACHE_HOME=$work/cache XDG_RUNTIME_DIR=$work/runtime
export ASAN_OPTIONS=detect_leaks=0
source scripts/xvfb.sh
start_xvfb

# Inside the session: the accessibility bus, zelk with accessibility on,
# then the client.
dbus-run-session -- bash -c '
  set -euo pipefail
  /usr/libexec/at-spi-bus-launcher --launch-immediately 2>/dev/null &
  bus=$!
  for _ in $(seq 1 50); do
    dbus-send --session --print-reply --dest=org.a11y.Bus /org/a11y/bus \
      org.a11y.Bus.GetAddress >/dev/null 2>&1 && break
    sleep 0.1
  done
  QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1 QT_ACCESSIBILITY=1 "$1" --fresh >"$2/zelk.log" 2>&1 &
  zpid=$!
  status=0
  # The system Python: python3-pyatspi installs for it.
  /usr/bin/python3 scripts/atspi_client.py || status=$?
  kill $zpid $bus 2>/dev/null || true
  wait 2>/dev/null || true
  if ((status)); then cat "$2/zelk.log"; fi
  exit $status
' atspi "$zelk" "$work" 2>"$work/bus.log" || { cat "$work/bus.log" >&2; exit 1; }
