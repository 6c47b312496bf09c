#!/usr/bin/env bash
# The pictures of docs/python.md, made by idcalc.chart from a build's module: a synthetic year of
# hourly states (Moscow-like: a seasonal and a daily swing) as a density on the physical model's
# diagram, and three states on the tables' diagram with Russian labels.
# Usage: scripts/python-figures.sh [BUILD-FOLDER]   (default: build)
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build}
PYTHONPATH=$build/python MPLBACKEND=Agg /usr/bin/python3 - <<'PY'
import numpy as np
import idcalc
import idcalc.chart

rng = np.random.default_rng(2026)
hours = np.arange(8760)
season = -np.cos(2 * np.pi * (hours - 480) / 8760)
day = -np.cos(2 * np.pi * (hours % 24 - 3) / 24)
t = 5 + 14 * season + 4 * day + rng.normal(0, 3, hours.size)
rh = np.clip(78 - 8 * season - 14 * day + rng.normal(0, 8, hours.size), 15, 100)
year = idcalc.calculate("t_rh", t.round(1), rh.round(), 99000)
ax = idcalc.chart.draw(pressure=99000, states=year, kind="density", gridsize=70)
ax.figure.savefig("docs/python-chart-year.png", dpi=80)

states = idcalc.calculate("t_rh", [-10.0, 20.0, 26.0], [80, 45, 60], 101325, model="tables")
ax = idcalc.chart.draw(model="tables", language="ru", states=states)
ax.figure.savefig("docs/python-chart-tables.png", dpi=80)
print("docs/python-chart-year.png, docs/python-chart-tables.png")
PY
