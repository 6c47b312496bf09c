#!/usr/bin/python3
"""The physical model against an independent evaluation in higher precision.

The same published equations (ASHRAE Handbook—Fundamentals 2017 SI, ch. 1: eqs. 5, 6, 20, 30,
33, 35 and the fog isotherm) and the same decisions (branches, refusals, dry air, fog) are
evaluated here with mpmath at 34 significant digits, every implicit temperature by a bracketing
root finder to 1e-25 K, and each result rounded to four decimals, ties to even. The driver's
output (ashrae_driver, or any program that reads TYPE;FIRST;SECOND;PRESSURE lines and answers
t;d;I;F;wet bulb;dew point;ps;p;pw) must agree on every digit. A value whose exact decimal lies
within 1e-12 of a rounding tie may round either way, and d and I of a state within a part in
10^4 of boiling (pw near p) may differ in their last digits by what the extended precision
allows there; such cases are counted, not failed.

Usage: ashrae_reference.py DRIVER [--cases N] [--seed S] [--jobs J]
"""

import argparse
from fractions import Fraction
import multiprocessing
import random
import subprocess
import sys

import mpmath as mp

mp.mp.dps = 34
D = mp.mpf

C_ICE = [D(x) for x in ("-5.6745359e+03", "6.3925247e+00", "-9.6778430e-03", "6.2215701e-07",
                        "2.0747825e-09", "-9.4840240e-13", "4.1635019e+00")]
C_WATER = [D(x) for x in ("-5.8002206e+03", "1.3914993e+00", "-4.8640239e-02", "4.1764768e-05",
                          "-1.4452093e-08", "6.5459673e+00")]
KELVIN = D("273.15")
TRIPLE = D("0.01")
RATIO = D("0.621945")
LOW, HIGH = D(-100), D(100)
WET_FLOOR = LOW - D("0.001")

MESSAGES = {
    "pressure": "Барометрическое давление должно быть больше 0",
    "temp": "Температура воздуха вне диапазона от -100 до 100 °C",
    "wet_range": "Температура мокрого термометра вне диапазона от -100 до 100 °C",
    "wet_above": "Температура мокрого термометра выше температуры воздуха",
    "f_negative": "Относительная влажность меньше 0",
    "f_above": "Относительная влажность больше 100 %",
    "d_negative": "Влагосодержание меньше 0",
    "beyond": "Состояние за линией насыщения: относительная влажность больше 100 %",
    "vapour": "Парциальное давление водяного пара не меньше барометрического давления",
    "wet_pressure":
        "Давление насыщения при температуре мокрого термометра не меньше барометрического давления",
}


class Refused(Exception):
    pass


def ln_ice(T):
    c = C_ICE
    return c[0] / T + c[1] + c[2] * T + c[3] * T**2 + c[4] * T**3 + c[5] * T**4 + c[6] * mp.log(T)


def ln_water(T):
    c = C_WATER
    return c[0] / T + c[1] + c[2] * T + c[3] * T**2 + c[4] * T**3 + c[5] * mp.log(T)


def ln_pws(t):
    return ln_ice(t + KELVIN) if t < TRIPLE else ln_water(t + KELVIN)


def pws(t):
    return mp.exp(ln_pws(t))


def ws_at(t, p):
    ps = pws(t)
    return None if ps >= p else RATIO * ps / (p - ps)


def enthalpy(t, W):
    return D("1.006") * t + W * (2501 + D("1.86") * t)


def root(f, lo, hi):
    """The sign change of an increasing f in [lo, hi] (f(lo) <= 0 <= f(hi) assumed): bisection
    to 1e-25, then the Illinois method cannot be trusted at a jump, so bisection it is."""
    flo = f(lo)
    if flo >= 0:
        return lo
    fhi = f(hi)
    if fhi <= 0:
        return hi
    # Regula falsi (Illinois) while it shrinks the bracket, bisection as the safeguard.
    side = 0
    for _ in range(400):
        if hi - lo < D("1e-25"):
            break
        x = (lo * fhi - hi * flo) / (fhi - flo) if fhi < D("1e30") else (lo + hi) / 2
        if not (lo < x < hi) or side == 3 or side == -3:
            x = (lo + hi) / 2
            side = 0
        fx = f(x)
        if fx > 0:
            hi, fhi = x, fx
            side = side + 1 if side >= 0 else 1
            if side == 2:
                flo /= 2
        elif fx < 0:
            lo, flo = x, fx
            side = side - 1 if side <= 0 else -1
            if side == -2:
                fhi /= 2
        else:
            return x
    return (lo + hi) / 2


