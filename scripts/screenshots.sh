#!/usr/bin/env bash
# Makes the docs' pictures from the real windows: starts them on a virtual X display, drives a
# typical calculation, opens the shipped winter chain, and saves each window and the printed
# pages into docs/.
#
# Needs (Debian packages; this script installs nothing): xvfb, poppler-utils (pdftoppm), and a
# build with the window tests, which builds the tool it runs. openbox, when installed, draws the
# window frames with their captions; without it the pictures show the windows without frames.
#
# Usage: scripts/screenshots.sh [BUILD-FOLDER]     (default: build)
set -euo pipefail

root=$(cd "$(dirname "$0")/.." && pwd)
build=${1:-$root/build}
tool=$build/tests/ui/idcalc_screenshots
docs=$root/docs

for program in Xvfb pdftoppm; do
  if ! command -v "$program" >/dev/null 2>&1; then
    echo "needs $program: apt-get install xvfb poppler-utils" >&2
    exit 1
  fi
done
if [ ! -x "$tool" ]; then
  echo "no $tool: build first, e.g. cmake -S . -B $build && cmake --build $build" >&2
  exit 1
fi

# shellcheck source=scripts/virtual-display.sh
source "$root/scripts/virtual-display.sh"
if command -v openbox >/dev/null 2>&1; then
  openbox --sm-disable >/dev/null 2>&1 &
  pids+=($!)
  sleep 1
fi

# As a Russian user sees it: Qt's dialogs in Russian, the comma as decimal separator.
mkdir -p "$docs"
# The windows' settings (the model the calculation window remembers) in the run's own folder.
env -u LC_ALL -u LC_NUMERIC LANG=ru_RU.UTF-8 XDG_RUNTIME_DIR="$runtime" XDG_CONFIG_HOME="$runtime" \
  QT_QPA_PLATFORM=xcb \
  "$tool" "$docs"

# The printed page as a picture at the window's 96 pixels per inch, the diagram's pages at 110.
pdftoppm -png -r 96 -singlefile "$docs/printed-page.pdf" "$docs/printed-page"
pdftoppm -png -r 110 -singlefile "$docs/diagram-page.pdf" "$docs/diagram-page"
pdftoppm -png -r 110 -singlefile "$docs/winter-chain-page.pdf" "$docs/winter-chain-page"
rm -f "$docs/printed-page.pdf" "$docs/diagram-page.pdf" "$docs/winter-chain-page.pdf"
echo "$docs/printed-page.png"
echo "$docs/diagram-page.png"
echo "$docs/winter-chain-page.png"
