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
[ "$(readlink "$prefix/bin/zendolo")" = "../lib/zendolo/zendolo" ] || fail "bin/zendolo is not a link to the program"
desktop-file-validate "$prefix/share/applications/zendolo.desktop"
[ -f "$prefix/share/icons/hicolor/scalable/apps/zendolo.svg" ] || fail "no icon"

# The installed program itself, started through its link, must come up and
# stay up; offscreen nothing can close it, so it is stopped after a while.
status=0
timeout 3 "$prefix/bin/zendolo" || status=$?
[ "$status" -eq 124 ] || fail "the installed program ended with $status instead of running"

# The driver runs the same start-up code from beside the installed program,
# through a link as the program is started, and must end with exit code 0.
cp "$driver" "$app/zendolo_smoke"
ln -s ../lib/zendolo/zendolo_smoke "$prefix/bin/zendolo_smoke"
"$prefix/bin/zendolo_smoke"
rm -rf "$prefix"
