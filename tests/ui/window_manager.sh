#!/usr/bin/env bash
# Runs the given test program's window-manager tests on a virtual X display of
# a laptop's size with a real window manager, and stops both again.
set -euo pipefail
tests=$1
for tool in Xvfb openbox; do
  command -v "$tool" >/dev/null || { echo "$tool is not installed"; exit 1; }
done
work=$(mktemp -d)
xvfb=""
wm=""
cleanup() {
  [ -n "$wm" ] && kill "$wm" 2>/dev/null || true
  [ -n "$xvfb" ] && kill "$xvfb" 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
# Xvfb picks a free display and writes its number once it accepts clients.
Xvfb -displayfd 3 -screen 0 1366x768x24 -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
xvfb=$!
for _ in $(seq 100); do [ -s "$work/display" ] && break; sleep 0.1; done
[ -s "$work/display" ] || { cat "$work/xvfb.log"; exit 1; }
export DISPLAY=":$(cat "$work/display")"
openbox --sm-disable >"$work/openbox.log" 2>&1 &
wm=$!
sleep 1
here=$(cd "$(dirname "$0")" && pwd)
run() {
  LSAN_OPTIONS="suppressions=$here/x11_leaks.supp${LSAN_OPTIONS:+:$LSAN_OPTIONS}" QT_QPA_PLATFORM=xcb "$tests" \
    --gtest_filter='ScreenFit.UnderAWindowManager*'
}
# On a loaded machine Qt now and then misses the frame extents the window
# manager announces and never learns the frame: one more try in a new process.
run || { echo "once more"; run; }
