#!/usr/bin/env bash
# The wheel as a Python user installs it: a copy of the tree built by `pip install` into a fresh
# venv, offline, with Debian's setuptools, wheel, pybind11 and NumPy; then the module installed
# there (not the build's) runs the argument, chart and xarray suites and gives idcalc-cli's result.
# Usage: scripts/wheel-test.sh IDCALC-CLI
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)
cli=$(realpath "${1:?usage: scripts/wheel-test.sh IDCALC-CLI}")
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

mkdir "$work/src"
tar -C "$root" --exclude='./build*' --exclude=./.git --exclude='*.egg-info' -cf - . | tar -C "$work/src" -xf -
/usr/bin/python3 -m venv --system-site-packages "$work/venv"
CMAKE_BUILD_PARALLEL_LEVEL=${CMAKE_BUILD_PARALLEL_LEVEL:-4} \
  "$work/venv/bin/pip" install --no-build-isolation --no-index --quiet "$work/src"

cd "$root/tests/python"
python="$work/venv/bin/python"
where=$(env -u PYTHONPATH "$python" -c 'import idcalc; print(idcalc.__file__)')
case "$where" in
  "$work/venv/"*) ;;
  *) echo "wheel-test: idcalc comes from $where, not the venv" >&2; exit 1 ;;
esac
env -u PYTHONPATH IDCALC_CLI="$cli" PYTHONDONTWRITEBYTECODE=1 MPLBACKEND=Agg \
  "$python" -m unittest test_arguments test_chart test_xarray
got=$(env -u PYTHONPATH "$python" -c 'import idcalc
r = idcalc.calculate(3, 25.1, 60.0, 99000.0, model="tables")
print(";".join(f"{r[k]:.4f}".rstrip("0").rstrip(".") for k in idcalc.COLUMNS[:6]))')
want=$(printf '3;25.1;60;99000\n' | "$cli" --batch --decimal-separator .)
[ "$got" = "$want" ] || { echo "wheel-test: the wheel gives $got, idcalc-cli $want" >&2; exit 1; }
echo "wheel-test: the wheel installed into a venv, checked: $got"
