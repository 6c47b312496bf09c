#!/usr/bin/python3
"""Calculates N states through idcalc.calculate, for counting instructions (callgrind) and timing.

    python_states.py N [TYPE] [--threads T] [--model M] [--time]

The cases are a block of about 1,000 realistic states (temperatures with one decimal, humidities with up
to two, pressures in Pa), given by the input type's pair, repeated to N, which costs a copy a
case, so that the difference of two runs is the module's own cost. --time prints the states a
second of the best of five calls. The model is the tables unless --model ashrae.
"""

import argparse
import time

import numpy as np

import idcalc

parser = argparse.ArgumentParser()
parser.add_argument("n", type=int)
parser.add_argument("type", type=int, nargs="?", default=3)
parser.add_argument("--threads", type=int, default=1)
parser.add_argument("--model", choices=idcalc.MODELS, default="tables")
parser.add_argument("--time", action="store_true")
args = parser.parse_args()

rng = np.random.default_rng(4)
block = 1000
# States of type 3 (t with one decimal, F with up to two), each input type's pair taken from them,
# so that every case is a state the tables give.
t = rng.uniform(0, 35, block).round(1)
scale = 10.0 ** rng.integers(0, 3, block)
humidity = (rng.uniform(20, 90, block) * scale).round() / scale
pressure = rng.choice([101325.0, 99000.0, 100500.0, 101324.72, 99391.551], block)
states = idcalc.calculate(3, t, humidity, pressure, model="tables")
first, second = {1: ("d", "I"), 2: ("t", "I"), 3: ("t", "F"), 4: ("t", "d"),
                 5: ("t", "wetBulb")}[args.type]
# The few past the tables' enthalpy are left out, and for type 5 those whose wet bulb the tables
# do not mean (NaN: above the air, near saturation).
given = (states["fault"] == 0) & ~np.isnan(states[first]) & ~np.isnan(states[second])
first, second, pressure = states[first][given], states[second][given], pressure[given]
block = len(pressure)
reps = -(-args.n // block)
first, second, pressure = (np.tile(a, reps)[: args.n] for a in (first, second, pressure))

if args.time:
    best = float("inf")
    for _ in range(5):
        start = time.perf_counter()
        idcalc.calculate(args.type, first, second, pressure, model=args.model,
                         threads=args.threads)
        best = min(best, time.perf_counter() - start)
    print(f"{args.n / best / 1e6:.2f} M states/s (type {args.type}, {args.model}, "
          f"{args.threads} threads)")
else:
    result = idcalc.calculate(args.type, first, second, pressure, model=args.model,
                              threads=args.threads)
    assert not np.isnan(result["t"]).any(), "every case is a state"
