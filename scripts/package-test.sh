#!/usr/bin/env bash
# Builds the Debian packages (idcalc, libidcalc2, libidcalc-dev, python3-idcalc), checks them with
# lintian (no warning, no error), installs them on
# this machine with apt, checks what they installed (a C program built against pkg-config idcalc,
# the Python module) and removes them again, checking that nothing of them is left. Runs as root
# (CI does); refuses to run when one is installed already, so that it never removes someone's own
# installation.
#
# Usage: scripts/package-test.sh [BUILD-FOLDER]     (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
cd "$root"
build=${1:-build}
export DEBIAN_FRONTEND=noninteractive

fail() {
  echo "package-test: $*" >&2
  exit 1
}

[ "$(id -u)" -eq 0 ] || fail "needs root: it installs and removes the package"
packages=(idcalc libidcalc2 libidcalc-dev python3-idcalc)
for package in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null || true)
  [ -z "$status" ] || [ "$status" = not-installed ] ||
    fail "$package is on this machine already ($status); remove it first: apt-get purge $package"
done

for package in "${packages[@]}"; do rm -f "$build/${package}"_*.deb; done
make package BUILD="$build"
debs=()
for package in "${packages[@]}"; do
  found=("$build/${package}"_*_amd64.deb)
  [ ${#found[@]} -eq 1 ] && [ -f "${found[0]}" ] || fail "expected one $build/${package}_*_amd64.deb"
  debs+=("$(realpath "${found[0]}")")
  echo "package-test: ${debs[-1]}"
done

# What the packages hold: their files and their folders, as absolute paths.
contents() { for d in "${debs[@]}"; do dpkg-deb -c "$d"; done; }
files=$(contents | awk '$1 ~ /^-/ || $1 ~ /^l/ { sub(/^\./, "", $6); print $6 }')
folders=$(contents | awk '$1 ~ /^d/ { sub(/^\./, "", $6); sub(/\/$/, "", $6); print $6 }')
for wanted in /usr/bin/idcalc /usr/bin/idcalc-cli /usr/bin/idcalc-diagram /usr/share/applications/idcalc.desktop \
  /usr/share/icons/hicolor/scalable/apps/idcalc.svg /usr/share/icons/hicolor/48x48/apps/idcalc.png \
  /usr/share/icons/hicolor/256x256/apps/idcalc.png /usr/share/man/man1/idcalc.1.gz \
  /usr/share/man/man1/idcalc-cli.1.gz /usr/share/doc/idcalc/copyright /usr/include/idcalc.h \
  /usr/share/doc/libidcalc2/copyright /usr/share/doc/libidcalc-dev/copyright \
  /usr/share/doc/libidcalc2/changelog.gz /usr/lib/x86_64-linux-gnu/libidcalc.so.2 \
  /usr/lib/x86_64-linux-gnu/pkgconfig/idcalc.pc \
  /usr/share/doc/python3-idcalc/copyright /usr/share/mime/packages/idcalc.xml \
  /usr/share/doc/idcalc/manual.ru.md /usr/share/doc/idcalc/chooser.png \
  /usr/lib/python3/dist-packages/idcalc/__init__.py /usr/lib/python3/dist-packages/idcalc/__init__.pyi; do
  grep -qxF "$wanted" <<<"$files" || fail "the packages lack $wanted"
done

# Debian's policy, as lintian checks it: clean of warnings and errors.
lintian --fail-on warning,error --tag-display-limit 0 "${debs[@]}" || fail "lintian finds faults"

installed=0
work=$(mktemp -d)
cleanup() {
  if [ "$installed" -eq 1 ]; then apt-get purge -y "${packages[@]}" >/dev/null || true; fi
  rm -rf "$work"
}
trap cleanup EXIT
installed=1
apt-get install -y "${debs[@]}"

fields=$(dpkg-query -W -f='${Section}|${Maintainer}|${Depends}' idcalc)
echo "package-test: section|maintainer|depends: $fields"
[[ $fields == science\|* ]] || fail "section is not science"
[[ $fields == *qt6-translations-l10n* ]] || fail "Qt's translations are not a dependency"

# Every program finds its libraries, and the calculator prints the README's example.
while read -r program; do
  if ldd "$program" | grep -F 'not found'; then fail "$program misses libraries"; fi
done < <(grep '^/usr/bin/' <<<"$files")
expected=$(awk '/^\$ build\/cli\/idcalc-cli 3 25 60 99000$/ { on = 1; next }
                on && /^```/ { exit }
                on' README.md)
[ -n "$expected" ] || fail "no example of idcalc-cli 3 25 60 99000 in README.md"
actual=$(LC_ALL=C.UTF-8 /usr/bin/idcalc-cli 3 25 60 99000)
diff <(echo "$expected") <(echo "$actual") || fail "idcalc-cli differs from the README's example"

# The library from C through pkg-config and from CMake, and the module from Debian's python3: each
# gives what idcalc-cli --batch gives for the same case.
ldconfig -p | grep -qF libidcalc.so.2 || fail "ldconfig does not know libidcalc.so.2"
cat >"$work/case.c" <<'C'
#include <idcalc.h>
#include <stdio.h>
int main(void) {
  idcalc_result r;
  if (idcalc_calculate(IDCALC_MODEL_TABLES, 0, IDCALC_PAIR_T_RH, 25.1, 60, 99000, &r) != IDCALC_OK)
    return 1;
  printf("%.4f;%.4f;%.4f;%.4f;%.4f;%.4f\n", r.t, r.d, r.I, r.F, r.wet_bulb, r.dew_point);
  idcalc_calculate(IDCALC_MODEL_TABLES, IDCALC_RUSSIAN, IDCALC_PAIR_T_RH, 250, 60, 99000, &r);
  printf("error: %s\n", r.message);
  return r.fault != IDCALC_FAULT_TEMP_OUT_OF_DIAGRAM;
}
C
# shellcheck disable=SC2046  # pkg-config's flags are words
cc -std=c89 -pedantic-errors -Wall -o "$work/case" "$work/case.c" $(pkg-config --cflags --libs idcalc)
c_out=$("$work/case") || fail "the C program on libidcalc failed"
echo "package-test: C: $c_out"
python_out=$(cd "$work" && env -u PYTHONPATH /usr/bin/python3 -c '
import idcalc
r = idcalc.calculate(3, [25.1, 250], 60.0, 99000.0, model="tables", messages="ru")
print(";".join(repr(float(r[k][0])) for k in idcalc.COLUMNS[:6]))
print("error: " + r["error"][1])') || fail "the Python module failed"
echo "package-test: Python: $python_out"
number4() { awk -F';' '/^error/ { print; next } { for (i = 1; i <= NF; i++) printf "%s%.4f", (i > 1 ? ";" : ""), $i; print "" }'; }
batch_out=$(printf '3;25.1;60.0;99000.0\n3;250.0;60.0;99000.0\n' |
  /usr/bin/idcalc-cli --batch --decimal-separator . 2>/dev/null || true)
[ "$(number4 <<<"$c_out")" = "$(number4 <<<"$batch_out")" ] || fail "the C program differs from idcalc-cli: $batch_out"
[ "$(number4 <<<"$python_out")" = "$(number4 <<<"$batch_out")" ] || fail "the module differs from idcalc-cli: $batch_out"
mkdir "$work/cmake"
cat >"$work/cmake/CMakeLists.txt" <<'CMAKE'
cmake_minimum_required(VERSION 3.25)
project(idcalc_user C)
find_package(idcalc 2 REQUIRED)
add_executable(case ../case.c)
target_link_libraries(case PRIVATE idcalc::idcalc)
CMAKE
cmake -S "$work/cmake" -B "$work/cmake/build" >/dev/null && cmake --build "$work/cmake/build" >/dev/null ||
  fail "find_package(idcalc) does not build the C program"
[ "$("$work/cmake/build/case")" = "$c_out" ] || fail "the C program built by CMake differs"

# The desktop entry, the AppStream metadata and the manual pages as the system sees them.
while read -r entry; do desktop-file-validate "$entry"; done < <(grep '\.desktop$' <<<"$files")

# Chain files are of the program's own type, by their name and, under another name, by their
# content; the desktop entry opens that type with the file's name.
chain_type=application/x-idcalc-chain
file_type() { gio info -a standard::content-type "$1" | awk '/standard::content-type:/ { print $2 }'; }
probe=$(mktemp -d)
cp examples/winter.idchain.json "$probe/"
cp examples/winter.idchain.json "$probe/saved.json"
echo '{"format":"other"}' >"$probe/other.json"
for file in winter.idchain.json saved.json; do
  [ "$(file_type "$probe/$file")" = "$chain_type" ] || fail "$file is not $chain_type to the system"
done
[ "$(file_type "$probe/other.json")" = application/json ] || fail "other JSON is taken for a chain"
rm -r "$probe"
desktop=/usr/share/applications/idcalc.desktop
grep -qx "MimeType=$chain_type;" "$desktop" || fail "the desktop entry does not open $chain_type"
grep -qx 'Exec=idcalc %f' "$desktop" || fail "the desktop entry does not pass the file"
grep -q "^$chain_type=.*idcalc.desktop" /usr/share/applications/mimeinfo.cache ||
  fail "the desktop's cache does not list idcalc for $chain_type"
metainfo=$(grep '^/usr/share/metainfo/.*\.metainfo\.xml$' <<<"$files") ||
  fail "the package has no AppStream metainfo"
while read -r component; do appstreamcli validate --no-net "$component"; done <<<"$metainfo"
while read -r page; do
  name=$(basename "$page" .1.gz)
  [ "$(man -w "$name")" = "$page" ] || fail "man -w $name does not find $page"
done < <(grep '^/usr/share/man/man1/.*\.1\.gz$' <<<"$files")

# Removed, the packages leave nothing: no record, no file, no folder that only they had.
apt-get purge -y "${packages[@]}"
installed=0
for package in "${packages[@]}"; do
  [ -z "$(dpkg -L "$package" 2>/dev/null || true)" ] || fail "dpkg still lists $package after the purge"
done
while read -r file; do
  [ ! -e "$file" ] || fail "$file is left after the purge"
done <<<"$files"
while read -r folder; do
  if [ -d "$folder" ] && [ -z "$(ls -A "$folder")" ] && ! dpkg -S "$folder" >/dev/null 2>&1; then
    fail "the empty folder $folder is left after the purge, and no other package has it"
  fi
done <<<"$folders"
[ -z "$(ldconfig -p | grep -F libidcalc)" ] || fail "ldconfig still knows libidcalc after the purge"
echo "package-test: installed, checked and removed without a trace"
