#!/usr/bin/env bash
# make windows-test: the Windows build's tests under wine (core, processes, files, the windows on
# the offscreen platform), then the installer's test (scripts/windows/installer-test.sh) with the
# installed idcalc-cli against the Linux build's on CASES generated cases of each model.
# Usage: scripts/windows/test.sh WINDOWS_BUILD LINUX_CLI [CASES]   (JOBS may be set)
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$1 linux=$2 cases=${3:-100000}
jobs=${JOBS:-$(nproc)}
export QT_QPA_PLATFORM=offscreen
# shellcheck source=test-locale.sh
. "$here/test-locale.sh"
# wine's prefix made once before the tests start at once in it.
"$build/wine-run" wineboot </dev/null >/dev/null 2>&1 || true
ctest --test-dir "$build" --output-on-failure -j "$jobs" --timeout 300
setup=$(ls "$build"/idcalc-*-setup.exe)
"$here/installer-test.sh" "$setup" "$linux" "$cases"
