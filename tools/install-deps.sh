#!/usr/bin/env bash
# Installs the Debian 12 packages that wavemix needs to build, test and run,
# and only those that are missing. Prints what it installs. With --window,
# only what builds and runs the window, the tool and their package (./run.sh):
# not what only the tests need, nor the page's compiler and browsers, nor the
# arm64 cross build.
set -euo pipefail
window_only=false
[ "${1:-}" = --window ] && window_only=true

window_packages=(
  g++ make cmake
  qt6-base-dev
  libpulse-dev  # the tone, through the system's sound server
  qt6-l10n-tools qt6-tools-dev  # lupdate, lrelease and their CMake functions
  qt6-translations-l10n  # Qt's own dialogs in the window's language
  libfreetype-dev libfontconfig-dev libpng-dev libgif-dev libcairo2-dev  # text, PNG, GIF, SVG, PDF
  fonts-dejavu-core  # the labels' face where Verdana is missing
  libxcb1-dev  # the X server: whether one answers at start, and the fixed frame
  ffmpeg  # run, not linked: MP4 output
  dpkg-dev file  # the package: its architecture when configuring, then shlibdeps
)
# Only the tests and benchmarks (./test.sh) need these.
test_packages=(
  libgtest-dev libgmock-dev libbenchmark-dev
  qt6-base-private-dev  # the accessibility test turns Qt's accessibility on, a private header
  ccache  # a compiler cache that the builds use where it is installed
  clang-format  # the style check of every C++ file
  xvfb xauth  # the window's tests on an X server, and the documents' pictures
  pulseaudio pulseaudio-utils  # a sound server to play the tone to, and parec
  lintian  # the Debian package's check
  desktop-file-utils appstream  # validators of the launcher and the metainfo
  poppler-utils librsvg2-bin libxml2-utils  # read back PDF and SVG
)
page_packages=(
  emscripten nodejs  # the page: the core as WebAssembly, its suites run under node
  chromium firefox-esr  # the page's tests, headless
  webkit2gtk-driver  # WebKitGTK's WebDriver and its MiniBrowser, on Xvfb (above)
  locales  # localedef: the locale from which WebKitGTK takes its language
)
# npm comes with some builds of nodejs and apart from Debian's.
command -v npm >/dev/null || page_packages+=(npm)

# The arm64 cross build: the cross compiler, qemu to run its programs, and the
# :arm64 libraries of the tool, the window, the package and their tests
# (pkgconf:arm64 brings the aarch64-linux-gnu-pkg-config wrapper). Qt's
# generators (moc, uic, rcc, lrelease) run from the amd64 packages above.
cross_packages=(
  g++-aarch64-linux-gnu qemu-user-static
  pkgconf:arm64 libgtest-dev:arm64 libgmock-dev:arm64
  libfreetype-dev:arm64 libfontconfig-dev:arm64 libpng-dev:arm64 libgif-dev:arm64
  libcairo2-dev:arm64 zlib1g-dev:arm64
  qt6-base-dev:arm64 libpulse-dev:arm64 qt6-tools-dev:arm64 qt6-base-private-dev:arm64
  libx11-dev:arm64 libxcb1-dev:arm64
)

# Prints those of the given packages that are not installed.
missing_of() {
  local package
  for package in "$@"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed"; then
      echo "$package"
    fi
  done
}

if $window_only; then
  test_packages=()
  page_packages=()
  cross_packages=()
fi
mapfile -t missing < <(missing_of "${window_packages[@]}" "${test_packages[@]}" "${page_packages[@]}")
mapfile -t cross_missing < <(missing_of "${cross_packages[@]}")
add_arm64=false
$window_only || dpkg --print-foreign-architectures | grep -qx arm64 || add_arm64=true

run_as_root=()
[ "$(id -u)" -eq 0 ] || run_as_root=(sudo)

