#!/usr/bin/env bash
# Runs every fuzz target at once for a bounded time from its seed corpus; fails on any finding
# (a property that does not hold, a sanitizer report, a crash, a leak, a timeout or running out
# of memory). Usage: scripts/fuzz.sh [BUILD_DIR] [SECONDS]   (defaults: build-asan, 60)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-asan}
seconds=${2:-60}
targets=(number_text calculation batch chain_file)
work="$build/fuzz"

pids=()
for t in "${targets[@]}"; do
  mkdir -p "$work/corpus/$t" "$work/artifacts/$t"
  "$build/tests/fuzz/fuzz_$t" -max_total_time="$seconds" -max_len=1024 -timeout=10 \
    -rss_limit_mb=2048 -dict=tests/fuzz/fuzz.dict -print_final_stats=1 \
    -artifact_prefix="$work/artifacts/$t/" "$work/corpus/$t" "tests/fuzz/corpus/$t" \
    >"$work/$t.log" 2>&1 &
  pids+=($!)
done

status=0
for i in "${!targets[@]}"; do
  t=${targets[$i]}
  if wait "${pids[$i]}"; then
    runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$work/$t.log")
    echo "fuzz_$t: no finding in ${seconds}s, $runs inputs"
  else
    status=1
    echo "fuzz_$t: FINDING (log $work/$t.log, input in $work/artifacts/$t/)"
    grep -v '^#' "$work/$t.log" | tail -40
  fi
done
exit $status
