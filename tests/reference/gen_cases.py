#!/usr/bin/env python3
"""Seeded, reproducible generator of batch input lines for idcalc-cli.

Each case is one line TYPE;FIRST;SECOND;PRESSURE (bytes).  generate(n, seed)
returns n case lines with a few empty lines between them (which the CLI
skips); the lines never contain "\\n".

    python3 gen_cases.py N [--seed S]     writes the lines to stdout
"""

import argparse
import random
import sys

import model

# ---------------------------------------------------------------------------
# helpers
# ---------------------------------------------------------------------------

RANGES = {
    # type: (first range, second range)
    1: ((0.0, 40.0), (-20.0, 120.0)),      # d, I
    2: ((-40.0, 60.0), (-20.0, 120.0)),    # t, I
    3: ((-40.0, 60.0), (0.0, 100.0)),      # t, F
    4: ((-40.0, 60.0), (0.0, 40.0)),       # t, d
    5: ((-40.0, 60.0), (-40.0, 60.0)),     # t, wet bulb
}


def fmt(v, decimals):
    return "%.*f" % (decimals, v)


def rnd_decimals(r):
    return r.choice((0, 1, 1, 2, 2, 3, 4, 4, 4, 5, 6))


def rnd_value(r, lo, hi, decimals=None):
    if decimals is None:
        decimals = rnd_decimals(r)
    return fmt(r.uniform(lo, hi), decimals)


def rnd_pressure(r):
    c = r.random()
    if c < 0.5:
        return rnd_value(r, 60000, 120000)
    if c < 0.9:
        return rnd_value(r, 500, 800)
    return r.choice(("101325", "99000", "760", "745", "103000", "100000", "101325.0",
                     "750", "735.5", "98066.5"))


def pressure_factor_raw(ptext):
    """The factor the model computes for a pressure text (None if it does not convert)."""
    s = model.AirState()
    try:
        v = model.StrToFloat(ptext.encode())
        s.barInput = model.R(model.mul(v, 10000))
        model.ComputePressureFactor(s)
    except model.CalcError:
        return None
    return s.pressureFactor


def restyle(r, text):
    """Harmless variations of a valid number text: blanks, '+', leading zeros,
    trailing zeros, exponent form."""
    c = r.random()
    if c < 0.55:
        return text
    if c < 0.65:
        return " " * r.randint(1, 3) + text
    if c < 0.72:
        return text + " " * r.randint(1, 3)
    if c < 0.77 and not text.startswith("-"):
        return "+" + text
    if c < 0.82:
        neg = text.startswith("-")
        body = text[1:] if neg else text
        return ("-" if neg else "") + "0" * r.randint(1, 3) + body
    if c < 0.87 and "." in text:
        return text + "0" * r.randint(1, 4)
    if c < 0.95:
        # same value with an exponent: move the point
        neg = text.startswith("-")
        body = text[1:] if neg else text
        if "." not in body:
            body += "."
        ip, fp = body.split(".")
        sh = r.randint(1, 3)
        digits = ip + fp
        pos = len(ip) + sh
        if pos > len(digits):
            digits = digits + "0" * (pos - len(digits))
        mant = digits[:pos] + "." + digits[pos:]
        return ("-" if neg else "") + mant + r.choice("eE") + r.choice(("-", "-0")) + str(sh)
    return text


# ---------------------------------------------------------------------------
# case families
# ---------------------------------------------------------------------------

# Narrower ranges that mostly stay inside the band tables.
INNER_RANGES = {
    1: ((0.0, 20.0), (-10.0, 80.0)),
    2: ((-30.0, 42.0), (-10.0, 80.0)),
    3: ((-30.0, 42.0), (0.0, 100.0)),
    4: ((-30.0, 42.0), (0.0, 20.0)),
    5: ((-30.0, 42.0), (-30.0, 42.0)),
}


def realistic(r):
    tp = r.randint(1, 5)
    (a0, a1), (b0, b1) = (INNER_RANGES if r.random() < 0.6 else RANGES)[tp]
    first = rnd_value(r, a0, a1)
    if tp == 5 and r.random() < 0.8:
        t = float(first)
        second = rnd_value(r, max(-40.0, t - 25.0), t)
    else:
        second = rnd_value(r, b0, b1)
    return tp, restyle(r, first), restyle(r, second), restyle(r, rnd_pressure(r))


def near_bound(r, bound, k_raw, spread=3):
    """A four-decimal text near bound * k (k_raw the factor's raw value)."""
    base = round(bound * k_raw)            # raw of bound * k
    return model.Fixed4ToText(base + r.randint(-spread, spread))


