#!/usr/bin/env python3
"""Check the I-d diagram's exported data against the reference model.

    python3 check_diagram.py IDCALC_DIAGRAM [--jobs J] [--random N] [--seed S]

For each case (a fixed list plus N random states and pressures) runs
`IDCALC_DIAGRAM --decimal-separator . OUT.json TYPE FIRST SECOND PRESSURE`,
reads the JSON strictly (numbers kept as their decimal text) and recomputes
with model.py, independently of the program:

  * the pressure and factor from the barometric entry;
  * the limits: one raw unit past the highest t and I the model refuses;
  * every point of every line from its line's defining pair (input type 4:
    t and d; input type 1: d and I): t, d and I exactly; F curves within
    0.01 %; isotherms and isenthalps at their value (within ceil(k) raw units
    above a factor of 1, where the program moves a value the calculator would
    not show as typed); every point inside the limits;
  * d = const lines (input type 1) at their value, every whole g/kg up to the
    largest d but the corner's, and grid isenthalps every 2 kJ/kg without gaps;
  * the epsilon protractor's rays: from the pole (d, I) = (0, 0), each end at
    the slope of its value, dI / dd = epsilon / 1000, to the rounding of its
    digits, inside the lines' extent;
  * the vapour-pressure scale: at each tick's d the state on the scale's
    isotherm has p = F * ps / 100 nearest the tick's p (its neighbours in d lie
    either side), the ticks rising in d and p;
  * the state point as the calculation gives it (a wet bulb or dew point the
    tables do not mean, below 0 °C or above the air temperature, and dry air's
    dew point null), and the ends of its construction lines (dew point by type
    4 with d, wet bulb by type 2 with I; none to a value the tables do not mean).

It also writes one SVG, PDF and PNG and checks that the SVG parses as XML, the
PDF has one page and the PNG has the size asked, and that bad usage exits with
2 and a failing calculation with 1, writing nothing.  Exit status 1 on any
mismatch.
"""

import argparse
import json
import multiprocessing
import os
import random
import re
import struct
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET
from fractions import Fraction

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))

import model  # noqa: E402

FIXED_CASES = [
    (3, "25", "60", "99000"),
    (1, "7.3", "40", "101325"),
    (4, "35", "15", "745"),
    (5, "-5", "-6", "101325"),
    (2, "2", "8", "103000"),
    (4, "15", "5", "760"),
    (3, "10", "80", "80000"),
    (4, "20", "7", "110000"),
]


def raw(num_text):
    """A JSON number's decimal text as a Fixed4 raw value."""
    return int(Fraction(num_text) * 10000)


calc = model.run_mode  # (bar, input type, first, second) -> state, or None when refused


