#!/usr/bin/env bash
# Instructions per operation, counted by callgrind: each workload of idcalc-count runs N and 2N
# times and the difference divided by N is the cost of one run, free of start-up.
# Usage: scripts/callgrind.sh [BUILD_DIR] [N]   (defaults: build-bench, 2000)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
n=${2:-2000}
count="$build/bench/idcalc-count"
command -v valgrind >/dev/null || { echo "callgrind.sh: valgrind is not installed" >&2; exit 1; }
[ -x "$count" ] || { echo "callgrind.sh: build $count first (make bench)" >&2; exit 1; }

# Total instructions of one callgrind run of the workload.
instructions() {
  valgrind --tool=callgrind --callgrind-out-file=/dev/null "$count" "$1" "$2" 2>&1 |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

printf '%-8s %12s\n' workload instructions
for workload in calc1 calc2 calc3 calc4 calc5 mode1 mode2 mode3 mode4 mode5 text fixed4 fault; do
  once=$(instructions "$workload" "$n")
  twice=$(instructions "$workload" "$((2 * n))")
  printf '%-8s %12s\n' "$workload" "$(((twice - once) / n))"
done
