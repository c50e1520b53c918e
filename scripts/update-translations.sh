#!/usr/bin/env bash
# Brings the translation template (i18n/zelk.ts) and every translation up to
# date with the texts in the window's code. New texts arrive unfinished in
# each translation; texts gone from the code are dropped.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
lupdate=${LUPDATE:-/usr/lib/qt6/bin/lupdate}
cd "$root"
# The window's texts live in app/ and ui/ (ui/ marks its own with uiText);
# the calculator's display, tape and keypad are not translated.
args=(-silent -no-obsolete -locations none -tr-function-alias translate+=uiText app ui)
"$lupdate" "${args[@]}" -ts i18n/zelk.ts
for ts in i18n/zelk_??.ts; do
  "$lupdate" "${args[@]}" -ts "$ts"
done
