#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# Installs what is missing, builds Zelk and starts the calculator window.
# Without a display, the calculator runs as zelk-batch reading keys from
# standard input.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/deps.sh
cmake --preset release >/dev/null
cmake --build --preset release
if [[ -x build/release/app/zelk ]] && [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
  exec build/release/app/zelk "$@"
fi
echo "No display here: starting zelk-batch, which reads keys from standard input (try: 2 3 +, then Ctrl+D)." >&2
exec build/release/batch/zelk-batch "$@"