def check_case(args):
    tool, case, folder = args
    t, first, second, pressure = case
    out = os.path.join(folder, "d%d_%s_%s_%s.json" % (t, first, second, pressure))
    run = subprocess.run([tool, "--decimal-separator", ".", out, str(t), first, second, pressure],
                         capture_output=True)
    errors = []

    def fail(what):
        errors.append("%s %s %s %s: %s" % (t, first, second, pressure, what))

    # The calculation itself, as the calculator runs it from the texts.
    s = model.AirState()
    try:
        model.RunCalculation(s, t, first.encode(), second.encode(), pressure.encode())
    except model.CalcError as e:
        if run.returncode != 1:
            fail("the model refuses (%s) but the tool exited %d" % (e.message, run.returncode))
        return errors, 0
    if run.returncode != 0:
        fail("exit %d: %s" % (run.returncode, run.stderr.decode(errors="replace")))
        return errors, 0
    with open(out, encoding="utf-8") as f:
        data = json.load(f, parse_float=str, parse_int=str)

    bar = raw(data["barInput"])
    if bar != s.barInput:
        fail("barInput %s" % data["barInput"])
    p = model.AirState()
    p.barInput = bar
    model.ComputePressureFactor(p)
    if (raw(data["pressure"]), raw(data["pressureFactor"])) != (p.pressure, p.pressureFactor):
        fail("pressure %s, factor %s" % (data["pressure"], data["pressureFactor"]))
    k = p.pressureFactor
    slack = 0 if k <= 10000 else (k + 9999) // 10000

    lim = data["limits"]
    t_low, t_top, i_max = raw(lim["tLow"]), raw(lim["tTop"]), raw(lim["iMax"])
    if calc(bar, 4, t_top, 0) is None or (t_top < 450000 and calc(bar, 4, t_top + 1, 0)):
        fail("tTop %s is not where the model stops" % lim["tTop"])
    if calc(bar, 2, 0, i_max) is None or calc(bar, 2, 0, i_max + 1):
        fail("iMax %s is not where the model stops" % lim["iMax"])

    points = 0
    rays = [line for line in data["lines"] if line["family"] == "epsilon"]
    states = [line for line in data["lines"] if line["family"] != "epsilon"]
    for line in states:
        fam, value, itype = line["family"], raw(line["value"]), int(line["inputType"])
        if itype != (1 if fam in ("isenthalp", "moisture") else 4):
            fail("%s %s has input type %d" % (fam, line["value"], itype))
        for pt in line["points"]:
            points += 1
            pt_t, pt_d, pt_i = raw(pt["t"]), raw(pt["d"]), raw(pt["I"])
            r = calc(bar, 4, pt_t, pt_d) if itype == 4 else calc(bar, 1, pt_d, pt_i)
            where = "%s %s point %s" % (fam, line["value"], pt)
            if r is None:
                fail(where + ": refused by the model")
                continue
            if (r.airTemp, r.moisture, r.enthalpy) != (pt_t, pt_d, pt_i):
                fail(where + ": model gives t %s d %s I %s" % (
                    model.Fixed4ToText(r.airTemp), model.Fixed4ToText(r.moisture),
                    model.Fixed4ToText(r.enthalpy)))
            if fam == "relativeHumidity" and abs(r.humidity - value) > 100:
                fail(where + ": F %s" % model.Fixed4ToText(r.humidity))
            if fam == "isotherm" and abs(pt_t - value) > slack:
                fail(where + ": off its value")
            if fam == "isenthalp" and abs(pt_i - value) > slack:
                fail(where + ": off its value")
            if fam == "moisture" and abs(pt_d - value) > slack:
                fail(where + ": off its value")
            if not (t_low <= pt_t <= t_top and pt_i <= i_max and pt_d >= 0):
                fail(where + ": outside the limits")

    d_max = max(raw(pt["d"]) for line in states for pt in line["points"])
    moisture = sorted(raw(line["value"]) for line in states if line["family"] == "moisture")
    if not (d_max // 10000 - 1 <= len(moisture) <= d_max // 10000) or any(
            v != 10000 * (i + 1) for i, v in enumerate(moisture)):
        fail("d = const lines %s up to d %d" % (moisture, d_max))
    grid = sorted(raw(line["value"]) for line in states
                  if line["family"] == "isenthalp" and line["role"] == "grid")
    if len(grid) < 20 or any(b - a != 20000 for a, b in zip(grid, grid[1:])):
        fail("grid isenthalps not every 2 kJ/kg: %s" % grid)
    points += check_rays(rays, states, d_max, fail)
    points += check_vapour_pressure(data["scales"], bar, fail)

    st = data["state"]
    got = tuple(raw(st[key]) for key in ("t", "d", "I", "F"))
    want = (s.airTemp, s.moisture, s.enthalpy, s.humidity)
    if got != want:
        fail("state %s, model %s" % (got, want))
    # The tables mean no wet-bulb temperature or dew point below 0 °C or above the air
    # temperature, and dry air (d = 0) has no dew point: null, as in the batch's JSON, and no
    # construction line to it.
    meant = {"wetBulb": 0 <= s.wetBulb <= s.airTemp,
             "dewPoint": s.moisture != 0 and 0 <= s.dewPoint <= s.airTemp}
    for key, value in (("wetBulb", s.wetBulb), ("dewPoint", s.dewPoint)):
        if meant[key] and (st[key] is None or raw(st[key]) != value):
            fail("%s %s, model %s" % (key, st[key], value))
        if not meant[key] and st[key] is not None:
            fail("%s %s, which the tables do not mean" % (key, st[key]))
    dew, wet = st["dewPointLine"], st["wetBulbLine"]
    if not meant["dewPoint"]:
        if dew is not None:
            fail("a dew-point line to %s, which the tables do not mean" % s.dewPoint)
    else:
        r = calc(bar, 4, s.dewPoint, s.moisture)
        if r is not None and (dew is None or raw(dew["to"]["I"]) != r.enthalpy
                              or raw(dew["to"]["t"]) != r.airTemp):
            fail("dew-point line ends at %s" % (dew and dew["to"]))
    if not meant["wetBulb"]:
        if wet is not None:
            fail("a wet-bulb line to %s, which the tables do not mean" % s.wetBulb)
    else:
        r = calc(bar, 2, s.wetBulb, s.enthalpy)
        if r is not None and (wet is None or raw(wet["to"]["d"]) != r.moisture
                              or raw(wet["to"]["t"]) != r.airTemp):
            fail("wet-bulb line ends at %s" % (wet and wet["to"]))
    return errors, points


