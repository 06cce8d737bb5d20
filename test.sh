#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once in the
# plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer. The
# plain build also builds the benchmarks so that they keep compiling. Last, the
# suites of the numbers and the pictures run once more with the software
# extended type, which must give the same numbers and pixels as the x87.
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

# The page: the core as WebAssembly, its suites under node, and the page
# itself in headless Chromium against wavemix-render's pictures.
tools/build-web.sh --tests
web_tests=(tests/series/series_tests tests/trig/trig_tests tests/extended/extended_tests
           tests/scene/scene_tests address_tests/address_tests)
for test in "${web_tests[@]}"; do node --no-experimental-fetch build-web/cmake/"$test".js --gtest_brief=1; done
(cd web/tests && npm ci --no-audit --no-fund && node --test)
# One run of the page's speed against the native picture; it reports, it does not judge.
node web/tests/bench.js
