#!/usr/bin/env bash
# Instructions per operation, counted by callgrind: each workload runs N and 2N times and the
# difference divided by N is the cost of one run, free of start-up.
#   - idcalc-count workloads: RunCalculation, the mode routines, the conversions, a raised fault
#     and the same fault carried out without an exception;
#   - idcalc-cli --batch itself on files of N and 2N generated cases (scripts/gen-cases.py):
#     everything a case costs, reading and writing included: ordinary cases plain (batch) and
#     JSON (batch-json), ordinary type-3 cases plain (batch3), and a batch where 15 % of the
#     cases fail (batch-15%); the physical model's valid type-3 cases, plain (ashrae3: --model
#     ashrae --batch) and JSON (ashrae3-json).
# Usage: scripts/callgrind.sh [BUILD_DIR] [N]   (defaults: build-bench, 2000; batches 10 × N)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build-bench}
n=${2:-2000}
count="$build/bench/idcalc-count"
cli="$build/cli/idcalc-cli"
command -v valgrind >/dev/null || { echo "callgrind.sh: valgrind is not installed" >&2; exit 1; }
[ -x "$count" ] && [ -x "$cli" ] || { echo "callgrind.sh: build $count and $cli first (make bench)" >&2; exit 1; }
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

# Total instructions of one callgrind run of the command, standard input from the file $input
# (a batch with failing cases exits with status 1, which is no error here).
instructions() {
  { valgrind --tool=callgrind --callgrind-out-file=/dev/null "$@" <"${input:-/dev/null}" 2>&1 >/dev/null || true; } |
    sed -n 's/.*Collected : \([0-9]*\).*/\1/p'
}

printf '%-10s %12s\n' workload instructions
for workload in calc1 calc2 calc3 calc4 calc5 mode1 mode2 mode3 mode4 mode5 text fixed4 fault tryfault; do
  once=$(instructions "$count" "$workload" "$n")
  twice=$(instructions "$count" "$workload" "$((2 * n))")
  printf '%-10s %12s\n' "$workload" "$(((twice - once) / n))"
done

cases=$((10 * n))
for mix in valid type3 failing ashrae3; do
  for size in "$cases" "$((2 * cases))"; do
    case $mix in
      valid) kind=--valid ;;
      type3) kind=--type3 ;;
      failing) kind="--failing 15" ;;
      ashrae3) kind=--ashrae-type3 ;;
    esac
    # shellcheck disable=SC2086  # kind is one or two words
    python3 scripts/gen-cases.py $kind "$size" 7 >"$work/$mix-$size.txt"
  done
done
for workload in batch batch3 batch-15% batch-json ashrae3 ashrae3-json; do
  case $workload in
    batch) mix=valid args=() ;;
    batch3) mix=type3 args=() ;;
    batch-15%) mix=failing args=() ;;
    batch-json) mix=valid args=(--json) ;;
    ashrae3) mix=ashrae3 args=(--model ashrae) ;;
    ashrae3-json) mix=ashrae3 args=(--model ashrae --json) ;;
  esac
  input="$work/$mix-$cases.txt"
  once=$(instructions "$cli" --batch "${args[@]}" --decimal-separator .)
  input="$work/$mix-$((2 * cases)).txt"
  twice=$(instructions "$cli" --batch "${args[@]}" --decimal-separator .)
  printf '%-10s %12s\n' "$workload" "$(((twice - once) / cases))"
done
