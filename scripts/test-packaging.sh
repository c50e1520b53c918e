#!/usr/bin/env bash
# SPDX-License-Identifier: MIT
# The desktop entry and AppStream metadata validate without a remark, and
# the Debian package builds, passes lintian without a finding, holds what it
# should and its zelk-batch answers.
set -euo pipefail
cd "$(dirname "$0")/.."

# Runs a checker; any line it prints (even a hint) fails the check.
silent() {
  local out
  out=$("$@" 2>&1) || { printf '%s\n' "$out" >&2; echo "FAILED: $*" >&2; exit 1; }
  if [[ -n $out ]]; then
    printf '%s\n' "$out" >&2
    echo "FAILED: $* has remarks" >&2
    exit 1
  fi
}
# appstreamcli says success in one line; any other line is a remark.
appstream() {
  local out
  out=$(appstreamcli "$@" --pedantic --no-net 2>&1) || true
  if [[ $out != *"Validation was successful." || $(wc -l <<<"$out") -ne 1 ]]; then
    printf '%s\n' "$out" >&2
    echo "FAILED: appstreamcli $1 has remarks" >&2
    exit 1
  fi
}
silent desktop-file-validate data/io.github.zelk.Zelk.desktop
appstream validate data/io.github.zelk.zelk.metainfo.xml

build=build/package
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX=/usr \
  -DZELK_TESTS=OFF -DZELK_BENCH=OFF >/dev/null
nice -n 5 cmake --build "$build"
rm -f "$build"/zelk_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/zelk_*.deb | head -n 1)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
root=$work/root

# Lintian as Debian 12 has it: every error and warning fails, and so does
# any other tag it shows. Its own notes (such as one about running as root)
# go to standard error and are shown only when it fails.
echo "lintian $deb:"
if ! lint=$(lintian --fail-on error,warning "$deb" 2>"$work/lintian-notes"); then
  printf '%s\n' "$lint" >&2
  cat "$work/lintian-notes" >&2
  echo "FAILED: lintian" >&2
  exit 1
fi
if [[ -n $lint ]]; then
  printf '%s\n' "$lint" >&2
  echo "FAILED: lintian has findings" >&2
  exit 1
fi
echo "  no findings"

contents=$(dpkg-deb -c "$deb")
for f in usr/bin/zelk usr/bin/zelk-batch usr/share/applications/io.github.zelk.Zelk.desktop \
  usr/share/metainfo/io.github.zelk.zelk.metainfo.xml usr/share/man/man1/zelk-batch.1.gz \
  usr/share/man/man1/zelk.1.gz usr/share/doc/zelk/copyright usr/share/doc/zelk/changelog.gz \
  usr/share/icons/hicolor/scalable/apps/io.github.zelk.Zelk.svg; do
  grep -q " \./$f\$" <<<"$contents" || { echo "package lacks $f" >&2; exit 1; }
done
for size in 16 32 48 64 128 256; do
  f=usr/share/icons/hicolor/${size}x${size}/apps/io.github.zelk.Zelk.png
  grep -q " \./$f\$" <<<"$contents" || { echo "package lacks $f" >&2; exit 1; }
done
# apt resolves its dependencies (simulated: the test leaves the system as it is).
apt-get install -s -qq "./$deb" >/dev/null

dpkg-deb -x "$deb" "$root"
# The icons are the sizes their folders say.
for size in 16 32 48 64 128 256; do
  got=$(file -b "$root/usr/share/icons/hicolor/${size}x${size}/apps/io.github.zelk.Zelk.png")
  [[ $got == "PNG image data, $size x $size,"* ]] || { echo "icon $size: $got" >&2; exit 1; }
done
# The installed tree as a software centre reads it: metainfo, desktop entry
# and icon found together.
appstream validate-tree "$root"
answer=$("$root/usr/bin/zelk-batch" --display 6 3 -)
[[ $answer == "3.00" ]] || { echo "packaged zelk-batch answered '$answer'" >&2; exit 1; }
echo "package $deb: valid metadata, no lintian finding, contents and a working zelk-batch"
