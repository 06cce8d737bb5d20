#!/usr/bin/env bash
# Runs wavemix-render of several builds over a table of settings and checks
# that every build writes the same PNG and the same trace, byte for byte, as
# the first. Each argument is one build's tool as a command, such as
#   build/tools/wavemix-render
#   "qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/tools/wavemix-render"
set -euo pipefail
[ $# -ge 2 ] || { echo "usage: $0 REFERENCE-TOOL OTHER-TOOL..." >&2; exit 2; }

# All eleven series; the smallest and largest radius, number of terms and
# angle, angles at and beside the quadrant borders, the curve off and on.
settings=(
  "--type 0 --terms 2 --radius 40 --angle 0"
  "--type 0 --terms 16 --radius 100 --angle 720 --curve"
  "--type 1 --terms 3 --radius 100 --angle 1"
  "--type 1 --terms 15 --radius 41 --angle 719 --curve"
  "--type 2 --terms 2 --radius 70 --angle 90"
  "--type 2 --terms 16 --radius 99 --angle 89 --curve"
  "--type 3 --terms 6 --radius 40 --angle 180 --curve"
  "--type 3 --terms 16 --radius 100 --angle 181"
  "--type 4 --terms 16 --radius 100 --angle 137 --curve"
  "--type 4 --terms 2 --radius 40 --angle 270"
  "--type 5 --terms 9 --radius 55 --angle 359"
  "--type 5 --terms 16 --radius 100 --angle 360 --curve"
  "--type 6 --terms 4 --radius 85 --angle 361 --curve"
  "--type 6 --terms 16 --radius 40 --angle 450"
  "--type 7 --terms 11 --radius 63 --angle 540"
  "--type 7 --terms 2 --radius 100 --angle 629 --curve"
  "--type 8 --terms 16 --radius 77 --angle 45"
  "--type 8 --terms 5 --radius 40 --angle 720 --curve"
  "--type 9 --terms 13 --radius 100 --angle 315 --curve"
  "--type 9 --terms 2 --radius 52 --angle 0"
  "--type 10 --terms 16 --radius 100 --angle 225"
  "--type 10 --terms 7 --radius 40 --angle 600 --curve"
  "--type 4 --terms 16 --radius 100 --angle 137 --curve --size 300x200"
  "--type 2 --terms 16 --radius 100 --angle 720 --curve --size 1x1"
)

tools=("$@")
scratch="$(mktemp -d)"
trap 'rm -rf "$scratch"' EXIT
status=0
for index in "${!settings[@]}"; do
  read -r -a options <<<"${settings[$index]}"
  for tool in "${!tools[@]}"; do
    read -r -a command <<<"${tools[$tool]}"
    "${command[@]}" "${options[@]}" -o "$scratch/$tool.png" --trace >"$scratch/$tool.trace"
    [ "$tool" -eq 0 ] && continue
    for made in png trace; do
      if ! cmp -s "$scratch/0.$made" "$scratch/$tool.$made"; then
        echo "differs: ${command[*]} ${settings[$index]} ($made)" >&2
        status=1
      fi
    done
  done
done
[ $status -eq 0 ] && echo "Same pictures and traces from $# builds for ${#settings[@]} settings."
exit $status