def dew_point(pw, t_hi):
    """None when absent (dry, or below pws(-100))."""
    if pw <= 0:
        return None
    lnpw = mp.log(pw)
    if lnpw >= ln_pws(t_hi):
        return t_hi
    if lnpw < ln_ice(LOW + KELVIN):
        return None
    if lnpw >= ln_water(TRIPLE + KELVIN):
        return root(lambda x: ln_water(x + KELVIN) - lnpw, TRIPLE, t_hi)
    hi = min(t_hi, TRIPLE)
    return root(lambda x: ln_ice(x + KELVIN) - lnpw, LOW, hi)


def psychrometer(t, tw, ws):
    if tw > 0:
        return ((2501 - D("2.326") * tw) * ws - D("1.006") * (t - tw),
                2501 + D("1.86") * t - D("4.186") * tw)
    return ((2830 - D("0.24") * tw) * ws - D("1.006") * (t - tw),
            2830 + D("1.86") * t - D("2.1") * tw)


def wet_bulb(t, W, p, td):
    """The water-bulb root (eq. 33) wherever one exists, the ice-bulb root (eq. 35) only where
    none does. Eq. 33 is taken on [0, t] (its value at 0 is its limit from above)."""
    def balance(water):
        def g(x):
            ws = ws_at(x, p)
            if ws is None:
                return D("1e40")
            num, den = psychrometer(t, x if not water else max(x, D("1e-60")), ws)
            return num - W * den
        return g

    lo = td if td is not None else WET_FLOOR
    hi = t
    g = balance(water=lo > 0)
    if t > 0 and lo <= 0:
        water = balance(water=True)
        if water(D(0)) <= 0:
            lo, g = D(0), water
        else:
            hi = D(0)
    if hi == t and g(t) <= 0:
        return t
    x = root(g, lo, hi)
    if x < LOW - D("0.0001"):
        raise Refused("wet_range")
    return x


def fog(W, h, p, t_formula):
    top = dew_point(p * W / (RATIO + W), HIGH)

    def q(x):
        ws = ws_at(x, p)
        return enthalpy(x, ws) + (W - ws) * D("4.186") * x - h

    if q(top) < 0:
        raise Refused("temp")
    return root(q, t_formula, top)


def pressure_of(bar_raw):
    if bar_raw <= 0:
        raise Refused("pressure")
    if bar_raw >= 12000000:
        return bar_raw
    # The x87 product of the extended 133.322 and the raw, then the store's rounding.
    with mp.workprec(64):
        k = mp.mpf("133.322")
        prod = mp.fmul(k, bar_raw, prec=64)
    raw = int(mp.nint(prod))
    if raw <= 0:
        raise Refused("pressure")
    return raw


def calculate(kind, a_raw, b_raw, bar_raw, allow_fog):
    """Exact values (t, d, I, F, wb, dp or None, ps, p, pw, fog) or raises Refused."""
    p_raw = pressure_of(bar_raw)
    p = D(p_raw) / 10000
    a, b = D(a_raw) / 10000, D(b_raw) / 10000
    wet = None
    if kind == 1:
        if a_raw < 0:
            raise Refused("d_negative")
        W, h = a / 1000, b
        # Eq. 30 solved for t is rational in the entries: decided exactly.
        t_exact = ((Fraction(b_raw, 10000) - 2501 * Fraction(a_raw, 10000000)) /
                   (Fraction("1.006") + Fraction("1.86") * Fraction(a_raw, 10000000)))
        if not -100 <= t_exact <= 100:
            raise Refused("temp")
        t = mp.mpf(t_exact.numerator) / t_exact.denominator
        pw = p * W / (RATIO + W)
        if pw > pws(t):
            if not allow_fog:
                raise Refused("beyond")
            tf = fog(W, h, p, t)
            ps = pws(tf)
            return (tf, a, b, D(100), tf, tf, ps, p, ps, True)
    elif kind in (2, 3, 4, 5):
        if not -1000000 <= a_raw <= 1000000:
            raise Refused("temp")
        t = a
        if kind == 2:
            h = b
            W_exact = ((Fraction(b_raw, 10000) - Fraction("1.006") * Fraction(a_raw, 10000)) /
                       (2501 + Fraction("1.86") * Fraction(a_raw, 10000)))
            if W_exact < 0:
                raise Refused("d_negative")
            W = mp.mpf(W_exact.numerator) / W_exact.denominator
            pw = p * W / (RATIO + W)
            if pw > pws(t):
                raise Refused("beyond")
        elif kind == 3:
            if b_raw < 0:
                raise Refused("f_negative")
            if b_raw > 1000000:
                raise Refused("f_above")
            pw = pws(t) * b / 100
            if pw >= p:
                raise Refused("vapour")
            W = RATIO * pw / (p - pw)
            h = enthalpy(t, W)
        elif kind == 4:
            if b_raw < 0:
                raise Refused("d_negative")
            W = b / 1000
            pw = p * W / (RATIO + W)
            h = enthalpy(t, W)
            if pw > pws(t):
                raise Refused("beyond")
        else:
            if b_raw > a_raw:
                raise Refused("wet_above")
            if b_raw < -1000000:
                raise Refused("wet_range")
            wet = b
            ps_w = pws(wet)
            if ps_w >= p:
                raise Refused("wet_pressure")
            ws_w = RATIO * ps_w / (p - ps_w)
            if b_raw == a_raw:
                W = ws_w
            else:
                num, den = psychrometer(t, wet, ws_w)
                W = num / den
                if W < 0:
                    raise Refused("d_negative")
            pw = p * W / (RATIO + W)
            h = enthalpy(t, W)
    else:
        raise Refused("invalid")
    if pw >= p:
        raise Refused("vapour")
    ps = pws(t)
    F = min(D(100), 100 * pw / ps)
    td = dew_point(pw, t)
    if wet is None:
        wet = wet_bulb(t, W, p, td)
    values = [t, 1000 * W, h, F, wet, td, ps, p, pw, False]
    # Values rational in the entries are rounded exactly (a tie goes to the even neighbour).
    w_exact = {1: Fraction(a_raw, 10000000), 4: Fraction(a_raw if kind == 1 else b_raw, 10000000)}
    if kind == 2:
        w_exact[2] = W_exact
    if kind == 3 and b_raw == 0:
        w_exact[3] = Fraction(0)
    if kind in w_exact:
        we = w_exact[kind]
        if kind == 1:
            values[0] = t_exact
        else:
            values[1] = 1000 * we
        if kind in (3, 4):
            tt = Fraction(a_raw, 10000)
            values[2] = Fraction("1.006") * tt + we * (2501 + Fraction("1.86") * tt)
        values[8] = Fraction(p_raw, 10000) * we / (Fraction("0.621945") + we)
    return tuple(values)


