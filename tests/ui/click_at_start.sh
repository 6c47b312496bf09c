#!/usr/bin/env bash
# The chooser clicked the moment it is on a real (virtual) X display, before the program has made
# its other windows: the program must open the calculation window, never crash. Each run starts
# the program with a chain to open, waits for the chooser to be mapped and clicks its first
# button at once, with xdotool; then checks the program still runs and shows the calculation
# window.
#
# The chain's diagram window opens over the chooser a moment after it. Under load the click can
# come after it and land on the diagram window instead: such a run shows nothing of the chooser
# and is made again (up to three times RUNS runs in all). Whether the click reached the chooser is
# read from the window under the pointer just after it, which, as a window here is never lowered
# or unmapped, is the chooser only if the chooser was on top at the click.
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
# xdotool matches the Cyrillic window names by a regular expression in the locale's character set:
# a UTF-8 one, whatever the caller's (under POSIX nothing matches). The program speaks Russian
# under it, as the names expect.
export LC_ALL=C.UTF-8

# Waits are deadlines in seconds, not counts of tries: a loaded machine (or a sanitizer build)
# takes longer for each xdotool call as for the program.
now() { date +%s%N; }
seconds_since() { echo $((($(now) - $1) / 1000000000)); }

failed=0
done_runs=0
attempts=0
while [ "$done_runs" -lt "$runs" ] && [ "$attempts" -lt $((3 * runs)) ]; do
  attempts=$((attempts + 1))
  run=$attempts
  "$program" "$chain" >"$runtime/out" 2>&1 &
  pid=$!
  # As soon as the chooser is mapped: a tight loop, not xdotool's half-second --sync.
  window=
  started=$(now)
  while [ "$(seconds_since "$started")" -lt 60 ]; do
    window=$(xdotool search --onlyvisible --name '^Выбор типа исходных данных$' 2>/dev/null | head -n 1) && [ -n "$window" ] && break
    kill -0 "$pid" 2>/dev/null || break
  done
  if [ -z "$window" ]; then
    echo "run $run: the chooser never appeared" >&2
    cat "$runtime/out" >&2
    failed=1
    done_runs=$((done_runs + 1))
  else
    # The left panel's first button: 280 × 114 at the window's top left.
    under=$(xdotool mousemove --window "$window" 140 57 click 1 getmouselocation --shell |
      sed -n 's/^WINDOW=//p')
    shown=
    started=$(now)
    while [ "$(seconds_since "$started")" -lt 20 ]; do
      kill -0 "$pid" 2>/dev/null || break
      shown=$(xdotool search --onlyvisible --name '^I-d Диаграмма$' 2>/dev/null | head -n 1) && [ -n "$shown" ] && break
      sleep 0.05
    done
    if ! kill -0 "$pid" 2>/dev/null; then
      wait "$pid" && status=0 || status=$?
      echo "run $run: the program ended (status $status) after the click" >&2
      cat "$runtime/out" >&2
      failed=1
      done_runs=$((done_runs + 1))
      continue
    fi
    if [ -n "$shown" ]; then
      done_runs=$((done_runs + 1))
    elif [ "$under" = "$window" ]; then
      echo "run $run: no calculation window after the click" >&2
      failed=1
      done_runs=$((done_runs + 1))
    else
      echo "run $run: the diagram window was over the chooser by the click; once more" >&2
    fi
  fi
  kill -9 "$pid" 2>/dev/null || true
  wait "$pid" 2>/dev/null || true
done
if [ "$done_runs" -lt "$runs" ]; then
  echo "only $done_runs of $runs runs clicked the chooser in $attempts tries" >&2
  failed=1
fi
[ "$failed" -eq 0 ] && echo "$runs runs: the calculation window opened each time ($attempts tries)"
exit "$failed"