def boundary(r):
    """Reduced quantities at the band bounds."""
    p = rnd_pressure(r)
    k = pressure_factor_raw(p)
    if not k:
        k, p = 10000, "101325"
    kind = r.randint(0, 5)
    if kind == 0:       # reduced temperature at 0, 20, 45 (types 1, 2, 4: divided once)
        tp = r.choice((2, 4))
        t = near_bound(r, r.choice((0.0, 20.0, 45.0)), k)
        second = rnd_value(r, *RANGES[tp][1]) if tp == 2 else rnd_value(r, 0, 10)
        return tp, t, second, p
    if kind == 1:       # types 3 and 5 divide twice
        tp = r.choice((3, 5))
        bound = r.choice((0.0, 20.0, 45.0))
        t = near_bound(r, bound * k / 10000.0, k, 5)
        second = rnd_value(r, 0, 100) if tp == 3 else rnd_value(r, -10, float(t) if float(t) > -10 else 0)
        return tp, t, second, p
    if kind == 2:       # reduced enthalpy at 29.8, 58, 90 (types 1 and 2)
        tp = r.choice((1, 2))
        i = near_bound(r, r.choice((29.8, 58.0, 90.0)), k)
        first = rnd_value(r, 0, 20) if tp == 1 else rnd_value(r, -10, 40)
        return tp, first, i, p
    if kind == 3:       # reduced wet bulb at 10, 20, 30 (type 5)
        w = near_bound(r, r.choice((10.0, 20.0, 30.0)), k)
        return 5, rnd_value(r, float(w), float(w) + 15), w, p
    if kind == 4:       # entries at zero and one step either side
        tp = r.randint(1, 5)
        first = r.choice(("0", "-0.0001", "0.0001", "-0", "0.0000"))
        second = r.choice(("0", "-0.0001", "0.0001", rnd_value(r, *RANGES[tp][1])))
        return tp, first, second, p
    tp = r.randint(1, 5)      # the table edges in plain values
    return (tp, r.choice(("0", "20", "45", "19.9999", "44.9999", "-17.05", "-0.0001")),
            r.choice(("29.8", "29.8001", "58", "57.9999", "90", "89.9999", "10", "20", "30",
                      "9.9999", "0", "100")), p)


def special_pressure(r):
    tp = r.randint(1, 5)
    (a0, a1), (b0, b1) = RANGES[tp]
    c = r.random()
    if c < 0.35:
        p = fmt(r.uniform(0.5240, 0.6010), 4)
    else:
        p = r.choice(("0.5245", "0.5246", "0.6005", "0.6006", "1199.9999", "1199.99995",
                      "1199.99994", "1200", "1200.0001", "0", "-0", "-760", "-101325",
                      "-0.0001", "0.0001", "1", "-1", "380", "1199", "12000", "0.00005",
                      "0.52455", "0.60055", "999999999", "1e9", "1e14", "-1e14"))
    first = r.choice((rnd_value(r, a0, a1), "0", "-0.0315", "-0.0314", "-1", "1"))
    second = r.choice((rnd_value(r, b0, b1), "0", "-0.063", "-0.0629", "50"))
    return tp, first, second, p


def tie(r):
    """Fifth decimal 5: ties and near-ties of the × 10000 store."""
    tp = r.randint(1, 5)
    (a0, a1), (b0, b1) = RANGES[tp]

    def t5(lo, hi):
        v = fmt(r.uniform(lo, hi), 4) + "5"
        return v if r.random() < 0.8 else v + r.choice(("0", "00", "1", "49999", "00001"))
    fields = [rnd_value(r, a0, a1), rnd_value(r, b0, b1), rnd_pressure(r)]
    for i in r.sample(range(3), r.randint(1, 3)):
        fields[i] = t5(*((a0, a1), (b0, b1), (500, 800))[i])
    return (tp, *fields)