def rounded(v):
    """(text of the nearest four-decimal value, ties to even; whether v is within 1e-12 of a tie)"""
    if isinstance(v, Fraction):
        return round(v * 10000), False  # exact, half to even
    scaled = v * 10000
    n = int(mp.nint(scaled))  # mpmath rounds half to even
    near_tie = abs(abs(scaled - mp.floor(scaled)) - D("0.5")) < D("1e-8")
    return n, near_tie


def fixed4_text(n):
    sign = "-" if n < 0 else ""
    n = abs(n)
    whole, frac = divmod(n, 10000)
    if frac == 0:
        return f"{sign}{whole}"
    return f"{sign}{whole}." + f"{frac:04d}".rstrip("0")


def expected_line(case, allow_fog):
    kind, a, b, bar = case
    try:
        r = calculate(kind, a, b, bar, allow_fog)
    except Refused as e:
        return "! " + MESSAGES.get(str(e), str(e)), []
    texts, loose = [], {}
    # Near the boiling point (pw within a part in 10^4 of p) d and I are ill-conditioned: W has
    # the factor 1 / (p - pw), and the extended saturation pressure's relative error (~1e-18)
    # grows by p / (p - pw) in them. Their last digits may then differ by that much.
    p_, pw_ = (mp.mpf(v.numerator) / v.denominator if isinstance(v, Fraction) else v
               for v in (r[7], r[8]))
    cond = p_ / (p_ - pw_) if pw_ < p_ else D(1)
    for i, v in enumerate(r[:9]):
        if v is None:
            texts.append("-")
            continue
        n, near = rounded(v)
        texts.append(fixed4_text(n))
        if near:
            loose[i] = ("tie", D("0.0001"))
        elif i in (1, 2) and cond > 10000 and not isinstance(v, Fraction):
            loose[i] = ("ill-conditioned", D("0.0001") + abs(v) * cond * D("1e-17"))
    return ";".join(texts) + (";fog" if r[9] else ""), loose


def raw_of(x):
    return int(round(x * 10000))


