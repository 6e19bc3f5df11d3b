#!/usr/bin/env bash
# Builds the program and saves a picture of each window, drawn offscreen by
# the real windows on a Full HD screen, into docs/ for the README.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target zendolo_screenshots zendolo_help
QT_QPA_PLATFORM="offscreen:configfile=$root/tests/ui/screens/full_hd.json" "$build/src/app/zendolo_screenshots" "$root/docs/sample.grf" "$root/docs"
echo "Saved the window pictures in $root/docs"
