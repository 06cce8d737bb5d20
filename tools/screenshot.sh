#!/usr/bin/env bash
# Takes a screenshot of the real window under a virtual X server and saves it
# as docs/screenshot.png. Usage: tools/screenshot.sh [build-dir]
# The window shows its start state; the virtual server has no window manager,
# so the picture is the client area alone, without frame or title bar.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build-screenshot}
output=$root/docs/screenshot.png

cmake -S "$root" -B "$build" >/dev/null
cmake --build "$build" --target wavemix -j2 >/dev/null

export WAVEMIX_BINARY=$build/ui/wavemix
export WAVEMIX_SHOT=$output
xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" bash -c '
    set -euo pipefail
    QT_QPA_PLATFORM=xcb "$WAVEMIX_BINARY" &
    pid=$!
    trap "kill $pid 2>/dev/null || true" EXIT
    title="Addition von Sinusfunktionen"
    for _ in $(seq 100); do
        xwininfo -name "$title" >/dev/null 2>&1 && break
        sleep 0.1
    done
    info=$(xwininfo -name "$title")
    field() { sed -n "s/^ *$1: *\(-\?[0-9]*\).*/\1/p" <<<"$info" | head -n1; }
    x=$(field "Absolute upper-left X"); y=$(field "Absolute upper-left Y")
    w=$(field "Width"); h=$(field "Height")
    # Give the first paint time to reach the screen.
    sleep 1
    import -window root -crop "${w}x${h}+${x}+${y}" +repage "$WAVEMIX_SHOT"
    echo "window ${w}x${h} at ${x},${y} -> $WAVEMIX_SHOT"
'
