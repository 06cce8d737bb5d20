#!/usr/bin/env bash
# One turn of the worst-case picture at 1° steps (360 frames) as a GIF, made
# two ways and timed in the same run: by wavemix-render directly, and by the
# usual route of one PNG per frame and ffmpeg with a generated palette.
# Usage: bench/gif_route.sh [BUILD_FOLDER]   (default: build)
set -euo pipefail
build="$(realpath "${1:-build}")"
render="$build/tools/wavemix-render"
settings=(--type 4 --terms 16 --radius 40 --curve)
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

now() { date +%s%N; }
milliseconds_since() { echo $(( ($(now) - $1) / 1000000 )); }
size() { stat -c %s "$1"; }

start=$(now)
"$render" "${settings[@]}" --step 1 -o "$work/direct.gif"
direct=$(milliseconds_since "$start")

start=$(now)
for angle in $(seq 0 359); do
  "$render" "${settings[@]}" --angle "$angle" -o "$(printf '%s/frame%03d.png' "$work" "$angle")"
done
ffmpeg -v error -framerate 50 -i "$work/frame%03d.png" -vf palettegen "$work/palette.png"
ffmpeg -v error -framerate 50 -i "$work/frame%03d.png" -i "$work/palette.png" \
  -lavfi paletteuse -loop 0 "$work/route.gif"
route=$(milliseconds_since "$start")

printf 'wavemix-render:       %7d ms  %9d bytes\n' "$direct" "$(size "$work/direct.gif")"
printf 'PNG frames + ffmpeg:  %7d ms  %9d bytes\n' "$route" "$(size "$work/route.gif")"
awk -v a="$route" -v b="$direct" 'BEGIN { printf "speed-up: %.1fx\n", a / b }'