def check_rays(rays, states, d_max, fail):
    """The protractor: every ray from (0, 0) at its slope, inside the lines' extent."""
    ys = [Fraction(raw(pt["I"])) - Fraction(5, 2) * raw(pt["d"])
          for line in states for pt in line["points"]]
    if len(rays) < 10:
        fail("%d protractor rays" % len(rays))
    for ray in rays:
        eps = Fraction(raw(ray["value"]), 10000)
        if ray["inputType"] is not None or [set(pt) for pt in ray["points"]] != [{"d", "I"}] * 2:
            fail("ray %s: not a pair of (d, I) points" % ray["value"])
            continue
        (d0, i0), (d1, i1) = ((raw(pt["d"]), raw(pt["I"])) for pt in ray["points"])
        if (d0, i0) != (0, 0) or not 0 < d1 <= d_max:
            fail("ray %s from (%d, %d) to d %d" % (ray["value"], d0, i0, d1))
            continue
        # I1 is eps / 1000 * d1 with d1 rounded by half a unit, then rounded itself.
        if abs(Fraction(i1) - eps / 1000 * d1) > abs(eps) / 2000 + Fraction(1, 2):
            fail("ray %s: end (%d, %d) off its slope" % (ray["value"], d1, i1))
        y = Fraction(i1) - Fraction(5, 2) * d1
        if not min(ys) - 3 <= y <= max(ys) + 3:
            fail("ray %s ends outside the lines" % ray["value"])
    return 2 * len(rays)


def check_vapour_pressure(scales, bar, fail):
    """The partial-pressure scale: p = F * ps / 100 at each tick's d on its isotherm."""
    scale = scales and scales.get("vapourPressure")
    if not scale or scale["unit"] not in ("Pa", "kPa") or len(scale["ticks"]) < 8:
        fail("no vapour-pressure scale: %s" % scale)
        return 0
    t = raw(scale["t"])

    def pressure(d):
        r = calc(bar, 4, t, d)
        return None if r is None else Fraction(r.humidity * r.satPressure, 10 ** 6)

    last = (-1, -1)
    for tick in scale["ticks"]:
        d, p = raw(tick["d"]), raw(tick["p"])
        if d <= last[0] or p <= last[1]:
            fail("vapour-pressure tick %s does not rise" % tick)
        last = (d, p)
        if d == 0:
            if p != 0:
                fail("vapour pressure %s at d = 0" % tick["p"])
            continue
        below, above = pressure(d - 1), pressure(d + 1)
        if below is None or above is None or not below <= p <= above:
            fail("vapour-pressure tick %s: the model gives %s to %s around it" % (
                tick, below and float(below) / 10000, above and float(above) / 10000))
    return len(scale["ticks"])


