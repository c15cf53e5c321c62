#!/usr/bin/env bash
# Starts the program natively under Wayland and shows what the user sees: a headless Weston compositor
# (pixman renderer, no screen needed), the program on Qt's wayland platform, then the compositor's own
# scene graph is asked for the program's main window, and the screen is saved as a PNG.
#
#   packaging/wayland-check.sh PROGRAM [SHOT.png] [LANG]     (defaults: wayland.png, de_DE.UTF-8)
#
# Needs weston and qt6-wayland. Exits non-zero when the compositor never shows the window, or the
# program dies.
set -euo pipefail
prog=$(realpath "$1")
out=$(realpath -m "${2:-wayland.png}")
lang=${3:-de_DE.UTF-8}

work=$(mktemp -d) # the compositor's runtime folder: its socket, logs and the screenshot
wpid="" apid=""
cleanup() {
  [ -n "$apid" ] && kill "$apid" 2>/dev/null || true
  [ -n "$wpid" ] && kill "$wpid" 2>/dev/null || true
  wait 2>/dev/null || true
  rm -rf "$work"
}
trap cleanup EXIT
fail() { # message, then the logs that tell why
  echo "wayland-check: $1" >&2
  tail -n 20 "$work"/*.log >&2 || true
  exit 1
}

export XDG_RUNTIME_DIR=$work WAYLAND_DISPLAY=brisvane-check
unset DISPLAY
# --debug lets the scene-graph dump and the screenshooter in; --idle-time=0 keeps the screen from fading.
weston --backend=headless-backend.so --use-pixman --width=1024 --height=768 --idle-time=0 --debug \
  --socket="$WAYLAND_DISPLAY" >"$work/weston.log" 2>&1 &
wpid=$!
for _ in $(seq 1 50); do [ -S "$work/$WAYLAND_DISPLAY" ] && break; sleep 0.1; done
[ -S "$work/$WAYLAND_DISPLAY" ] || fail "weston did not start"

LANG=$lang LC_ALL=$lang QT_QPA_PLATFORM=wayland "$prog" >"$work/program.log" 2>&1 &
apid=$!

# The compositor lists every view; the program's main window is a top-level surface of its process.
window=""
for _ in $(seq 1 50); do
  kill -0 "$apid" 2>/dev/null || fail "the program ended before showing a window"
  scene=$(timeout 5 weston-debug scene-graph 2>/dev/null || true)
  window=$(grep -A1 "role xdg_toplevel, PID $apid," <<<"$scene" || true)
  [ -n "$window" ] && break
  sleep 0.2
done
[ -n "$window" ] || fail "no window of the program in the compositor's scene"
sleep 1 # the first frames are drawn

(cd "$work" && timeout 10 weston-screenshooter) || fail "weston-screenshooter failed"
shot=$(ls "$work"/wayland-screenshot-*.png 2>/dev/null | head -n 1)
[ -n "$shot" ] || fail "no screenshot written"
cp "$shot" "$out"
kill -0 "$apid" 2>/dev/null || fail "the program ended while shown"

title=$(sed -n "s/.*top-level window '\(.*\)' of .*/\1/p" <<<"$window" | head -n 1)
where=$(sed -n 's/.*position: \(.*\)/\1/p' <<<"$window" | head -n 1)
echo "wayland: window '$title' at $where on a 1024x768 screen; saved $out"
