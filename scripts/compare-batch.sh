#!/usr/bin/env bash
# Compares two idcalc-cli builds on generated batches: standard output, standard error and exit
# status of every mode must be the same byte for byte.
# Usage: scripts/compare-batch.sh OLD_CLI NEW_CLI [CASES] [NEW_ARGS...]
#   CASES (default 2000000) mixed cases and as many valid ones, plain and JSON, with "." and ","
#   as separator and with NEW_ARGS (say --jobs 4) given to the new build only. With
#   --drop-empty-lines first, the new build's empty output lines are left out and standard error
#   is not compared (for an old build that wrote nothing for empty lines nor on standard error).
set -euo pipefail
cd "$(dirname "$0")/.."
drop=0
if [ "${1:-}" = --drop-empty-lines ]; then drop=1; shift; fi
old=$1 new=$2 cases=${3:-2000000}
shift 2; [ $# -gt 0 ] && shift
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

python3 scripts/gen-cases.py "$cases" 101 >"$work/mixed.txt"
python3 scripts/gen-cases.py --valid "$cases" 102 >"$work/valid.txt"
# A separator of two bytes and comma-decimal input: the fields then fail or pass differently.
sed 's/\./,/g' "$work/mixed.txt" >"$work/comma.txt"

# Prints the digests of standard output and standard error, and the exit status.
run() {
  local cli=$1 input=$2 filter=$3
  shift 3
  local out
  out=$({
    status=0
    "$cli" --batch "$@" <"$input" 2>"$work/err" || status=$?
    echo "$status" >"$work/status"
  } | if [ "$filter" = 1 ]; then grep -av '^$' || true; else cat; fi | sha256sum | cut -c1-16)
  local err
  err=$(sha256sum <"$work/err" | cut -c1-16)
  [ "$filter" = 1 ] && err=-
  printf '%s %s %s\n' "$out" "$err" "$(cat "$work/status")"
}

failed=0
for input in mixed valid comma; do
  for form in "" --json; do
    for sep in . , $'\xd9\xab'; do
      a=$(run "$old" "$work/$input.txt" "$drop" $form --decimal-separator "$sep")
      b=$(run "$new" "$work/$input.txt" "$drop" $form --decimal-separator "$sep" "$@")
      if [ "$a" = "$b" ]; then
        echo "same: $input ${form:-plain} '$sep' ($cases cases)"
      else
        echo "DIFFERENT: $input ${form:-plain} '$sep': $a / $b"
        failed=1
      fi
    done
  done
done
exit $failed
