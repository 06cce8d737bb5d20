#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once in the
# plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer. The
# plain build also builds the benchmarks so that they keep compiling. Then the
# whole suite runs once more with the software extended type, which must give
# the same numbers, pixels, traces and frames as the x87. Then the arm64 cross
# build runs its suites under qemu, and its tool must write the same pictures
# and traces as both x86 builds' tools. Last, the page in the browsers.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$jobs"
ctest --test-dir build --output-on-failure -j"$jobs"

cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DWAVEMIX_SANITIZE=ON
cmake --build build-sanitize -j"$jobs" --target all
ctest --test-dir build-sanitize --output-on-failure -j"$jobs"

cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVEMIX_SOFTWARE_EXTENDED=ON
cmake --build build-soft -j"$jobs"
# The package and its metadata hold no numbers; the plain build checks them.
ctest --test-dir build-soft --output-on-failure -j"$jobs" \
      -E '^(debian_package_.*|desktop_file_validate|metainfo_validate|install_file_list)$'

# Under the emulator the tests that paint from many threads take minutes and
# prove the locking, not the numbers; the native builds run them.
# Its icon files come from the plain build's icon drawer, which runs here, and
# the plain build's tool tests run against its tool under qemu.
cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
      -DWAVEMIX_HOST_ICON_TOOL="$PWD/build/ui/wavemix-icon" \
      -DWAVEMIX_HOST_TOOL_TESTS="$PWD/build/tests/tools/tools_tests"
cmake --build build-arm64 -j"$jobs"
ctest --test-dir build-arm64 --output-on-failure -j"$jobs" --timeout 600 \
      -E '^(ConcurrentPaintTest\.|VectorPictureTest\.WorksheetWhilePicturesArePainted$)'
# qemu as the toolchain file runs it.
tests/cross/same_pictures.sh build/tools/wavemix-render build-soft/tools/wavemix-render \
  "qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/tools/wavemix-render"

# The page: the core as WebAssembly, its suites under node, and the page
# itself in headless Chromium against wavemix-render's pictures.
tools/build-web.sh --tests
web_tests=(tests/series/series_tests tests/trig/trig_tests tests/extended/extended_tests
           tests/scene/scene_tests tests/axes/axes_tests tests/raster/raster_tests
           tests/golden/baked_golden_tests
           address_tests/address_tests)
for test in "${web_tests[@]}"; do node --no-experimental-fetch build-web/cmake/"$test".js --gtest_brief=1; done
(cd web/tests && npm ci --no-audit --no-fund && node --test)
# One run of the page's speed against the native picture; it reports, it does not judge.
node web/tests/bench.js
