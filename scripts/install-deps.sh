#!/usr/bin/env bash
# Installs the Debian packages that building, running and testing need; does nothing when all are there.
# Usage: scripts/install-deps.sh [run|all|windows]
#   run: what building and running idcalc and idcalc-cli need;
#   all (the default): also the tests, the benchmarks and the clang sanitizer and fuzzing builds;
#   windows: what make windows and its tests need (the cross-compiler, Qt's source, NSIS, wine).
set -euo pipefail

mode=${1:-all}
# Compiler, CMake, Qt for the windows, Qt's Russian dialogs, Qt's Linguist tools (lrelease builds
# the English translation, lupdate checks it is complete), the fonts the windows are laid out for;
# python3 (the manual pages) and librsvg2-bin (the icon's PNG sizes), which configuring requires;
# zlib1g-dev for the diagram's fast PNG export.
run_packages=(
  build-essential cmake make pkg-config zlib1g-dev
  qt6-base-dev qt6-base-dev-tools qt6-translations-l10n libgl-dev
  qt6-tools-dev qt6-l10n-tools
  fonts-dejavu-core fonts-liberation2
  python3 librsvg2-bin
)
# GoogleTest, Google Benchmark, clang with its sanitizer runtimes, clang-format, the reference models
# (python3-mpmath: the physical model evaluated in higher precision).
test_packages=(
  libgtest-dev libgmock-dev googletest libbenchmark-dev
  clang libclang-rt-14-dev clang-format
  python3-mpmath
  # The chooser clicked at once on a virtual X display (tests/ui/click_at_start.sh)
  xvfb xdotool
  # The Python module (pybind11 over the C API), what it works on and its Dask path on a cluster
  python3-dev pybind11-dev python3-numpy python3-pandas python3-dask python3-distributed
  # its xarray example, idcalc.chart on matplotlib, and the wheel built from the tree into a venv
  python3-xarray python3-matplotlib python3-venv python3-pip python3-setuptools python3-wheel
  # make package: the .deb and the checks of the installed package (the chain files' type in the
  # MIME database, read back by gio)
  dpkg-dev desktop-file-utils appstream man-db shared-mime-info libglib2.0-bin
  # the packages checked against Debian's policy
  lintian
  # The printed pages read back as a reader sees them: their text (pdftotext) and picture (pdftoppm)
  poppler-utils
)
# make windows: mingw-w64 with posix threads and its zlib, Ninja, dpkg-source (Qt's source
# package, fetched by apt-get source), NSIS, zip; its tests: GoogleTest's sources, wine64 (the
# tests and the installer run under it), a virtual display with xdotool and xclip (the installed
# program's window driven and its result copied out).
windows_packages=(
  g++-mingw-w64-x86-64-posix libz-mingw-w64-dev ninja-build dpkg-dev nsis zip
  googletest wine64 xvfb xdotool xclip
)
case "$mode" in
  run) packages=("${run_packages[@]}") ;;
  all) packages=("${run_packages[@]}" "${test_packages[@]}") ;;
  windows) packages=("${run_packages[@]}" "${windows_packages[@]}") ;;
  *)
    echo "usage: $0 [run|all|windows]" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
  dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing+=("$p")
done
[ ${#missing[@]} -eq 0 ] && exit 0

echo "Installing: ${missing[*]}"
if [ "$(id -u)" -eq 0 ]; then
  apt-get update
  DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
elif command -v sudo >/dev/null 2>&1; then
  sudo apt-get update
  sudo DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
else
  echo "Run as root: apt-get update && apt-get install -y ${missing[*]}" >&2
  exit 1
fi
