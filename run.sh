#!/usr/bin/env bash
# Installs what is missing, builds wavemix and starts it.
set -euo pipefail
cd "$(dirname "$0")"
tools/install-deps.sh --window
cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build build -j"$(nproc)" --target wavemix
exec build/ui/wavemix