# Another program may hold apt's and dpkg's locks for minutes, such as the
# unattended upgrades after boot: wait for it, at most ten minutes, instead of
# failing. apt-get install waits for dpkg's locks when told to; Debian 12's
# apt-get update and its downloads do not, so those locks are watched here.
lock_wait_seconds=600

# Prints the first of the given lock files that a process holds, with that
# process. apt and dpkg lock with fcntl, which flock(1) does not see; lslocks
# (util-linux, on every Debian system) lists every kind, also to a user.
lock_holder() {
  local lock id device inode pid command
  for lock in "$@"; do
    [ -e "$lock" ] || continue
    id=$(stat -c '%Hd:%Ld %i' "$lock")
    while read -r device inode pid command; do
      if [ "$device $inode" = "$id" ]; then
        echo "$lock (held by process $pid, $command)"
        return 0
      fi
    done < <(lslocks --noheadings --raw --output MAJ:MIN,INODE,PID,COMMAND)
  done
  return 1
}

# Returns once none of the given lock files is held, saying so in one line
# when it has to wait; ends the script with an error at the time limit.
wait_for_locks() {
  local holder waited=0
  holder=$(lock_holder "$@") || return 0
  echo "Waiting up to $((lock_wait_seconds / 60)) minutes for the package manager's lock $holder"
  while holder=$(lock_holder "$@"); do
    if [ "$waited" -ge "$lock_wait_seconds" ]; then
      echo "error: the package manager's lock $holder is still held after" \
           "$((lock_wait_seconds / 60)) minutes; run $0 again when that program has finished" >&2
      exit 1
    fi
    sleep 2
    waited=$((waited + 2))
  done
}

apt_update() {
  wait_for_locks /var/lib/apt/lists/lock
  "${run_as_root[@]}" apt-get update -q
}

# DPkg::Lock::Timeout covers a program that takes dpkg's locks after the look.
apt_install() {
  wait_for_locks /var/lib/dpkg/lock-frontend /var/lib/dpkg/lock /var/cache/apt/archives/lock
  DEBIAN_FRONTEND=noninteractive "${run_as_root[@]}" apt-get install -y -q \
    -o DPkg::Lock::Timeout="$lock_wait_seconds" "$@"
}

# The libraries that the page compiles with emscripten, named by the binary
# package the native build links: giflib (the GIF encoder) and cairo with
# what it draws with (pixman, FreeType, zlib, libpng). Each comes from
# Debian's source package of the very version installed, so that the page
# writes the tool's bytes and paints the window's pixels. They go to
# /usr/local/src/wavemix-SOURCE/VERSION (the version without its epoch), the
# place for sources built locally, outside any clone and shared by all of
# them; tools/build-web.sh takes them from there. apt checks the source files
# against the signed archive index.
page_source_packages=(libgif7 libcairo2 libpixman-1-0 libfreetype6 zlib1g libpng16-16)

# Prints the folder that the source of the given binary package unpacks to.
source_folder() {
  local binary="$1:$(dpkg --print-architecture)"
  local source version
  source=$(dpkg-query -W -f='${source:Package}' "$binary")
  version=$(dpkg-query -W -f='${source:Version}' "$binary")
  echo "/usr/local/src/wavemix-$source/${version#*:}"
}

# apt-get source needs deb-src lines: Debian 12's, with its security updates,
# which the installed libraries may come from.
add_source_list() {
  local list=/etc/apt/sources.list.d/wavemix-deb-src.sources
  grep -qs bookworm-security "$list" && return 0
  if [ ! -f "$list" ] && grep -rqs '^Types:.*deb-src\|^deb-src ' /etc/apt/sources.list /etc/apt/sources.list.d/; then
    return 0
  fi
  echo "Adding Debian 12's source packages in $list"
  "${run_as_root[@]}" tee "$list" >/dev/null <<'SOURCES'
Types: deb-src
URIs: http://deb.debian.org/debian
Suites: bookworm bookworm-updates
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg

Types: deb-src
URIs: http://deb.debian.org/debian-security
Suites: bookworm-security
Components: main
Signed-By: /usr/share/keyrings/debian-archive-keyring.gpg
SOURCES
}

