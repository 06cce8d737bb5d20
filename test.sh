#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once in the
# plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer. The
# plain build also builds the benchmarks so that they keep compiling. Last, the
# suites of the numbers and the pictures run once more with the software
# extended type, which must give the same numbers and pixels as the x87. Then
# the arm64 cross build runs its suites under qemu, and its tool must write the
# same pictures and traces as both x86 builds' tools.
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
soft_tests=(series/series_tests trig/trig_tests extended/extended_tests axes/axes_tests
            raster/raster_tests scene/scene_tests golden/golden_tests)
cmake --build build-soft -j"$jobs" --target "${soft_tests[@]##*/}"
for test in "${soft_tests[@]}"; do build-soft/tests/"$test" --gtest_brief=1; done

cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
cmake --build build-arm64 -j"$jobs"
ctest --test-dir build-arm64 --output-on-failure -j"$jobs"
cmake --build build-soft -j"$jobs" --target wavemix-render
# qemu as the toolchain file runs it.
tests/cross/same_pictures.sh build/tools/wavemix-render build-soft/tools/wavemix-render \
  "qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/tools/wavemix-render"
