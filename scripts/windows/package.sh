#!/usr/bin/env bash
# From a Windows build folder: its installation folder (BUILD/stage), the portable
# idcalc-VERSION-windows-x64.zip and the NSIS installer idcalc-VERSION-setup.exe, both in BUILD.
# Usage: scripts/windows/package.sh BUILD
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
build=$(cd "$1" && pwd)
version=$(sed -n 's/^CMAKE_PROJECT_VERSION:STATIC=//p' "$build/CMakeCache.txt")
stage=$build/stage
rm -rf "$stage"
cmake --install "$build" --prefix "$stage" >"$build/install.log"
x86_64-w64-mingw32-strip --strip-unneeded "$stage"/*.exe "$stage"/*.dll "$stage"/plugins/*/*.dll

# The portable zip: one folder, runs from wherever it is unpacked (settings still in the registry).
portable=idcalc-$version-windows-x64
rm -rf "$build/$portable" "$build/$portable.zip"
cp -r "$stage" "$build/$portable"
(cd "$build" && zip -qr -X "$portable.zip" "$portable")
rm -rf "$build/$portable"

# The installer's file lists: every file of the stage, and in the uninstaller each file and then
# each folder, deepest first, so that it removes exactly what it installed.
files=$build/installer-files.nsh unfiles=$build/installer-unfiles.nsh
: >"$files"
: >"$unfiles"
(cd "$stage" && find . -type d | sort) | while read -r dir; do
  rel=${dir#./}
  win=${rel//\//\\}
  [ "$dir" = . ] && echo "SetOutPath \"\$INSTDIR\"" >>"$files" || echo "SetOutPath \"\$INSTDIR\\$win\"" >>"$files"
  (cd "$stage/$dir" && find . -maxdepth 1 -type f | sort) | while read -r f; do
    echo "File \"$stage/${rel:+$rel/}${f#./}\"" >>"$files"
  done
done
(cd "$stage" && find . -type f | sort) | while read -r f; do
  rel=${f#./}
  echo "Delete \"\$INSTDIR\\${rel//\//\\}\"" >>"$unfiles"
done
(cd "$stage" && find . -mindepth 1 -type d | sort -r) | while read -r d; do
  rel=${d#./}
  echo "RMDir \"\$INSTDIR\\${rel//\//\\}\"" >>"$unfiles"
done
makensis -V2 -INPUTCHARSET UTF8 -DVERSION="$version" -DFILES="$files" -DUNFILES="$unfiles" \
  -DICON="$stage/idcalc.ico" -DOUTFILE="$build/idcalc-$version-setup.exe" "$here/installer.nsi"
echo "$build/idcalc-$version-setup.exe"
echo "$build/$portable.zip"
