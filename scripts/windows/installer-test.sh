#!/usr/bin/env bash
# The Windows installer under wine, in a wine prefix of its own: a silent install into Program
# Files (files, Start-menu entries, the uninstaller and the chain files registered), the
# installed program's window on a virtual display with a calculation typed into it and copied
# out, the installed idcalc-cli against the Linux build, and a silent uninstall that leaves
# nothing behind.
# Usage: scripts/windows/installer-test.sh SETUP.EXE LINUX_CLI [CASES]
set -euo pipefail
here=$(cd "$(dirname "$0")" && pwd)
setup=$(realpath "$1") linux=$(realpath "$2") cases=${3:-100000}
# shellcheck source=test-locale.sh
. "$here/test-locale.sh"

# shellcheck source=../virtual-display.sh
. "$here/../virtual-display.sh"
export WINEPREFIX=$runtime/prefix WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
wine=/usr/lib/wine/wine64
[ -x "$wine" ] || wine=$(command -v wine64 || command -v wine)
server=$(dirname "$wine")/wineserver
[ -x "$server" ] || server=$(command -v wineserver)
cleanup_wine() { "$server" -k 2>/dev/null || true; cleanup; }
trap cleanup_wine EXIT
passed=0 failed=0
check() {  # check "what" command...
  local what=$1
  shift
  if "$@"; then
    passed=$((passed + 1))
    echo "ok: $what"
  else
    failed=$((failed + 1))
    echo "FAILED: $what"
  fi
}
reg_has() { "$wine" reg query "$1" ${2:+/v "$2"} >/dev/null 2>&1; }

# A wine server kept between the programs below, and wine's services started apart from them (a
# program's output would stay open in the services it started).
"$wine" wineboot -i </dev/null >/dev/null 2>&1
"$server" -p 2>/dev/null || true
drive=$WINEPREFIX/drive_c
programs=$drive/Program\ Files/idcalc
menu=$drive/ProgramData/Microsoft/Windows/Start\ Menu/Programs/idcalc
uninstall='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\idcalc'

"$wine" "$setup" /S
check "installed into Program Files" test -x "$programs/idcalc.exe" -a -f "$programs/idcalc-cli.exe" \
  -a -f "$programs/idcalc.dll" -a -f "$programs/include/idcalc.h" -a -f "$programs/lib/libidcalc.dll.a" \
  -a -f "$programs/translations/qtbase_ru.qm" -a -f "$programs/plugins/platforms/qwindows.dll" \
  -a -f "$programs/doc/README.md"
check "Start-menu entries" test -f "$menu/idcalc.lnk" -a -f "$menu/Удалить idcalc.lnk"
check "uninstaller registered" reg_has "$uninstall" UninstallString
check "chain files opened by the program" reg_has 'HKLM\Software\Classes\idcalc.chain\shell\open\command'

# The real window: the chooser, then from its focused first button (temperature and moisture
# content) the calculation of t = 20 °C, d = 8 g/kg at 101325 Pa typed in the specified Tab order
# (Температура, Влагосодержание, Расчет, Давление), Enter, and the results copied with Ctrl+C from
# the "Расчет" button (an entry's Ctrl+C copies its own selection).
(cd "$runtime" && "$wine" "C:\\Program Files\\idcalc\\idcalc.exe" >"$runtime/gui.log" 2>&1) &
pids+=($!)
chooser=$(timeout 60 xdotool search --sync --name '^Выбор типа исходных данных$' | head -n 1 || true)
check "the installed idcalc.exe shows «Выбор типа исходных данных»" test -n "$chooser"
copied=""
if [ -n "$chooser" ]; then
  sleep 2
  xdotool windowfocus --sync "$chooser"
  xdotool key space
  form=$(timeout 30 xdotool search --sync --name '^I-d Диаграмма$' | head -n 1 || true)
  if [ -n "$form" ]; then
    sleep 1
    xdotool windowfocus --sync "$form"
    xdotool type --delay 80 20
    xdotool key Tab
    xdotool type --delay 80 8
    xdotool key Tab
    xdotool type --delay 80 101325
    xdotool key --delay 300 Return shift+Tab ctrl+c
    sleep 1
    copied=$(xclip -selection clipboard -t UTF8_STRING -o 2>/dev/null || true)
  fi
  [ -z "${IDCALC_WINDOW_SHOT:-}" ] || xwd -root -silent | convert xwd:- "$IDCALC_WINDOW_SHOT" || true
fi
echo "copied from the window:"
echo "${copied:-(nothing)}"
window_matches() {
  local line expected
  expected=$("$linux" 4 20 8 101325)
  [ -n "$expected" ] || return 1
  while IFS= read -r line; do grep -qxF -- "$line" <<<"$copied" || return 1; done <<<"$expected"
}
check "a calculation through the window gives the Linux tool's result" window_matches
# Closed as Windows closes a program (WM_CLOSE to its windows): the chooser's closing ends it.
gui=${pids[-1]}
"$wine" taskkill /IM idcalc.exe >/dev/null 2>&1 || true
for _ in $(seq 50); do kill -0 "$gui" 2>/dev/null || break; sleep 0.2; done
check "the program ends when its windows are closed" bash -c "! kill -0 $gui 2>/dev/null"
"$wine" taskkill /F /IM idcalc.exe >/dev/null 2>&1 || true

check "the installed idcalc-cli.exe equals the Linux build on $cases generated cases of each model" \
  /usr/bin/python3 "$here/compare-linux.py" "$linux" "$programs/idcalc-cli.exe" --runner "$wine" \
  --cases "$cases"

"$wine" "$programs/uninstall.exe" /S
# The uninstaller copies itself to a temporary folder and runs from there: wait for it.
for _ in $(seq 100); do [ -e "$programs" ] || break; sleep 0.2; done
check "the uninstaller removes the program's folder" test ! -e "$programs"
[ ! -e "$programs" ] || find "$programs"
check "and its Start-menu entries" test ! -e "$menu"
check "and its registration" bash -c "! $(printf %q "$wine") reg query '$uninstall' >/dev/null 2>&1"
check "and the chain files' type" bash -c \
  "! $(printf %q "$wine") reg query 'HKLM\\Software\\Classes\\idcalc.chain' >/dev/null 2>&1"
check "and the data folder" test ! -e "$drive/users/$(id -un)/AppData/Local/idcalc"
check "and the settings" bash -c "! $(printf %q "$wine") reg query 'HKCU\\Software\\idcalc' >/dev/null 2>&1"
echo "installer: $passed passed, $failed failed"
[ "$failed" -eq 0 ]
