#!/usr/bin/env python3
"""Writes a reproducible batch file of mixed cases for idcalc-cli --batch throughput runs.

Usage: scripts/gen-cases.py [--valid | --type3 | --failing PERCENT | --ashrae-type3] [COUNT] [SEED]
       > cases.txt   (1000000 cases, seed 4)

The mix is what a real batch looks like plus the failures a user produces: about 80 % ordinary
cases over all five input types (pressures in Pa and mmHg, 0 to 4 decimals; air that exists,
with a moisture content above 0), 8 % beyond the band
tables, 4 % texts that are not numbers, 3 % divisions by zero, 2 % exponent and blank forms and
3 % malformed lines (wrong field count or type). With --valid, only the ordinary cases, which all
succeed. With --failing P, P % of the cases fail (beyond the tables, not numbers, divisions by
zero and malformed lines in the proportions above, no empty lines) and the rest are ordinary.
With --type3, only the ordinary cases of input type 3 (t and F). With --ashrae-type3, type-3
cases (t -40 to 50 °C, F 5 to 100 %) that the physical model calculates, most of them beyond the
band tables.
"""

import random
import sys


def decimal(rng, low, high, places=None):
    if places is None:
        places = rng.randint(0, 4)
    return f"{rng.uniform(low, high):.{places}f}"


def pressure(rng):
    if rng.random() < 0.75:
        return decimal(rng, 95000, 105000, rng.randint(0, 2))
    return decimal(rng, 720, 780, rng.randint(0, 2))


# Ranges inside the band tables for each input type: first, second.
ORDINARY = {
    1: ((5, 12), (20, 50)),
    2: ((5, 30), (20, 60)),
    3: ((5, 27), (20, 75)),
    4: ((5, 30), (2, 12)),
    5: ((15, 30), (5, 14)),
}


# The I-d diagram's saturated enthalpy at the wet bulb tw, kJ/kg (the band lines e2·tw + e1).
def saturated_enthalpy(tw):
    if tw < 10:
        return 1.98 * tw + 9.5
    if tw < 20:
        return 2.8 * tw + 1.3
    return 4.27 * tw - 28.1


# Air that exists: an enthalpy or a wet bulb whose d is above 0 by a margin (I above 1.005·t), as
# the calculator refuses a negative d.
def exists(kind, first, second):
    if kind == 2:
        return second >= 1.005 * first + 0.5
    if kind == 5:
        return saturated_enthalpy(second) >= 1.005 * first + 0.5
    return True


def ordinary(rng, kind=None):
    kind = kind or rng.randint(1, 5)
    (a_low, a_high), (b_low, b_high) = ORDINARY[kind]
    while True:
        first, second = decimal(rng, a_low, a_high), decimal(rng, b_low, b_high)
        if exists(kind, float(first), float(second)):
            return f"{kind};{first};{second};{pressure(rng)}"


def ashrae_type3(rng):
    return f"3;{decimal(rng, -40, 50)};{decimal(rng, 5, 100)};{pressure(rng)}"


def beyond_tables(rng):
    kind = rng.randint(1, 5)
    if kind == 5:
        return f"5;{decimal(rng, 30, 60)};{decimal(rng, 30, 60)};{pressure(rng)}"
    if kind == 1:
        return f"1;{decimal(rng, 10, 40)};{decimal(rng, 100, 300)};{pressure(rng)}"
    return f"{kind};{decimal(rng, 50, 90)};{decimal(rng, 100, 300)};{pressure(rng)}"


NOT_NUMBERS = ["12,5", "abc", "", " ", "-", "1.2.3", "1 2", "0x10", "1e5000", "--5", "٣", "1e"]


def not_a_number(rng):
    kind = rng.randint(1, 5)
    fields = [decimal(rng, 5, 25), decimal(rng, 5, 25), pressure(rng)]
    fields[rng.randrange(3)] = rng.choice(NOT_NUMBERS[:-1])
    return f"{kind};{';'.join(fields)}"


def division_by_zero(rng):
    if rng.random() < 0.5:
        return f"3;{decimal(rng, 5, 30)};0;{pressure(rng)}"
    return f"{rng.randint(1, 5)};{decimal(rng, 5, 25)};{decimal(rng, 5, 25)};0.55"


def other_forms(rng):
    kind = rng.randint(1, 5)
    first = f"  {decimal(rng, 5, 25)}  "
    second = f"{rng.randint(5, 25)}e0"
    return f"{kind};{first};+{second};{rng.randint(950, 1050)}E2"


MALFORMED = ["6;20;50;101325", "0;20;50;101325", "3;20;50", "3;20;50;101325;1", "x;1;2;3", ";;;"]


def malformed(rng):
    return rng.choice([""] + MALFORMED)


def malformed_failing(rng):
    return rng.choice(MALFORMED)


MIX = [
    (80, ordinary),
    (8, beyond_tables),
    (4, not_a_number),
    (3, division_by_zero),
    (2, other_forms),
    (3, malformed),
]


FAILING = [(8, beyond_tables), (4, not_a_number), (3, division_by_zero), (3, malformed_failing)]


def main():
    args = sys.argv[1:]
    failing = None
    valid = bool(args) and args[0] in ("--valid", "--type3", "--ashrae-type3")
    ordinary_maker = {"--ashrae-type3": ashrae_type3,
                      "--type3": lambda rng: ordinary(rng, 3)}.get(args[0] if valid else "",
                                                                   ordinary)
    if valid:
        args = args[1:]
    elif args and args[0] == "--failing":
        failing = float(args[1]) / 100
        args = args[2:]
    count = int(args[0]) if args else 1_000_000
    rng = random.Random(int(args[1]) if len(args) > 1 else 4)
    makers = [ordinary_maker] if valid else [maker for weight, maker in MIX for _ in range(weight)]
    failers = [maker for weight, maker in FAILING for _ in range(weight)]
    out = sys.stdout
    for _ in range(count):
        if failing is not None:
            maker = rng.choice(failers) if rng.random() < failing else ordinary
        else:
            maker = rng.choice(makers)
        out.write(maker(rng))
        out.write("\n")


if __name__ == "__main__":
    main()
