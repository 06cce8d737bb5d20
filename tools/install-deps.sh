#!/usr/bin/env bash
# Installs the Debian 12 packages that wavemix needs to build, test and run,
# and only those that are missing. Prints what it installs.
set -euo pipefail

packages=(
  g++ make cmake
  qt6-base-dev
  qt6-multimedia-dev  # the tone, through the system's sound server
  qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease and their CMake functions
  qt6-base-private-dev  # tests: Qt's accessibility switched on without a screen reader
  qt6-translations-l10n  # Qt's own dialogs in the window's language
  libgtest-dev libgmock-dev libbenchmark-dev
  libfreetype-dev libfontconfig-dev libpng-dev libgif-dev libcairo2-dev
  fonts-dejavu-core
  libxcb1-dev
  xvfb xauth
  ffmpeg  # run, not linked: MP4 output and its tests
  pulseaudio pulseaudio-utils  # tests: a sound server to play the tone to, and parec
  dpkg-dev lintian  # the Debian package: shlibdeps, and its check
  desktop-file-utils appstream  # validators of the launcher and the metainfo
  poppler-utils librsvg2-bin libxml2-utils  # run by the tests: read back PDF and SVG
  emscripten nodejs  # the page: the core as WebAssembly, its suites run under node
  chromium firefox-esr  # the page's tests, headless
)
# npm comes with some builds of nodejs and apart from Debian's.
command -v npm >/dev/null || packages+=(npm)

missing=()
for package in "${packages[@]}"; do
  if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
    missing+=("$package")
  fi
done

[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)
"${run_as_root[@]}" apt-get update -q
DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -q "${missing[@]}"