# Unpacks into the current folder the source of `source` at `version`. A
# mirror may lack a file of it, such as a security update's source: then the
# newest source of the same upstream release that it serves, and at last the
# upstream tarball alone, which the version's checksums still vouch for.
# Says which one it took when it is not the version asked for.
unpack_source() {
  local source=$1 version=$2 other
  "${run_as_root[@]}" apt-get source -q "$source=$version" && return 0
  for other in $(apt-cache showsrc "$source" | sed -n 's/^Version: //p' | sort -urV); do
    [ "$other" != "$version" ] && [ "${other%-*}" = "${version%-*}" ] || continue
    if "${run_as_root[@]}" apt-get source -q "$source=$other"; then
      echo "warning: $source $version's source is not served here; took $other's instead" >&2
      return 0
    fi
  done
  "${run_as_root[@]}" apt-get source -q --tar-only "$source=$version" || return 1
  "${run_as_root[@]}" tar -xf "$(find . -maxdepth 1 -name '*.orig.tar.*' ! -name '*.asc')"
  echo "warning: $source $version's Debian changes are not served here; took its upstream tarball" >&2
}

# Unpacks the source of each given binary package that is not unpacked yet;
# the folder's .unpacked names what was unpacked into it.
fetch_page_sources() {
  local binary folder source version unpack
  local wanted=()
  for binary in "$@"; do
    [ -f "$(source_folder "$binary")/.unpacked" ] || wanted+=("$binary")
  done
  [ ${#wanted[@]} -eq 0 ] && return 0
  add_source_list
  apt_update
  for binary in "${wanted[@]}"; do
    folder=$(source_folder "$binary")
    source=$(dpkg-query -W -f='${source:Package}' "$binary:$(dpkg --print-architecture)")
    version=$(dpkg-query -W -f='${source:Version}' "$binary:$(dpkg --print-architecture)")
    echo "Unpacking $source $version's source in $folder"
    unpack=$("${run_as_root[@]}" mktemp -d)
    # apt downloads as its own unprivileged user, into a folder it may write
    # and the caller may enter.
    "${run_as_root[@]}" chown _apt "$unpack"
    "${run_as_root[@]}" chmod 755 "$unpack"
    (cd "$unpack" && unpack_source "$source" "$version") 2>&1
    "${run_as_root[@]}" mkdir -p "$(dirname "$folder")"
    "${run_as_root[@]}" rm -rf "$folder"
    "${run_as_root[@]}" mv "$(find "$unpack" -mindepth 1 -maxdepth 1 -type d)" "$folder"
    (cd "$folder" && dpkg-parsechangelog -S Version 2>/dev/null || echo "$version upstream") |
      "${run_as_root[@]}" tee "$folder/.unpacked" >/dev/null
    "${run_as_root[@]}" rm -rf "$unpack"
  done
}

if [ ${#missing[@]} -eq 0 ] && [ ${#cross_missing[@]} -eq 0 ]; then
  $window_only || fetch_page_sources "${page_source_packages[@]}"
  exit 0
fi
if $add_arm64; then
  echo "Adding the dpkg architecture arm64"
  "${run_as_root[@]}" dpkg --add-architecture arm64
fi
apt_update
if [ ${#missing[@]} -gt 0 ]; then
  echo "Installing: ${missing[*]}"
  apt_install "${missing[@]}"
fi
# The :arm64 packages must sit beside the amd64 ones: apt stops rather than
# remove any package to make room for them.
if [ ${#cross_missing[@]} -gt 0 ]; then
  echo "Installing: ${cross_missing[*]}"
  apt_install --no-remove "${cross_missing[@]}"
fi
$window_only || fetch_page_sources "${page_source_packages[@]}"
