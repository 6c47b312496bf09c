#!/usr/bin/env bash
# Prints the windows as a screen reader sees them over AT-SPI: starts the program on a virtual X
# display with an accessibility bus, types a calculation (25 °C, 60 %, 99000 Pa) through the
# accessibility tree alone, opens the diagram window and lists each window's tree: role, name,
# description, text, labelled-by and the focusable state. The program speaks the messages
# locale's language (LANG=en_US.UTF-8 for English), with settings of its own for the run.
#
# Needs (Debian packages; this script installs nothing): xvfb, at-spi2-core, python3-pyatspi, dbus,
# and a build of the program.
#
# Usage: scripts/accessibility-tree.sh [BUILD-FOLDER]     (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
program=$build/app/idcalc
launcher=/usr/libexec/at-spi-bus-launcher

for needed in Xvfb dbus-run-session "$launcher"; do
  if ! command -v "$needed" >/dev/null 2>&1; then
    echo "needs $needed: apt-get install xvfb at-spi2-core python3-pyatspi dbus" >&2
    exit 1
  fi
done
if ! /usr/bin/python3 -c 'import pyatspi' 2>/dev/null; then
  echo "needs pyatspi: apt-get install python3-pyatspi" >&2
  exit 1
fi
if [ ! -x "$program" ]; then
  echo "no $program: build first, e.g. cmake -S . -B $build && cmake --build $build" >&2
  exit 1
fi

# shellcheck source=scripts/virtual-display.sh
source "$root/scripts/virtual-display.sh"
export XDG_RUNTIME_DIR=$runtime
# Neither the user's language choice nor a chain left to recover changes what is walked.
export XDG_CONFIG_HOME=$runtime/config XDG_DATA_HOME=$runtime/data
export QT_QPA_PLATFORM=xcb QT_LINUX_ACCESSIBILITY_ALWAYS_ON=1

cat >"$runtime/tree.py" <<'EOF'
import sys, time
import pyatspi


def application():
    for _ in range(100):
        for app in pyatspi.Registry.getDesktop(0):
            if app is not None and app.name == "idcalc":
                return app
        time.sleep(0.1)
    sys.exit("idcalc did not appear on the accessibility bus")


def find(node, test):
    if test(node):
        return node
    for child in node:
        found = child is not None and find(child, test)
        if found:
            return found
    return None


# The names the walk goes by, in Russian and in English, whichever the program speaks.
def named(russian, english):
    return lambda name: name in (russian, english)


def window(app, title, besides=None):
    # In English the calculation and diagram windows share their title.
    for _ in range(100):
        found = next((w for w in app if w is not None and title(w.name) and w != besides), None)
        if found is not None:
            return found
        time.sleep(0.1)
    sys.exit("no window")


def press(node):
    node.queryAction().doAction(0)
    time.sleep(0.5)


def show(node, depth=0):
    line = "  " * depth + "[%s] %r" % (node.getRoleName(), node.name)
    if node.description:
        line += " description=%r" % node.description
    try:
        text = node.queryText().getText(0, -1)
        if text:
            line += " text=%r" % text
    except NotImplementedError:
        pass
    for relation in node.getRelationSet():
        if relation.getRelationType() == pyatspi.RELATION_LABELLED_BY:
            line += " labelled-by=%r" % relation.getTarget(0).name
    if node.getState().contains(pyatspi.STATE_FOCUSABLE):
        line += " focusable"
    print(line)
    for child in node:
        if child is not None:
            show(child, depth + 1)


app = application()
chooser = window(app, named("Выбор типа исходных данных", "Choose the known pair"))
press(find(chooser, lambda n: named("Температура (°C) и относительная влажность (%)",
                                    "Temperature (°C) and relative humidity (%)")(n.name)))
calculation = window(app, named("I-d Диаграмма", "Mollier (h-x) diagram"))
for name, value in ((named("Температура", "Temperature"), "25"),
                    (named("Относительная влажность", "Relative humidity"), "60"),
                    (named("Барометрическое давление", "Barometric pressure"), "99000")):
    entry = find(calculation, lambda n: n.getRoleName() == "text" and name(n.name))
    entry.queryEditableText().setTextContents(value)
time.sleep(0.3)
press(find(calculation,
           lambda n: n.getRoleName() == "push button" and named("Расчет", "Calculate")(n.name)))
show(calculation)
press(find(calculation,
           lambda n: n.getRoleName() == "menu item" and named("Диаграмма", "Diagram")(n.name)))
print()
show(window(app, named("I-d диаграмма", "Mollier (h-x) diagram"), besides=calculation))
EOF

dbus-run-session -- bash -c '
  "$1" --launch-immediately >/dev/null 2>&1 &
  bus=$!
  sleep 1
  "$2" >/dev/null 2>&1 &
  app=$!
  status=0
  /usr/bin/python3 "$3" || status=$?
  kill $app $bus 2>/dev/null || true
  exit $status
' bash "$launcher" "$program" "$runtime/tree.py"
