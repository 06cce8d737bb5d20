# Cross build for 64-bit ARM on Debian: the cross compiler g++-aarch64-linux-gnu,
# the libraries of the multiarch :arm64 development packages, and the programs
# run under qemu (qemu-user-static), the tests and the build's own generators.
#   cmake -S . -B build-arm64 -DCMAKE_TOOLCHAIN_FILE=cmake/aarch64-linux-gnu.cmake
set(CMAKE_SYSTEM_NAME Linux)
set(CMAKE_SYSTEM_PROCESSOR aarch64)
set(CMAKE_C_COMPILER aarch64-linux-gnu-gcc)
set(CMAKE_CXX_COMPILER aarch64-linux-gnu-g++)

# Libraries and package files from the multiarch folders of the :arm64
# packages (/usr/lib/aarch64-linux-gnu); the host's never.
set(CMAKE_LIBRARY_ARCHITECTURE aarch64-linux-gnu)
set(CMAKE_IGNORE_PREFIX_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(CMAKE_IGNORE_PATH /usr/lib/x86_64-linux-gnu /lib/x86_64-linux-gnu)
set(PKG_CONFIG_EXECUTABLE aarch64-linux-gnu-pkg-config CACHE FILEPATH "pkg-config for arm64")

# The loader and the C and C++ runtime come from the cross compiler's folder;
# the other :arm64 libraries from the host's multiarch folders, where qemu
# looks when the prefix lacks a path.
set(CMAKE_CROSSCOMPILING_EMULATOR qemu-aarch64-static -L /usr/aarch64-linux-gnu)

# Qt's generators (moc, uic, rcc, lrelease) run on this machine: the amd64
# packages' tools, which Qt finds through the host's prefix.
set(QT_HOST_PATH /usr)
