#!/usr/bin/env bash
# The desktop entry and AppStream metadata validate, and the Debian package
# builds, holds what it should and its zelk-batch answers.
set -euo pipefail
cd "$(dirname "$0")/.."
desktop-file-validate data/io.github.zelk.Zelk.desktop
appstreamcli validate --no-net data/io.github.zelk.Zelk.metainfo.xml
build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZELK_TESTS=OFF -DZELK_BENCH=OFF >/dev/null
cmake --build "$build"
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zelk_*.deb | head -n 1)
contents=$(dpkg-deb -c "$deb")
for f in usr/bin/zelk-batch usr/share/applications/io.github.zelk.Zelk.desktop \
  usr/share/metainfo/io.github.zelk.Zelk.metainfo.xml usr/share/man/man1/zelk-batch.1 \
  usr/share/icons/hicolor/16x16/apps/io.github.zelk.Zelk.png \
  usr/share/icons/hicolor/256x256/apps/io.github.zelk.Zelk.png; do
  grep -q "$f" <<<"$contents" || { echo "package lacks $f" >&2; exit 1; }
done
# apt resolves its dependencies (simulated: the test leaves the system as it is).
apt-get install -s -qq "./$deb" >/dev/null
root=$(mktemp -d)
trap 'rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root"
answer=$("$root/usr/bin/zelk-batch" --display 6 3 -)
[[ $answer == "3.00" ]] || { echo "packaged zelk-batch answered '$answer'" >&2; exit 1; }
echo "package $deb: valid metadata, contents and a working zelk-batch"
