#!/usr/bin/env bash
# scripts/accessibility-tree.sh in each language the program speaks: its walk through the tree
# reaches the diagram window, named in the locale's language, whatever language was chosen in the
# menu before.
#
# Needs what the script needs: xvfb, at-spi2-core, python3-pyatspi, dbus.
# Usage: tests/ui/accessibility_tree_languages.sh BUILD-FOLDER     (exit 77: a package missing)
set -euo pipefail

root=$(cd "$(dirname "$0")/../.." && pwd)
build=$1
for needed in Xvfb dbus-run-session /usr/libexec/at-spi-bus-launcher; do
  command -v "$needed" >/dev/null 2>&1 || { echo "no $needed: skipped" >&2; exit 77; }
done
/usr/bin/python3 -c 'import pyatspi' 2>/dev/null || { echo "no pyatspi: skipped" >&2; exit 77; }

# A user's own choice of the other language, which the walk must not go by.
config=$(mktemp -d)
trap 'rm -rf "$config"' EXIT
mkdir -p "$config/idcalc"
printf '[interface]\nlanguage=ru\n' >"$config/idcalc/idcalc.conf"

status=0
for case in "en_US.UTF-8|[canvas] 'Mollier (h-x) diagram, P = 99000 Pa'" \
  "C|[canvas] 'I-d диаграмма, P = 99000 Па'"; do
  locale=${case%%|*}
  expected=${case#*|}
  if ! tree=$(env -u LC_ALL -u LC_MESSAGES LANG="$locale" XDG_CONFIG_HOME="$config" \
    "$root/scripts/accessibility-tree.sh" "$build" 2>&1); then
    echo "LANG=$locale: the walk failed: $(tail -n 1 <<<"$tree")" >&2
    status=1
  elif ! grep -qF "$expected" <<<"$tree"; then
    echo "LANG=$locale: no $expected" >&2
    status=1
  fi
done
exit $status
