#!/usr/bin/env bash
# Makes the docs' pictures from the real windows, in Russian into docs/ and in English into
# docs/en/: starts them on a virtual X display, drives a typical calculation, opens the shipped
# winter chain, and saves each window and the printed pages.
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

# Each language as its users see it: in Russian Qt's dialogs in Russian and the comma as decimal
# separator, into docs/ (the Russian manual's pictures); in English into docs/en/ (the English
# manual's and the README's).
for lang in ru_RU.UTF-8 en_US.UTF-8; do
  out=$docs
  [ "$lang" = en_US.UTF-8 ] && out=$docs/en
  mkdir -p "$out"
  # The windows' settings (the model the calculation window remembers) in the run's own folder,
  # fresh for each language.
  config=$(mktemp -d "$runtime/config.XXXXXX")
  env -u LC_ALL -u LC_NUMERIC -u LC_MESSAGES LANG=$lang XDG_RUNTIME_DIR="$runtime" \
    XDG_CONFIG_HOME="$config" QT_QPA_PLATFORM=xcb \
    "$tool" "$out"

  # The printed page as a picture at the window's 96 pixels per inch, the diagram's pages at 110.
  pdftoppm -png -r 96 -singlefile "$out/printed-page.pdf" "$out/printed-page"
  pdftoppm -png -r 110 -singlefile "$out/diagram-page.pdf" "$out/diagram-page"
  pdftoppm -png -r 110 -singlefile "$out/winter-chain-page.pdf" "$out/winter-chain-page"
  rm -f "$out/printed-page.pdf" "$out/diagram-page.pdf" "$out/winter-chain-page.pdf"
  echo "$out/printed-page.png"
  echo "$out/diagram-page.png"
  echo "$out/winter-chain-page.png"
done
