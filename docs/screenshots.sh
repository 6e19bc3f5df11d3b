#!/usr/bin/env bash
# Builds the program and draws the pictures of the windows with the real
# windows, offscreen on a Full HD screen: one of each window into docs/ for the
# README, and every picture of the help pages into sugo/kepek/ (each window and
# tool window with numbered parts, each worked example at its start, half way
# and at its end). The PNGs are then stored with at most 256 colours.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
"$root/scripts/install-deps"
build="$root/build/release"
cmake -S "$root" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DZENDOLO_TESTS=OFF >/dev/null
cmake --build "$build" --target zendolo_screenshots zendolo_help_pictures zendolo_help
export QT_QPA_PLATFORM="offscreen:configfile=$root/tests/ui/screens/full_hd.json"
# Window places and sizes kept from earlier runs must not shape the pictures.
settings=$(mktemp -d)
trap 'rm -rf "$settings"' EXIT
export XDG_CONFIG_HOME="$settings"
"$build/src/app/zendolo_screenshots" "$root/docs/sample.grf" "$root/docs"
echo "Saved the window pictures in $root/docs"
mkdir -p "$root/sugo/kepek"
rm -f "$root/sugo/kepek/"*.png
"$build/src/app/zendolo_help_pictures" "$root/sugo/kepek"
echo "Saved the help pages' pictures in $root/sugo/kepek"
for picture in "$root/docs/"*.png "$root/sugo/kepek/"*.png; do
  convert "$picture" -strip +dither -colors 256 -define png:compression-level=9 "PNG8:$picture"
done
echo "Stored the pictures with at most 256 colours"
