#!/usr/bin/env bash
# The Debian package: build makes it with cpack into FOLDER; runs unpacks it
# into a scratch root and starts the installed wavemix-render; lintian checks
# it and fails on any error, warning or hardening tag.
# Usage: debian_package.sh build|runs|lintian FOLDER BUILD_DIR VERSION ARCHITECTURE [EMULATOR...]
# A cross build gives the emulator that runs its programs.
set -euo pipefail
step=$1 folder=$2 build_dir=$3 version=$4 architecture=$5
emulator=("${@:6}")
package="$folder/wavemix_${version}_${architecture}.deb"

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

case "$step" in
  build)
    rm -rf "$folder"
    cpack -G DEB --config "$build_dir/CPackConfig.cmake" -B "$folder" >"$folder.log" 2>&1 ||
      { cat "$folder.log"; fail "cpack failed"; }
    [ -f "$package" ] || fail "no $package; made: $(ls "$folder")"
    ;;
  runs)
    depends=$(dpkg-deb --field "$package" Depends)
    echo "Depends: $depends"
    # shlibdeps must have found the libraries the programs link.
    for needed in libc6 libqt6widgets6 libfreetype6 libgif7 fonts-dejavu-core; do
      [[ ", $depends," == *", $needed"[\ ,]* ]] || fail "Depends lacks $needed"
    done
    [ "$(dpkg-deb --field "$package" Recommends)" = "ffmpeg, qt6-translations-l10n" ] ||
        fail "Recommends is not ffmpeg, qt6-translations-l10n"
    root="$folder/root"
    rm -rf "$root"
    dpkg -x "$package" "$root"
    [ "$(dpkg-deb --field "$package" Architecture)" = "$architecture" ] ||
        fail "the package is not for $architecture"
    got=$("${emulator[@]}" "$root/usr/bin/wavemix-render" --version) || fail "wavemix-render --version failed"
    got=$(head -n1 <<<"$got")
    [ "$got" = "wavemix-render $version" ] || fail "printed \"$got\", want \"wavemix-render $version\""
    ;;
  lintian)
    status=0
    report=$(lintian --fail-on error,warning --display-info "$package") || status=$?
    echo "$report"
    [ "$status" -eq 0 ] || fail "lintian reports errors or warnings (status $status)"
    # Every hardening tag fails, also one that lintian shows as information only.
    if grep -q ': hardening-' <<<"$report"; then fail "lintian reports missing hardening"; fi
    ;;
  *)
    fail "unknown step $step"
    ;;
esac
