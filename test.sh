#!/usr/bin/env bash
# Installs what is missing, then builds and runs every test, in stages:
#   plain     the plain build: every suite, the window, the package, and the
#             benchmarks so that they keep compiling;
#   sanitize  every suite again under AddressSanitizer and
#             UndefinedBehaviorSanitizer;
#   soft      the suites whose results rest on the numbers, with the software
#             extended type, which must give the same numbers, pixels, traces
#             and frames as the x87;
#   thread    the suites that paint and write from several threads at once,
#             under ThreadSanitizer;
#   arm64     the cross build's suites and package under qemu, and its tool
#             against both x86 builds' tools;
#   web       the page: the core as WebAssembly, its suites under node, and the
#             page itself in Chromium, Firefox and WebKitGTK against
#             wavemix-render's pictures and axe-core's accessibility audit.
# With no argument it runs them all, as CI does; with stage names, only those,
# after building what they need of the others. It ends with a table of each
# stage's time and tests.
set -euo pipefail
cd "$(dirname "$0")"
all_stages=(plain sanitize soft thread arm64 web)
stages=("$@")
[ ${#stages[@]} -gt 0 ] || stages=("${all_stages[@]}")
for stage in "${stages[@]}"; do
  [[ " ${all_stages[*]} " == *" $stage "* ]] || {
    (IFS='|'; echo "usage: $0 [${all_stages[*]}]..." >&2)
    exit 2
  }
done

tools/install-deps.sh
export QT_QPA_PLATFORM=offscreen
jobs="$(nproc)"

configure_plain() { cmake -S . -B build -DCMAKE_BUILD_TYPE=RelWithDebInfo -DBUILD_TESTING=ON; }
# The software type changes every number, so all of series/ and render/
# compile again; the window and the benchmarks hold no number of their own
# and stay out.
configure_soft() {
  cmake -S . -B build-soft -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVEMIX_SOFTWARE_EXTENDED=ON \
    -DWAVEMIX_WINDOW=OFF -DWAVEMIX_BENCHMARKS=OFF -DWAVEMIX_ASSERTS=ON
}

stage_plain() {
  configure_plain
  cmake --build build -j"$jobs"
  ctest --test-dir build --output-on-failure -j"$jobs"
}

stage_sanitize() {
  cmake -S . -B build-sanitize -DCMAKE_BUILD_TYPE=Debug -DWAVEMIX_SANITIZE=ON -DWAVEMIX_BENCHMARKS=OFF
  cmake --build build-sanitize -j"$jobs"
  ctest --test-dir build-sanitize --output-on-failure -j"$jobs"
}

stage_soft() {
  configure_soft
  cmake --build build-soft -j"$jobs"
  ctest --test-dir build-soft --output-on-failure -j"$jobs"
}

# The pictures and worksheets painted on several threads at once share the
# faces and the glyph cache; the window's threads rest on Qt, which is not
# built for ThreadSanitizer, so they stay with the other stages.
stage_thread() {
  cmake -S . -B build-thread -DCMAKE_BUILD_TYPE=Debug -DWAVEMIX_THREAD_SANITIZE=ON \
    -DWAVEMIX_WINDOW=OFF -DWAVEMIX_BENCHMARKS=OFF
  cmake --build build-thread -j"$jobs" --target scene_tests concurrent_paint_tests sheet_page_tests export_tests
  local suite
  for suite in scene export; do
    ctest --test-dir build-thread/tests/$suite --output-on-failure -j"$jobs"
  done
}

# Under the emulator the tests that paint from many threads take minutes and
# prove the locking, not the numbers; the native builds run them.
# Its icon files come from the plain build's icon drawer, and the plain
# build's tool tests run against its tool under qemu.
stage_arm64() {
  configure_plain
  cmake --build build -j"$jobs" --target wavemix-icon tools_tests wavemix-render
  configure_soft
  cmake --build build-soft -j"$jobs" --target wavemix-render
  cmake -S . -B build-arm64 -DCMAKE_BUILD_TYPE=RelWithDebInfo -DWAVEMIX_ASSERTS=ON \
    -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake \
    -DWAVEMIX_HOST_ICON_TOOL="$PWD/build/ui/wavemix-icon" \
    -DWAVEMIX_HOST_TOOL_TESTS="$PWD/build/tests/tools/tools_tests"
  cmake --build build-arm64 -j"$jobs"
  ctest --test-dir build-arm64 --output-on-failure -j"$jobs" --timeout 600 \
    -E '^(ConcurrentPaintTest\.|VectorPictureTest\.WorksheetWhilePicturesArePainted$)'
  # qemu as the toolchain file runs it.
  tests/cross/same_pictures.sh build/tools/wavemix-render build-soft/tools/wavemix-render \
    "qemu-aarch64-static -L /usr/aarch64-linux-gnu build-arm64/tools/wavemix-render"
}

# The page's tests compare with the plain build's tool, its vector device's
# picture at a scale and its picture benchmark.
stage_web() {
  configure_plain
  cmake --build build -j"$jobs" --target wavemix-render wavemix-scaled-picture wavemix_picture_bench
  tools/build-web.sh --tests
  local web_tests=(tests/series/series_tests tests/trig/trig_tests tests/extended/extended_tests
                   tests/scene/scene_tests tests/axes/axes_tests tests/raster/raster_tests
                   tests/golden/baked_golden_tests address_tests/address_tests)
  local test
  for test in "${web_tests[@]}"; do
    node --no-experimental-fetch build-web/cmake/"$test".js --gtest_brief=1
  done
  # From npm's own cache when the packages are there, so that a second clone
  # needs no network.
  (cd web/tests && npm ci --prefer-offline --no-audit --no-fund && node --test)
  # One run of the page's speed against the native picture; it reports, it
  # does not judge.
  node web/tests/bench.js
}

# Counts the tests that a stage's output reports: ctest's summary where it
# ran (the output of a failed test that it shows would count twice), else
# GoogleTest's under node and node's test runner.
count_tests() {
  awk '
    /tests passed, [0-9]+ tests? failed out of/ { ctest = 1; cfailed += $4; cpassed += $NF - $4 }
    /^\[  PASSED  \] [0-9]+ tests?/ { passed += $4 }
    /^\[  FAILED  \] [0-9]+ tests?, listed below/ { failed += $4 }
    /^# pass [0-9]+$/ { passed += $3 }
    /^# fail [0-9]+$/ { failed += $3 }
    END { if (ctest) printf "%d %d\n", cpassed, cfailed; else printf "%d %d\n", passed, failed }' "$1"
}

logs=$(mktemp -d)
trap 'rm -rf "$logs"' EXIT
summary=()
total_passed=0
total_failed=0
status=0
for stage in "${stages[@]}"; do
  echo "=== stage $stage"
  start=$SECONDS
  # A stage that fails ends there, and the others still run. The stage sets
  # -e itself: a subshell tested by the caller would not stop on an error.
  set +e
  (
    set -eo pipefail
    "stage_$stage"
  ) 2>&1 | tee "$logs/$stage"
  stage_status=${PIPESTATUS[0]}
  set -e
  read -r passed failed < <(count_tests "$logs/$stage")
  result=ok
  if [ "$stage_status" -ne 0 ]; then
    result=FAILED
    status=1
  fi
  summary+=("$(printf '%-9s %6d s %7d %7d   %s' "$stage" $((SECONDS - start)) "$passed" "$failed" "$result")")
  total_passed=$((total_passed + passed))
  total_failed=$((total_failed + failed))
done

echo
printf '%-9s %8s %7s %7s\n' stage time passed failed
printf '%s\n' "${summary[@]}"
echo "all stages: $total_passed passed, $total_failed failed"
exit "$status"