NASTY_TEXTS = [
    "", " ", "   ", "\t", "\t5", "5\t", "+", "-", "+-5", "--5", "++5", ".", "-.", "+.", ",",
    "5,5", "1,000", "5.", ".5", "-.5", "5..", "..5", "1.2.3", "1 2", " 1 ", "  20  ",
    "e", "E", "1e", "1E", "1e+", "1e-", ".e5", "e5", "1e5", "1E5", "1e+5", "1E-5", "1e+-5",
    "1ee5", "1e5.5", "1e 5", "1 e5", "5e", "2.5e1", "250e-1", "0.025E+3", "25e-0",
    "1e499", "1e500", "1e4999", "1e5000", "1e05000", "1e-499", "1e-500", "1e-4999",
    "1e-5000", "0e5000", "0e4999", "1e4930", "1e4931", "1e4932", "1e4933", "-1e4932",
    "1e-4931", "1e-4950", "1e-4951", "1e-4952", "1e300", "-1e300", "1e-300", "1e14",
    "1e15", "1e16", "-1e15", "922337203685477", "922337203685478", "-922337203685477",
    "922337203685477.5807", "922337203685477.5808", "-922337203685477.5808",
    "-922337203685477.5809", "922337203685477.58075", "0.00005", "0.00015", "0.00025",
    "0.00035", "1.00005", "12.34565", "0.07035", "-0.00005", "-0.00015", "0.000049999",
    "0.000050001", "1234567890123456789", "12345678901234567890", "9999999999999999999",
    "99999999999999999999", "18446744073709551615", "18446744073709551616",
    "0.1234567890123456789", "20.000000000000000000000001", "19.99999999999999999999",
    "0000000000000000000000000020", "0.000000000000000000000000000001e30",
    "12345678901234567890123456789e-27", "1" * 30, "9" * 25 + "e-23", "0." + "0" * 30 + "1",
    "NaN", "nan", "Inf", "INF", "-Inf", "infinity", "0x10", "1_000", "1'000", "1d5", "1f",
    "20C", "20°", "20 °C", "\"20\"", "'20'", "\\", "\\20", "20\\", "\"", "'", "a\"b\\c",
    "\x00", "20\x00", "\x0120", "20\x7f", "\x1f", "\r5", "5\r5", "\x0b5", "\x0c5",
    "\u00a020", "20\u00a0", "\u200b20", "２０", "٢٠", "−5", "–5", "Температура", "€",
    "\U0001F600", "𝟐𝟎",
]

# Byte strings that are not well-formed UTF-8 (maximal-subpart replacement).
INVALID_UTF8 = [
    b"\xff", b"\xfe20", b"20\xc3", b"\xc3(", b"\x80", b"\xbf\xbf", b"\xe2\x82", b"\xe2\x82(",
    b"\xf0\x9f\x98", b"\xf0\x9f", b"\xed\xa0\x80", b"\xc0\xaf", b"\xc1\xbf", b"\xf5\x80\x80\x80",
    b"\xf4\x90\x80\x80", b"\xe0\x80\xaf", b"1\xa0", b"\xa020", b"20\xb0C", b"\xf8\x88\x80\x80\x80",
    b"\xef\xbf\xbf", b"\xef\xbb\xbf20", b"\xe2\x28\xa1", b"\xf0\x28\x8c\xbc", b"\xc2",
]


def nasty_text(r):
    c = r.random()
    if c < 0.65:
        return r.choice(NASTY_TEXTS).encode("utf-8")
    if c < 0.85:
        return r.choice(INVALID_UTF8)
    # random bytes (no newline, no ';')
    n = r.randint(0, 6)
    return bytes(r.choice([b for b in range(256) if b not in (10, 59)]) for _ in range(n))


def nasty(r):
    tp, first, second, p = realistic(r)
    fields = [first.encode(), second.encode(), p.encode()]
    for i in r.sample(range(3), r.choice((1, 1, 1, 2, 3))):
        fields[i] = nasty_text(r)
    return (tp, *fields)


def long_digits(r):
    tp = r.randint(1, 5)
    (a0, a1), (b0, b1) = RANGES[tp]
    n = r.randint(19, 30)
    v = r.uniform(a0, a1)
    ip = str(int(abs(v)))
    fr = "".join(r.choice("0123456789") for _ in range(max(1, n - len(ip))))
    if r.random() < 0.3:
        fr = fr[:4] + "5" + "0" * (len(fr) - 5) if len(fr) > 5 else fr
    first = ("-" if v < 0 else "") + ip + "." + fr
    c = r.random()
    if c < 0.3:
        first = first.replace(".", "") + "e-" + str(len(fr))
    p = rnd_pressure(r)
    if r.random() < 0.3:
        p = p + "." + "".join(r.choice("0123456789") for _ in range(r.randint(15, 25)))
        p = p.replace("..", ".")
        if p.count(".") > 1:
            a, b = p.split(".", 1)
            p = a + "." + b.replace(".", "")
    return tp, first, rnd_value(r, b0, b1), p


def malformed(r):
    c = r.randint(0, 9)
    tp, first, second, p = realistic(r)
    if c == 0:
        return ("%d;%s;%s" % (tp, first, second)).encode()
    if c == 1:
        return ("%d;%s;%s;%s;" % (tp, first, second, p)).encode()
    if c == 2:
        return ("%d;%s;%s;%s;5" % (tp, first, second, p)).encode()
    if c == 3:
        return ("%s;%s;%s;%s" % (r.choice(("0", "6", "9", "", " 3", "3 ", "03", "+3", "a", "\xff",
                                            "12", "３", "-1", "1.0")), first, second, p)).encode()
    if c == 4:
        return (first + " " + second).encode()
    if c == 5:
        return b";;;"
    if c == 6:
        return b" "
    if c == 7:
        return ("%d;%s" % (tp, first)).encode()
    if c == 8:
        return ("%d;%s;%s;%s" % (tp, first.replace(".", ";"), second, p)).encode() if "." in first \
            else ("%d %s;%s;%s" % (tp, first, second, p)).encode()
    return b"\t"


