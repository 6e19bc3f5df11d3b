#!/usr/bin/env bash
# Builds the program and draws the pictures of the windows with the real
# windows, offscreen on a Full HD screen: one of each window into docs/ for the
# README, and the help pages' pictures into sugo/kepek/ (the windows with
# numbered parts, each worked example at its start, half way and at its end).
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target zendolo_screenshots zendolo_help_pictures zendolo_help
export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/ui/screens/full_hd.json"
"$build/src/app/zendolo_screenshots" "$root/docs/sample.grf" "$root/docs"
echo "Saved the window pictures in $root/docs"
mkdir -p "$root/sugo/kepek"
rm -f "$root/sugo/kepek/"*.png
"$build/src/app/zendolo_help_pictures" "$root/sugo/kepek"
echo "Saved the help pages' pictures in $root/sugo/kepek"