def gen_cases(n, rng):
    """Entries as Fixed4 raws: ordinary states, cold and hot extremes, the switches near 0 °C."""
    cases = []
    for _ in range(n):
        kind = rng.randint(1, 5)
        bar = raw_of(rng.uniform(60000, 110000))
        if rng.random() < 0.05:
            bar = raw_of(rng.uniform(450, 825))  # mmHg
        r = rng.random()
        if r < 0.1:
            t = rng.uniform(-0.05, 0.05)  # the ice/water switches
        elif r < 0.2:
            t = rng.uniform(-100, -60)
        else:
            t = rng.uniform(-100, 100)
        f = rng.choice([0, 100, rng.uniform(0, 100), rng.uniform(0, 100), rng.uniform(0, 5)])
        if rng.random() < 0.05:  # wet bulbs near 0 °C above freezing air: the two-root band
            t = rng.uniform(0, 10)
            f = rng.uniform(max(0, 80 - 14 * t), min(100, 112 - 12 * t))
        t_raw = raw_of(t)
        tt = D(t_raw) / 10000
        p = D(pressure_of(bar)) / 10000
        pw = pws(tt) * D(f) / 100
        if pw >= p:
            pw = p * D("0.9")
        W = RATIO * pw / (p - pw)
        if rng.random() < 0.01:  # the exact ends: dry air by its enthalpy, t = ±100 °C by (d, I)
            cases.append(rng.choice([(2, t_raw, t_raw * 1006 // 1000, bar),
                                     (1, 0, 1006000, bar), (1, 0, -1006000, bar),
                                     (1, 0, 1006001, bar), (3, 1000000, 0, bar)]))
            continue
        if kind == 3:
            cases.append((3, t_raw, raw_of(f), bar))
        elif kind == 4:
            cases.append((4, t_raw, int(W * 10000000), bar))
        elif kind == 2:
            cases.append((2, t_raw, int(enthalpy(tt, W) * 10000), bar))
        elif kind == 1:
            h_raw = int(enthalpy(tt, W) * 10000)
            if rng.random() < 0.3:  # beyond saturation: fog, or a refusal
                W = W * (1 + rng.choice([rng.uniform(0, 0.1), rng.uniform(0, 3)])) + D("1e-5")
            cases.append((1, int(W * 10000000), h_raw, bar))
        else:
            # Depressions up to what dry air has, about 2.4·Ws(t) kelvin per g/kg above 0 °C.
            most = float(min(40, 1 + 400 * W + 10 * (tt > 0) + float(tt) / 3 * (tt > 0)))
            dep = rng.choice([0, rng.uniform(0, 0.3), rng.uniform(0, most), rng.uniform(0, 5)])
            tw_raw = max(t_raw - raw_of(dep), -1000000)
            if rng.random() < 0.1:
                tw_raw = raw_of(rng.uniform(-0.02, 0.02))
                t_raw = max(t_raw, tw_raw)
            cases.append((5, t_raw, tw_raw, bar))
    return cases


def text(raw):
    return fixed4_text(raw)


def check_chunk(args):
    cases, allow_fog = args
    return [expected_line(c, allow_fog) for c in cases]


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("driver")
    ap.add_argument("--cases", type=int, default=4000)
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--jobs", type=int, default=4)
    ap.add_argument("--show-ties", action="store_true")
    args = ap.parse_args()
    rng = random.Random(args.seed)
    cases = gen_cases(args.cases, rng)
    failures = 0
    for allow_fog in (False, True):
        fog_args = ["--fog"] if allow_fog else []
        subset = cases if not allow_fog else [c for c in cases if c[0] == 1]
        lines = "".join(f"{k};{text(a)};{text(b)};{text(bar)}\n" for k, a, b, bar in subset)
        got = subprocess.run([args.driver] + fog_args, input=lines, capture_output=True,
                             text=True, check=True).stdout.splitlines()
        chunks = [subset[i::args.jobs] for i in range(args.jobs)]
        with multiprocessing.Pool(args.jobs) as pool:
            parts = pool.map(check_chunk, [(c, allow_fog) for c in chunks])
        expected = [None] * len(subset)
        for j, part in enumerate(parts):
            for k, e in enumerate(part):
                expected[j + k * args.jobs] = e
        ties = ill = refused = fogged = 0
        for case, line, (want, loose) in zip(subset, got, expected):
            refused += line.startswith("!")
            fogged += line.endswith(";fog")
            if line == want:
                continue
            a, b = line.split(";"), want.split(";")
            if loose and len(a) == len(b) and all(
                    x == y or (i in loose and abs(D(x) - D(y)) <= loose[i][1])
                    for i, (x, y) in enumerate(zip(a, b))):
                kinds = {loose[i][0] for i, (x, y) in enumerate(zip(a, b)) if x != y}
                ties += "tie" in kinds
                ill += "ill-conditioned" in kinds
                if args.show_ties:
                    print(f"{kinds}: {case} got {line} want {want}")
                continue
            failures += 1
            if failures <= 20:
                print(f"case {case[0]};{text(case[1])};{text(case[2])};{text(case[3])}"
                      f"{' --fog' if allow_fog else ''}\n  got  {line}\n  want {want}")
        print(f"{'type 1 with fog' if allow_fog else 'all types'}: {len(subset)} cases, "
              f"{refused} refused, {fogged} fog, {ties} at a rounding tie, "
              f"{ill} ill-conditioned near boiling")
    print(f"{failures} disagreements")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main())
