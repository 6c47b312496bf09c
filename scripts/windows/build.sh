#!/usr/bin/env bash
# make windows: Qt for mingw-w64 (built once into the cache), then idcalc cross-built for Windows
# in build-windows, its installation folder, the portable zip and the NSIS installer.
# Usage: scripts/windows/build.sh [BUILD_DIR]   (JOBS may be set)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-windows}
jobs=${JOBS:-$(nproc)}

qt=$(JOBS=$jobs scripts/windows/qt-mingw.sh)
multiarch=$(dpkg-architecture -qDEB_HOST_MULTIARCH)
cmake -S . -B "$build" -G Ninja -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$PWD/cmake/mingw-w64-x86_64.cmake" -DCMAKE_BUILD_TYPE=Release \
  -DCMAKE_PREFIX_PATH="$qt" -DCMAKE_FIND_ROOT_PATH="$qt" -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$multiarch/cmake \
  -DIDCALC_BUILD_TESTS=ON -DIDCALC_BUILD_BENCH=OFF -DIDCALC_BUILD_PYTHON=OFF
cmake --build "$build" -j "$jobs"
scripts/windows/package.sh "$build"
