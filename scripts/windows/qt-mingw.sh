#!/usr/bin/env bash
# Builds Qt (Debian's qt6-base source, the version of the host's Qt tools) for mingw-w64 once into
# a cache outside the checkout; prints the installed prefix. A second run with the same source
# version and options only prints it.
# Usage: scripts/windows/qt-mingw.sh   (JOBS, IDCALC_CACHE_DIR may be set)
set -euo pipefail

here=$(cd "$(dirname "$0")" && pwd)
toolchain=$here/../../cmake/mingw-w64-x86_64.cmake
jobs=${JOBS:-$(nproc)}
cache=${IDCALC_CACHE_DIR:-${XDG_CACHE_HOME:-$HOME/.cache}/idcalc}

# Qt's host tools (moc, rcc, uic) come from Debian's Qt: the source must be the same version.
version=$(dpkg-query -W -f='${Version}' qt6-base-dev-tools)
# Tablet events off: the source package leaves out the tablet SDK headers. OpenGL on, dynamic:
# the Windows platform plugin needs it, and dynamic loading needs no SDK. Modules the program does
# not use are left out; third-party libraries are Qt's bundled ones, so the DLLs need nothing else.
options=(
  -DCMAKE_BUILD_TYPE=Release -DBUILD_SHARED_LIBS=ON
  -DQT_BUILD_EXAMPLES=OFF -DQT_BUILD_TESTS=OFF -DQT_BUILD_BENCHMARKS=OFF
  -DFEATURE_tabletevent=OFF -DINPUT_opengl=dynamic
  -DFEATURE_sql=OFF -DFEATURE_network=OFF -DFEATURE_dbus=OFF -DFEATURE_concurrent=OFF
  -DFEATURE_system_zlib=OFF -DFEATURE_system_png=OFF -DFEATURE_system_jpeg=OFF
  -DFEATURE_system_pcre2=OFF -DFEATURE_system_harfbuzz=OFF -DFEATURE_system_freetype=OFF
)
compiler=$(x86_64-w64-mingw32-g++-posix -dumpfullversion 2>/dev/null || echo none)
key=$(printf '%s\n' "$compiler" "${options[@]}" "$(cat "$toolchain")" | sha256sum | cut -c1-12)
prefix=$cache/qt6-base-${version//[:~+]/_}-mingw-$key

if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

mkdir -p "$cache"
# One build at a time in this cache: a second caller waits for the first and reuses its result.
exec 9>"$cache/qt-mingw.lock"
flock 9
if [ -f "$prefix/.complete" ]; then
  echo "$prefix"
  exit 0
fi

log() { echo "qt-mingw: $*" >&2; }
work=$cache/work-$key
rm -rf "$work" "$prefix"
mkdir -p "$work/apt/lists/partial" "$work/apt/archives/partial"

# apt-get source needs deb-src lines: the same archives, suites and components as the system's
# deb lines, in a private list, so nothing of the system's apt configuration changes.
apt-get indextargets --format '$(TARGET_OF) $(REPO_URI) $(RELEASE) $(COMPONENT)' |
  awk '$1 == "deb" { print "deb-src " $2 " " $3 " " $4 }' | sort -u >"$work/apt/sources.list"
apt_options=(
  -o "Dir::Etc::SourceList=$work/apt/sources.list" -o "Dir::Etc::SourceParts=$work/apt/none"
  -o "Dir::State::Lists=$work/apt/lists" -o "Dir::Cache::Archives=$work/apt/archives"
  -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=" -o "Debug::NoLocking=1"
  -o "APT::Sandbox::User=$(id -un)"
)
log "fetching qt6-base $version"
apt-get -q "${apt_options[@]}" update >&2
(cd "$work" && apt-get -q "${apt_options[@]}" source --download-only "qt6-base=$version" >&2)
dsc=$(ls "$work"/qt6-base_*.dsc)
dpkg-source --no-check -x "$dsc" "$work/src" >&2

log "building into $prefix with $jobs jobs"
start=$(date +%s)
cmake -G Ninja -S "$work/src" -B "$work/build" -Wno-dev \
  -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DCMAKE_INSTALL_PREFIX="$prefix" \
  -DQT_HOST_PATH=/usr -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/$(dpkg-architecture -qDEB_HOST_MULTIARCH)/cmake \
  "${options[@]}" >"$work/configure.log" 2>&1 || {
  tail -40 "$work/configure.log" >&2
  exit 1
}
cmake --build "$work/build" -j "$jobs" >"$work/build.log" 2>&1 || {
  grep -B2 -A12 -m3 'FAILED\|error:' "$work/build.log" >&2
  exit 1
}
cmake --install "$work/build" >"$work/install.log" 2>&1
echo "$version" >"$prefix/.complete"
log "built in $(($(date +%s) - start)) s"
rm -rf "$work"
echo "$prefix"