def spelled(r, digits, scale):
    """A text for the value int(digits) * 10**-scale, spelled with random leading
    zeros, trailing zeros (up to several hundred: the 10**32k and 10**512k powers
    and the rounding of M past 19 digits), point position and exponent."""
    lead = r.choice((0, 0, 0, 1, 2, 5, 30))
    z = r.choice((0, 0, 1, 3, 10, 14, 15, 16, 20, 25, 28, 31, 32, 33, 40, 63, 64, 100,
                  200, 480, 511, 512, 513, 540, 600))
    dg = "0" * lead + digits + "0" * z
    f = r.randint(0, len(dg))
    e = f - scale - z
    if r.random() < 0.3:
        # move the exponent into the fraction: more fraction digits, smaller exponent
        extra = r.randint(0, 40)
        dg = "0" * extra + dg
        f += extra
        e += extra
    if abs(e) > 4999:
        e = 0
        f = scale + z
        if f > len(dg):
            dg = "0" * (f - len(dg)) + dg
    ip, fp = dg[:len(dg) - f], dg[len(dg) - f:]
    text = ip + ("." + fp if (fp or r.random() < 0.2) else "")
    if text == "":
        text = "0"
    if e != 0 or r.random() < 0.1:
        text += r.choice("eE") + ("+" if e >= 0 and r.random() < 0.3 else "") + str(e)
    return text


def conversion(r):
    """Ties and near-ties of the x 10000 store, reached through every path of the
    text conversion."""
    tp = r.randint(1, 5)
    (a0, a1), (b0, b1) = INNER_RANGES[tp]
    ranges = ((a0, a1), (b0, b1), r.choice(((500.0, 800.0), (60000.0, 120000.0))))
    fields = []
    for lo, hi in ranges:
        v = r.uniform(lo, hi)
        scale = r.choice((4, 5, 5, 5, 6, 9))
        tail = r.choice(("5", "5", "50", "49999999999999999999", "50000000000000000001",
                         "4", "6", ""))
        body = "%.4f" % abs(v)
        digits = body.replace(".", "") + tail
        sc = 4 + len(tail)
        if scale != 5 and tail == "":
            digits += "0" * (scale - 4)
            sc = scale
        text = spelled(r, digits.lstrip("0") or "0", sc)
        fields.append(("-" if v < 0 and r.random() < 0.9 else "") + text)
    return (tp, *fields)


def wide(r):
    """Values far outside the diagram, small and negative factors: faults and
    int64 overflows in the middle of the modes, with the fields written so far."""
    tp = r.randint(1, 5)

    def mag():
        m = r.choice((1e-4, 1e-2, 1, 1e2, 1e4, 1e6, 1e8, 1e10, 1e12, 1e14, 1e15))
        return fmt(r.uniform(-m, m), r.choice((0, 2, 4)))
    p = r.choice((mag(), rnd_pressure(r), fmt(r.uniform(0.50, 0.65), 4),
                  fmt(r.uniform(-2000, 2000), 4), "0.6006", "0.5245", "0.6012", "0.524"))
    return tp, mag(), mag(), p


FAMILIES = [
    (realistic, 38), (boundary, 12), (tie, 8), (nasty, 15), (special_pressure, 6),
    (long_digits, 4), (conversion, 10), (wide, 4), (malformed, 3),
]


def _to_bytes(x):
    return x if isinstance(x, bytes) else x.encode("utf-8")


def generate(n, seed=1):
    """n case lines (bytes) and a few empty lines, reproducible for a seed."""
    r = random.Random(seed)
    funcs = [f for f, _ in FAMILIES]
    weights = [w for _, w in FAMILIES]
    lines = []
    count = 0
    while count < n:
        if r.random() < 0.01:
            lines.append(b"")
        f = r.choices(funcs, weights)[0]
        case = f(r)
        if isinstance(case, bytes):
            line = case
        else:
            tp, a, b, p = case
            line = b";".join((str(tp).encode(), _to_bytes(a), _to_bytes(b), _to_bytes(p)))
        assert b"\n" not in line
        if line == b"" or line == b"\r":
            continue
        if r.random() < 0.03:
            line += b"\r"           # CRLF line end: the "\r" is dropped by the CLI
        lines.append(line)
        count += 1
    return lines


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("n", type=int)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    out = sys.stdout.buffer
    for line in generate(args.n, args.seed):
        out.write(line + b"\n")


if __name__ == "__main__":
    main()
