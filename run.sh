#!/usr/bin/env bash
# Installs what the window needs and is missing, builds it and starts it. Its
# own build folder is configured without the tests and benchmarks, which
# ./test.sh builds in build/.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --window
cmake -S . -B build-window -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=OFF
cmake --build build-window -j"$(nproc)" --target wavemix
exec build-window/ui/wavemix
