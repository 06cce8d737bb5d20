#!/usr/bin/env bash
# Builds the page build-web/wavemix.html: the picture's core compiled to
# WebAssembly with emscripten, in one file that works alone, from a file or a
# server. The glyph tables and the icon come from a native build (by default
# ./build, configured here when missing), since baking glyphs needs FreeType.
# Also builds build-web/bench.html, the page that times one picture, and with
# --tests the core's suites for node.
set -euo pipefail
cd "$(dirname "$0")/.."
native="${WAVEMIX_NATIVE_BUILD:-build}"
web=build-web
targets=(wavemix_module)
if [ "${1:-}" = --tests ]; then
  targets+=(series_tests trig_tests extended_tests scene_tests axes_tests raster_tests baked_golden_tests address_tests)
fi
# Debian's emscripten runs its tools with the system's node, which finds
# their modules only here.
export NODE_PATH=/usr/share/nodejs
# emscripten hands each compile to ccache where it is installed, keyed as the
# native builds' are on paths relative to the source tree.
if command -v ccache >/dev/null; then
  export EM_COMPILER_WRAPPER=ccache CCACHE_BASEDIR="$PWD" CCACHE_NOHASHDIR=true
fi

[ -f "$native/CMakeCache.txt" ] || cmake -S . -B "$native" -DCMAKE_BUILD_TYPE=RelWithDebInfo
cmake --build "$native" -j"$(nproc)" --target render_baked wavemix-icon
tables="$(realpath "$native")/render/baked/baked_glyph_tables.cpp"

# The libraries' sources as tools/install-deps.sh unpacks them: the versions
# the native build links, named by their binary packages.
source_folder() {
  local binary="$1:$(dpkg --print-architecture)"
  local version
  version=$(dpkg-query -W -f='${source:Version}' "$binary")
  echo "/usr/local/src/wavemix-$(dpkg-query -W -f='${source:Package}' "$binary")/${version#*:}"
}

emcmake cmake -S web -B "$web/cmake" -DCMAKE_BUILD_TYPE=Release -DWAVEMIX_BAKED_TABLES="$tables" \
  -DWAVEMIX_GIFLIB_SOURCE="$(source_folder libgif7)" -DWAVEMIX_CAIRO_SOURCE="$(source_folder libcairo2)" \
  -DWAVEMIX_PIXMAN_SOURCE="$(source_folder libpixman-1-0)" \
  -DWAVEMIX_FREETYPE_SOURCE="$(source_folder libfreetype6)" \
  -DWAVEMIX_ZLIB_SOURCE="$(source_folder zlib1g)" -DWAVEMIX_LIBPNG_SOURCE="$(source_folder libpng16-16)"
cmake --build "$web/cmake" -j"$(nproc)" --target "${targets[@]}"

# The notices of the libraries compiled into the page, as Debian states them,
# each after the source it was compiled from (.unpacked: its version).
notices="$web/library_notices.txt"
for binary in libcairo2 libpixman-1-0 libfreetype6 zlib1g libpng16-16 libgif7; do
  source=$(dpkg-query -W -f='${source:Package}' "$binary:$(dpkg --print-architecture)")
  printf '%s, compiled unchanged from Debian 12\x27s source package %s %s:\n\n' \
    "$source" "$source" "$(cat "$(source_folder "$binary")/.unpacked")"
  cat "/usr/share/doc/$binary/copyright"
  printf '\n\n'
done >"$notices"

icon="$web/icon64.png"
"$native/ui/wavemix-icon" 64 "$icon"
node web/make_page.js web/page translations/wavemix_en.ts "$web/cmake/wavemix_module.js" "$icon" \
  "$web/cmake/embedded_font_licences.txt" "$notices" "$web"
echo "built $web/wavemix.html and $web/bench.html"
