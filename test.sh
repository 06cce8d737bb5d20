#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test twice: once in the
# plain build, once under AddressSanitizer and UndefinedBehaviorSanitizer. The
# plain build also builds the benchmarks so that they keep compiling.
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
