#!/usr/bin/env bash
# The chooser clicked the moment it is on a real (virtual) X display, before the program has made
# its other windows: the program must open the calculation window, never crash. Each run starts
# the program with a chain to open, waits for the chooser to be mapped and clicks its first
# button at once, with xdotool; then checks the program still runs and shows the calculation
# window.
#
# Needs: Xvfb and xdotool (scripts/install-deps.sh installs both with the test packages).
# Usage: tests/ui/click_at_start.sh PROGRAM CHAIN [RUNS]     (exit 77: Xvfb or xdotool missing)
set -euo pipefail

program=$1
chain=$2
runs=${3:-10}
for needed in Xvfb xdotool; do
  command -v "$needed" >/dev/null 2>&1 || { echo "no $needed: skipped" >&2; exit 77; }
done

# shellcheck source=scripts/virtual-display.sh
source "$(dirname "$0")/../../scripts/virtual-display.sh"
export XDG_RUNTIME_DIR=$runtime XDG_CONFIG_HOME=$runtime/config XDG_DATA_HOME=$runtime/data
export QT_QPA_PLATFORM=xcb

failed=0
for run in $(seq "$runs"); do
  QT_QPA_PLATFORM=xcb "$program" "$chain" >"$runtime/out" 2>&1 &
  pid=$!
  # As soon as the chooser is mapped: a tight loop, not xdotool's half-second --sync.
  window=
  for _ in $(seq 2000); do
    window=$(xdotool search --onlyvisible --name '^Выбор типа исходных данных$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
  done
  if [ -z "$window" ]; then
    echo "run $run: the chooser never appeared" >&2
    cat "$runtime/out" >&2
    failed=1
  else
    # The left panel's first button: 280 × 114 at the window's top left.
    xdotool mousemove --window "$window" 140 57 click 1
    shown=
    for _ in $(seq 100); do
      kill -0 "$pid" 2>/dev/null || break
      shown=$(xdotool search --onlyvisible --name '^I-d Диаграмма$' 2>/dev/null | head -n 1) && [ -n "$shown" ] && break
      sleep 0.05
    done
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      echo "run $run: the program ended (status $status) after the click" >&2
      cat "$runtime/out" >&2
      failed=1
      continue
    fi
    if [ -z "$shown" ]; then
      echo "run $run: no calculation window after the click" >&2
      failed=1
    fi
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
[ "$failed" -eq 0 ] && echo "$runs runs: the calculation window opened each time"
exit "$failed"
