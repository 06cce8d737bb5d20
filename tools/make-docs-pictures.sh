#!/usr/bin/env bash
# Makes every picture that the README and the AppStream metainfo show, from
# the current build: the window as it starts, grabbed from a virtual X server,
# and the examples of wavemix-render. A test compares the pictures in docs/
# with what this script makes now; after a change that moves pixels, run it,
# look at the pictures and commit them.
# Usage: tools/make-docs-pictures.sh [--no-build] [BUILD_DIR [OUTPUT_DIR]]
# BUILD_DIR (default: build) is configured and the programs are built in it,
# unless --no-build takes them as they are; OUTPUT_DIR defaults to docs.
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build_first=1
if [ "${1:-}" = --no-build ]; then
    build_first=0
    shift
fi
build=$(realpath -m "${1:-$root/build}")
output=$(realpath -m "${2:-$root/docs}")

if [ "$build_first" = 1 ]; then
    cmake -S "$root" -B "$build" >/dev/null
    cmake --build "$build" -j2 --target wavemix-render window_grab >/dev/null
fi
render=$build/tools/wavemix-render
grab=$build/tests/ui/window_grab
mkdir -p "$output"
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# The window in German, its source language, whatever the caller's locale.
# The virtual server has no window manager: the picture is the client area.
LANGUAGE=de LANG=C.UTF-8 LC_ALL= QT_QPA_PLATFORM=xcb \
    xvfb-run --auto-servernum --server-args="-screen 0 1280x800x24" \
    "$grab" "$output/screenshot.png"

"$render" --type 6 --terms 5 --radius 100 --angle 50 --curve -o "$output/example-type6.png"
"$render" --type 4 --terms 8 --curve -o "$output/animation-type4.gif"
# The worksheet in German too, whatever the caller's locale.
LANGUAGE=de "$render" --sheet --type 4 -o "$scratch/worksheet-type4.pdf"
pdftoppm -r 80 -png -singlefile "$scratch/worksheet-type4.pdf" "$output/worksheet-type4"
echo "made the pictures in $output"