def check_pictures(tool, folder):
    errors = []
    case = ["3", "25", "60", "99000"]
    svg, pdf, png = (os.path.join(folder, "d." + ext) for ext in ("svg", "pdf", "png"))
    for path, extra in ((svg, []), (pdf, ["--view", "-20:10,5:4"]), (png, ["--size", "1200x800"])):
        run = subprocess.run([tool] + extra + [path] + case, capture_output=True)
        if run.returncode != 0:
            errors.append("%s: exit %d" % (path, run.returncode))
            return errors
    try:
        root = ET.parse(svg).getroot()
        if not root.tag.endswith("svg") or len(root.findall(".//{*}polyline")) < 50:
            errors.append("SVG without its lines")
    except ET.ParseError as e:
        errors.append("SVG does not parse: %s" % e)
    with open(pdf, "rb") as f:
        pages = len(re.findall(rb"/Type\s*/Page\b", f.read()))
    if pages != 1:
        errors.append("PDF has %d pages" % pages)
    with open(png, "rb") as f:
        head = f.read(24)
    if head[:8] != b"\x89PNG\r\n\x1a\n" or struct.unpack(">II", head[16:24]) != (1200, 800):
        errors.append("PNG is not 1200 x 800")
    return errors


def check_usage(tool, folder):
    """Bad usage exits with 2 and a failing calculation with 1, neither writing a file."""
    errors = []
    out = os.path.join(folder, "never.png")
    for args, status in ((["--decimal-separator", "5", out, "745"], 2),
                         (["--decimal-separator", ";", out, "745"], 2),
                         (["--bogus", out, "745"], 2),
                         ([out, "3", "25"], 2),
                         ([os.path.join(folder, "never.txt"), "745"], 2),
                         ([out, "7", "25", "60", "99000"], 2),
                         (["--view", "10:5:4", out, "745"], 2),
                         (["--view", "-20:10", out, "745"], 2),
                         (["--view", "-20:10:0", out, "745"], 2),
                         ([out, "3", "20", "-1", "101325"], 1),
                         ([out, "abc"], 1)):
        run = subprocess.run([tool] + args, capture_output=True)
        if run.returncode != status or os.path.exists(out):
            errors.append("%s: exit %d, expected %d" % (" ".join(args), run.returncode, status))
    return errors


def random_cases(n, seed):
    rng = random.Random(seed)
    cases = []
    for _ in range(n):
        t = rng.choice([2, 3, 4])
        pressure = rng.choice(["%d" % rng.randint(80000, 108000), "%d" % rng.randint(650, 800)])
        temp = "%.2f" % rng.uniform(-15, 40)
        second = {2: "%.2f" % rng.uniform(-10, 80), 3: "%.1f" % rng.uniform(5, 100),
                  4: "%.3f" % rng.uniform(0, 20)}[t]
        cases.append((t, temp, second, pressure))
    return cases


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("tool")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 1)
    ap.add_argument("--random", type=int, default=8)
    ap.add_argument("--seed", type=int, default=1)
    a = ap.parse_args()
    cases = FIXED_CASES + random_cases(a.random, a.seed)
    with tempfile.TemporaryDirectory() as folder:
        work = [(a.tool, c, folder) for c in cases]
        with multiprocessing.Pool(max(1, min(a.jobs, len(work)))) as pool:
            results = pool.map(check_case, work)
        errors = [e for errs, _ in results for e in errs] + check_pictures(a.tool, folder)
        errors += check_usage(a.tool, folder)
    points = sum(n for _, n in results)
    for e in errors[:40]:
        print(e)
    print("%d diagrams, %d points checked, %d mismatches" % (len(cases), points, len(errors)))
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
