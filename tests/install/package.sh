#!/usr/bin/env bash
# Builds the Debian package in Release from the sources, lists it, checks it
# with lintian, unpacks it into a temporary folder, validates its desktop
# entry and AppStream metadata and runs the install smoke test on the
# unpacked program. Exits 77 (skipped) where dpkg-deb is missing.
# Usage: package.sh SOURCE_DIR WORK_DIR SMOKE_SCRIPT DRIVER VERSION APPSTREAM_ID
set -euo pipefail
source_dir=$1
work=$2
smoke=$3
driver=$4
version=$5
id=$6

fail() { echo "package: $*" >&2; exit 1; }
command -v dpkg-deb >/dev/null || { echo "package: dpkg-deb is missing, skipped"; exit 77; }

build="$work/release"
cmake -S "$source_dir" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target package >/dev/null
deb="$build/zendolo_${version}_amd64.deb"
[ -f "$deb" ] || fail "no $deb"

contents=$(dpkg-deb -c "$deb")
for f in usr/bin/zendolo usr/lib/zendolo/zendolo usr/lib/zendolo/sugo/graf.html \
         usr/share/applications/zendolo.desktop usr/share/icons/hicolor/scalable/apps/zendolo.svg \
         usr/share/mime/packages/zendolo.xml usr/share/man/man1/zendolo.1.gz \
         usr/share/doc/zendolo/copyright usr/share/doc/zendolo/changelog.gz \
         "usr/share/metainfo/$id.metainfo.xml"; do
  grep -q " \./$f\( \|$\)" <<<"$contents" || fail "$f is not in the package"
done
depends=$(dpkg-deb -f "$deb" Depends)
for lib in libqt6widgets6 libqt6svg6 libc6 qt6-qpa-plugins; do
  grep -q "$lib" <<<"$depends" || fail "Depends lacks $lib: $depends"
done

if command -v lintian >/dev/null; then
  # The program and its help pages share a folder under /usr/lib, where it
  # finds them beside itself; lintian reports that at the info level only.
  lintian --fail-on error,warning "$deb" || fail "lintian"
fi

root="$work/root"
rm -rf "$root"
dpkg-deb -x "$deb" "$root"
file -L "$root/usr/lib/zendolo/zendolo" | grep -q ", stripped" || fail "the program is not stripped"
desktop-file-validate "$root/usr/share/applications/zendolo.desktop"
if command -v appstreamcli >/dev/null; then
  appstreamcli validate --no-net "$root/usr/share/metainfo/$id.metainfo.xml"
fi
gzip -t "$root/usr/share/man/man1/zendolo.1.gz" "$root/usr/share/doc/zendolo/changelog.gz"

"$smoke" --unpacked "$driver" "$root/usr"
rm -rf "$root"
