#!/usr/bin/env bash
# Installs the built program into a fresh prefix, checks the installed
# layout, starts the installed program offscreen, and plays a session from
# the installed folder with the smoke driver.
# Usage: smoke.sh BUILD_DIR DRIVER PREFIX
#        smoke.sh --unpacked DRIVER PREFIX   (PREFIX holds an unpacked package)
set -euo pipefail
build=$1
driver=$2
prefix=$3
export QT_QPA_PLATFORM=offscreen

fail() { echo "install smoke: $*" >&2; exit 1; }

if [ "$build" != "--unpacked" ]; then
  rm -rf "$prefix"
  cmake --install "$build" --prefix "$prefix" >/dev/null
fi

app="$prefix/lib/zendolo"
[ -x "$app/zendolo" ] || fail "no program in $app"
[ -f "$app/sugo/graf.html" ] && [ -f "$app/sugo/minta.html" ] || fail "no help pages in $app/sugo"
[ -f "$app/examples/bfs.grf" ] && [ -f "$app/examples/minta_rk.txt" ] || fail "no examples in $app/examples"
[ "$(readlink "$prefix/bin/zendolo")" = "../lib/zendolo/zendolo" ] || fail "bin/zendolo is not a link to the program"
desktop-file-validate "$prefix/share/applications/zendolo.desktop"
grep -qx 'Exec=zendolo %f' "$prefix/share/applications/zendolo.desktop" || fail "the desktop entry passes no file"
grep -qx 'MimeType=application/x-zendolo-graph;' "$prefix/share/applications/zendolo.desktop" ||
  fail "the desktop entry names no file type"
[ -f "$prefix/share/icons/hicolor/scalable/apps/zendolo.svg" ] || fail "no icon"

# The file type: the database built from the installed package maps *.grf to it.
[ -f "$prefix/share/mime/packages/zendolo.xml" ] || fail "no MIME type for .grf files"
update-mime-database "$prefix/share/mime" || fail "update-mime-database refused the MIME type"
grep -q '^[0-9]*:application/x-zendolo-graph:\*\.grf$' "$prefix/share/mime/globs2" || fail "*.grf is not a Zendolo graph"

files="$prefix/files"
mkdir -p "$files"
printf '0\r\n1\t100\t100\t2\t5\r\n2\t300\t100\r\n' > "$files/two.grf"

# The installed program itself, started through its link, must come up and
# stay up, also with a graph file to open and with one it cannot read (whose
# message it shows); offscreen nothing can close it, so it is stopped after a while.
for argument in "" "$files/two.grf" "$files/missing.grf"; do
  status=0
  timeout 3 "$prefix/bin/zendolo" ${argument:+"$argument"} || status=$?
  [ "$status" -eq 124 ] || fail "the installed program ended with $status instead of running (argument '$argument')"
done

# The driver runs the same start-up code from beside the installed program,
# through a link as the program is started, and must end with exit code 0.
cp "$driver" "$app/zendolo_smoke"
ln -s ../lib/zendolo/zendolo_smoke "$prefix/bin/zendolo_smoke"
"$prefix/bin/zendolo_smoke"
"$prefix/bin/zendolo_smoke" "$files/two.grf"
rm -rf "$prefix"
