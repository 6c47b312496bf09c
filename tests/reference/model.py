#!/usr/bin/env python3
"""Independent reference model of the idcalc calculation core.

Written from the definition of the arithmetic alone, standard library only.  Every value of
the core's arithmetic is an 80-bit x87 extended number, held here exactly as a
pair (m, e) of Python integers meaning m * 2**e, and every +, -, *, / is
rounded once to a 64-bit significand, to nearest, ties to even, with gradual
underflow down to 2**-16445 and an overflow fault beyond the largest finite
extended value.  Fixed4 fields are plain Python integers (the raw value).

Usage:
    python3 model.py --selftest        table-driven check against the worked examples
    python3 model.py TYPE FIRST SECOND PRESSURE
                                       one calculation, printed as JSON
"""

import json
import sys
from fractions import Fraction

# ---------------------------------------------------------------------------
# Faults and messages
# ---------------------------------------------------------------------------

MSG_DIVZERO = "Floating point division by zero"
MSG_INVALID = "Invalid floating point operation"
MSG_OVERFLOW = "Floating point overflow"
MSG_BADTEXT = "'%s' is not a valid floating point value"
# Past the end of a band table: the calculator refuses with these messages.
MSG_TEMP_RANGE = "Температура вне диапазона I-d диаграммы"
MSG_ENTH_RANGE = "Энтальпия вне диапазона I-d диаграммы"
MSG_WETBULB_RANGE = "Температура мокрого термометра вне диапазона I-d диаграммы"
# What no air has is refused, each naming its quantity: a pressure that is not above 0 (or so low,
# below 69.9375 Pa, that the factor turns negative and flips the sign of every reduced quantity),
# a negative F entered, a negative d entered or calculated (types 1, 2, 4, 5; a d of 0 or above
# gives an F of 0 or above, the saturation pressure being positive), a wet bulb above the air, and
# in type 3 an F so high that the vapour would pass the whole pressure (a negative d). The
# formulas themselves would give these numbers as if they were air; the calculator refuses them.
MSG_PRESSURE = "Барометрическое давление должно быть больше 0"
MSG_PRESSURE_RANGE = "Барометрическое давление вне диапазона I-d диаграммы"
MSG_MOISTURE_NEG = "Влагосодержание меньше 0"
MSG_HUMIDITY_NEG = "Относительная влажность меньше 0"
MSG_WETBULB_ABOVE = "Температура мокрого термометра выше температуры воздуха"
MSG_VAPOUR = "Парциальное давление водяного пара не меньше барометрического давления"


class CalcError(Exception):
    """An error raised by the core; .message is the text without the final '.'."""

    def __init__(self, message):
        super().__init__(message)
        self.message = message


class _Overflow(CalcError):
    def __init__(self):
        super().__init__(MSG_OVERFLOW)


def error_box_text(message):
    """The default error handler's final-period rule."""
    if message == "" or ord(message[-1]) <= ord("."):
        return message
    return message + "."


# ---------------------------------------------------------------------------
# 80-bit extended arithmetic
# ---------------------------------------------------------------------------

SIG_BITS = 64
MIN_QUANTUM_EXP = -16445          # smallest denormal 2**-16445
MAX_EXP_LIMIT = 16384             # values >= 2**16384 overflow
ZERO = (0, 0)


def ext_round(n, e):
    """Round the exact value n * 2**e (n an integer) to extended precision."""
    if n == 0:
        return ZERO
    a = -n if n < 0 else n
    bl = a.bit_length()
    qe = bl - SIG_BITS + e           # exponent of the last significand bit
    if qe < MIN_QUANTUM_EXP:
        qe = MIN_QUANTUM_EXP
    if qe > e:
        sh = qe - e
        q = a >> sh
        r = a - (q << sh)
        half = 1 << (sh - 1)
        if r > half or (r == half and (q & 1)):
            q += 1
        if q == 0:
            return ZERO
    else:
        q, qe = a, e
    if q.bit_length() + qe > MAX_EXP_LIMIT:
        raise _Overflow()
    return (q if n > 0 else -q, qe)


def ext_from_int(i):
    return ext_round(i, 0)


def ext_from_fraction(f):
    """The extended value nearest to the rational f."""
    f = Fraction(f)
    return ext_div((f.numerator, 0), (f.denominator, 0))


def ext_from_double_text(s):
    """The binary64 value nearest to the decimal s, widened exactly."""
    return ext_from_fraction(Fraction(float(s)))


def ext_add(x, y):
    m1, e1 = x
    m2, e2 = y
    if m1 == 0:
        return y if m2 != 0 else ZERO
    if m2 == 0:
        return x
    if e1 >= e2:
        return ext_round((m1 << (e1 - e2)) + m2, e2)
    return ext_round(m1 + (m2 << (e2 - e1)), e1)


def ext_neg(x):
    return (-x[0], x[1])


def ext_sub(x, y):
    return ext_add(x, ext_neg(y))


def ext_mul(x, y):
    return ext_round(x[0] * y[0], x[1] + y[1])


def ext_div(x, y):
    m1, e1 = x
    m2, e2 = y
    if m2 == 0:
        raise CalcError(MSG_INVALID if m1 == 0 else MSG_DIVZERO)
    if m1 == 0:
        return ZERO
    a, b = abs(m1), abs(m2)
    s = SIG_BITS + 2 + b.bit_length() - a.bit_length()
    if s < 0:
        s = 0
    q, r = divmod(a << s, b)
    n = 2 * q + (1 if r else 0)      # sticky bit below the rounding position
    if (m1 < 0) != (m2 < 0):
        n = -n
    return ext_round(n, e1 - e2 - s - 1)


def ext_cmp(x, y):
    """-1, 0 or 1 as x <, =, > y (exact)."""
    m1, e1 = x
    m2, e2 = y
    if e1 >= e2:
        d = (m1 << (e1 - e2)) - m2
    else:
        d = m1 - (m2 << (e2 - e1))
    return (d > 0) - (d < 0)


def ext_ge(x, y):
    return ext_cmp(x, y) >= 0


def ext_to_fraction(x):
    m, e = x
    return Fraction(m) * (Fraction(2) ** e)


def round_half_even_int(x):
    """The integer nearest to the extended value x, ties to even."""
    m, e = x
    if e >= 0:
        return m << e
    sh = -e
    a = abs(m)
    q = a >> sh
    r = a - (q << sh)
    half = 1 << (sh - 1)
    if r > half or (r == half and (q & 1)):
        q += 1
    return q if m >= 0 else -q


INT64_MIN = -(1 << 63)
INT64_MAX = (1 << 63) - 1


def R(x):
    """R(e): round to an integer, ties to even; outside int64 is an invalid operation."""
    i = round_half_even_int(x)
    if i < INT64_MIN or i > INT64_MAX:
        raise CalcError(MSG_INVALID)
    return i


# Operation shorthands on mixed operands: an int operand is a Fixed4 raw value
# or an exact integer constant, converted exactly; a tuple is an extended value.
def _x(v):
    return ext_from_int(v) if isinstance(v, int) else v


def add(a, b):
    return ext_add(_x(a), _x(b))


def sub(a, b):
    return ext_sub(_x(a), _x(b))


def mul(a, b):
    return ext_mul(_x(a), _x(b))


def div(a, b):
    return ext_div(_x(a), _x(b))


def ge(a, b):
    return ext_ge(_x(a), _x(b))


# ---------------------------------------------------------------------------
# Constants and band tables
# ---------------------------------------------------------------------------

C_133_322 = ext_from_fraction(Fraction("133.322"))
C_1_005 = ext_from_fraction(Fraction("1.005"))
C_0_0018 = ext_from_fraction(Fraction("0.0018"))
C_2_5 = ext_from_fraction(Fraction("2.5"))       # exact

D = ext_from_double_text
# SatPressureBands: (a, b, c, upper bound of x)
SAT_PRESSURE_BANDS = [
    (D("192.0"), D("20.46"), D("1.2"), D("0.0")),
    (D("406.7"), D("14.5"), D("1.45"), D("20.0")),
    (D("1765.88"), D("-27.09"), D("2.55"), D("45.0")),
]
# Below the vertex of row 1's parabola (-20.46 / 1.2) the temperature is out of the diagram.
LOWEST_REDUCED_TEMP = D("-17.05")
_E_ROWS = [
    (D("9.5"), D("1.98"), D("-9.8"), D("5.08")),
    (D("1.3"), D("2.8"), D("-1.27"), D("3.97")),
    (D("-28.1"), D("4.27"), D("7.15"), D("3.4")),
]
# EnthalpyBands / WetBulbBands: (upper bound, e1, e2, e3, e4)
ENTHALPY_BANDS = [(D(ub),) + row for ub, row in zip(("29.8", "58.0", "90.0"), _E_ROWS)]
WET_BULB_BANDS = [(D(ub),) + row for ub, row in zip(("10.0", "20.0", "30.0"), _E_ROWS)]
del D

# Powers of ten for the text conversion: the nearest extended values.
POW10 = {}
for _k in list(range(32)) + [32 * j for j in range(1, 16)] + [512 * j for j in range(1, 10)]:
    POW10[_k] = ext_from_fraction(Fraction(10) ** _k)
TEN = ext_from_int(10)
DIGITS = [ext_from_int(i) for i in range(10)]


# ---------------------------------------------------------------------------
# AirState
# ---------------------------------------------------------------------------

FIXED4_FIELDS = [
    "barInput", "pressure", "pressureFactor", "airTemp", "moisture", "enthalpy",
    "humidity", "wetBulb", "dewPoint", "satPressure", "airTempRed", "moistureRed",
    "enthalpyRed", "humidityRed", "wetBulbRed", "dewPointRed",
]


class AirState:
    def __init__(self):
        self.inputType = 0
        self.firstValue = ZERO
        self.secondValue = ZERO
        for f in FIXED4_FIELDS:
            setattr(self, f, 0)
        self.reportText = ""


# ---------------------------------------------------------------------------
# Air-property approximations
# ---------------------------------------------------------------------------

def ComputePressureFactor(s):
    if s.barInput >= 12000000:
        s.pressure = s.barInput
    elif s.barInput <= 0:
        raise CalcError(MSG_PRESSURE)
    else:
        s.pressure = R(mul(C_133_322, s.barInput))
    s.pressureFactor = R(mul(div(sub(s.pressure, 750000), 1012500000), 10000))
    if s.pressureFactor < 0:
        raise CalcError(MSG_PRESSURE_RANGE)


def _not_negative(d):
    if d < 0:
        raise CalcError(MSG_MOISTURE_NEG)


def ComputeSatPressure(s):
    k = s.pressureFactor
    x = div(s.airTemp, k)
    if not ge(x, LOWEST_REDUCED_TEMP):
        raise CalcError(MSG_TEMP_RANGE)
    row = None
    for band in SAT_PRESSURE_BANDS:
        if not ge(x, band[3]):
            row = band
            break
    if row is None:
        raise CalcError(MSG_TEMP_RANGE)
    a, b, c, _ = row
    u1 = add(div(mul(c, s.airTemp), k), b)
    u2 = add(div(mul(c, s.airTemp), k), b)
    s.satPressure = R(mul(add(mul(u1, u2), a), 10000))


def _search_band(bands, raw, message):
    for band in bands:
        if not ge(raw, mul(band[0], 10000)):
            return band
    raise CalcError(message)


def _dew_point_red(s, row):
    _, e1, e2, e3, e4 = row
    return R(div(sub(add(mul(e4, s.moistureRed), mul(e3, 10000)), mul(e1, 10000)), e2))


def ComputeWetBulbDewPoint(s):
    row = _search_band(ENTHALPY_BANDS, s.enthalpyRed, MSG_ENTH_RANGE)
    _, e1, e2, e3, e4 = row
    s.wetBulbRed = R(div(sub(s.enthalpyRed, mul(e1, 10000)), e2))
    s.dewPointRed = _dew_point_red(s, row)


def WetBulbBandLookup(s):
    """Steps 1 and 2 of the wet-bulb band lookup; returns the row for step 3."""
    row = _search_band(WET_BULB_BANDS, s.wetBulbRed, MSG_WETBULB_RANGE)
    _, e1, e2, e3, e4 = row
    s.enthalpyRed = R(add(mul(s.wetBulbRed, e2), mul(e1, 10000)))
    return row


# ---------------------------------------------------------------------------
# Calculation modes and state completion
# ---------------------------------------------------------------------------

def CompleteState(s):
    k = s.pressureFactor
    s.moistureRed = R(mul(div(s.moisture, k), 10000))
    s.airTempRed = R(mul(div(s.airTemp, k), 10000))
    s.enthalpyRed = R(mul(div(s.enthalpy, k), 10000))
    s.humidityRed = R(mul(div(mul(10132500, s.moistureRed),
                              mul(add(s.moistureRed, 6230000), s.satPressure)), 100000000))
    ComputeWetBulbDewPoint(s)
    s.moisture = R(div(mul(s.moistureRed, k), 10000))
    s.wetBulb = R(div(mul(s.wetBulbRed, k), 10000))
    s.dewPoint = R(div(mul(s.dewPointRed, k), 10000))
    s.airTemp = R(div(mul(s.airTempRed, k), 10000))
    s.enthalpy = R(div(mul(s.enthalpyRed, k), 10000))
    s.humidity = R(div(div(mul(s.humidityRed, s.pressure), 101325), 10000))


def CalcFromMoistureEnthalpy(s):
    _not_negative(s.moisture)
    ComputePressureFactor(s)
    s.airTemp = R(mul(div(sub(s.enthalpy, mul(C_2_5, s.moisture)),
                          add(mul(C_0_0018, s.moisture), 10050)), 10000))
    ComputeSatPressure(s)
    CompleteState(s)


def CalcFromTempEnthalpy(s):
    s.moisture = R(mul(div(sub(s.enthalpy, mul(C_1_005, s.airTemp)),
                           add(mul(C_0_0018, s.airTemp), 25000)), 10000))
    _not_negative(s.moisture)
    ComputePressureFactor(s)
    ComputeSatPressure(s)
    CompleteState(s)


def CalcFromTempMoisture(s):
    _not_negative(s.moisture)
    s.enthalpy = R(div(add(mul(mul(C_1_005, s.airTemp), 10000),
                           mul(add(mul(C_0_0018, s.airTemp), 25000), s.moisture)), 10000))
    ComputePressureFactor(s)
    ComputeSatPressure(s)
    CompleteState(s)


def CalcFromTempHumidity(s):
    if s.humidity < 0:
        raise CalcError(MSG_HUMIDITY_NEG)
    ComputePressureFactor(s)
    k = s.pressureFactor
    s.airTemp = R(mul(div(s.airTemp, k), 10000))
    ComputeSatPressure(s)
    s.humidityRed = R(mul(div(mul(s.humidity, 101325), s.pressure), 10000))
    if s.humidityRed == 0:
        # Dry air: the limit of d as F goes to 0, which the formula would reach dividing by 0.
        s.moistureRed = 0
    else:
        s.moistureRed = R(mul(div(623, sub(mul(div(10132500, mul(s.humidityRed, s.satPressure)),
                                                  100000000), 1)), 10000))
        if s.moistureRed < 0:
            raise CalcError(MSG_VAPOUR)
    s.enthalpyRed = R(div(add(mul(mul(C_1_005, s.airTemp), 10000),
                              mul(add(mul(C_0_0018, s.airTemp), 25000), s.moistureRed)), 10000))
    ComputeWetBulbDewPoint(s)
    s.moisture = R(div(mul(s.moistureRed, k), 10000))
    s.airTemp = R(div(mul(s.airTemp, k), 10000))
    s.enthalpy = R(div(mul(s.enthalpyRed, k), 10000))
    s.wetBulb = R(div(mul(s.wetBulbRed, k), 10000))
    s.dewPoint = R(div(mul(s.dewPointRed, k), 10000))


def CalcFromTempWetBulb(s):
    if s.wetBulb > s.airTemp:
        raise CalcError(MSG_WETBULB_ABOVE)
    ComputePressureFactor(s)
    k = s.pressureFactor
    s.airTemp = R(mul(div(s.airTemp, k), 10000))
    s.wetBulbRed = R(mul(div(s.wetBulb, k), 10000))
    ComputeSatPressure(s)
    row = WetBulbBandLookup(s)
    s.moistureRed = R(div(sub(mul(s.enthalpyRed, 10000), mul(10050, s.airTemp)),
                          add(mul(C_0_0018, s.airTemp), 25000)))
    _not_negative(s.moistureRed)
    s.dewPointRed = _dew_point_red(s, row)
    s.humidityRed = R(mul(div(mul(mul(100, s.moistureRed), 101325),
                              mul(add(s.moistureRed, 6230000), s.satPressure)), 100000000))
    s.humidity = R(div(div(mul(s.humidityRed, s.pressure), 101325), 10000))
    s.moisture = R(div(mul(s.moistureRed, k), 10000))
    s.airTemp = R(div(mul(s.airTemp, k), 10000))
    s.enthalpy = R(div(mul(s.enthalpyRed, k), 10000))
    s.wetBulb = R(div(mul(s.wetBulbRed, k), 10000))
    s.dewPoint = R(div(mul(s.dewPointRed, k), 10000))


MODES = {
    1: ("moisture", "enthalpy", CalcFromMoistureEnthalpy),
    2: ("airTemp", "enthalpy", CalcFromTempEnthalpy),
    3: ("airTemp", "humidity", CalcFromTempHumidity),
    4: ("airTemp", "moisture", CalcFromTempMoisture),
    5: ("airTemp", "wetBulb", CalcFromTempWetBulb),
}


# ---------------------------------------------------------------------------
# Conversions, request and result texts
# ---------------------------------------------------------------------------

def TextToExtended(text, sep=b"."):
    """Number text (bytes, exactly as typed) to an extended value, or None if invalid."""
    t = text
    n = len(t)
    sepc = sep[0]
    i = 0
    while i < n and t[i] == 0x20:
        i += 1
    negative = False
    if i < n and t[i] in (0x2B, 0x2D):
        negative = t[i] == 0x2D
        i += 1
    digits = []
    frac_digits = 0
    mantissa_seen = False
    while i < n and 0x30 <= t[i] <= 0x39:
        digits.append(t[i] - 0x30)
        mantissa_seen = True
        i += 1
    if i < n and t[i] == sepc:
        mantissa_seen = True
        i += 1
        while i < n and 0x30 <= t[i] <= 0x39:
            digits.append(t[i] - 0x30)
            frac_digits += 1
            i += 1
    if not mantissa_seen:
        return None
    exponent = 0
    if i < n and t[i] in (0x45, 0x65):
        i += 1
        exp_negative = False
        if i < n and t[i] in (0x2B, 0x2D):
            exp_negative = t[i] == 0x2D
            i += 1
        while i < n and 0x30 <= t[i] <= 0x39:
            exponent = exponent * 10 + (t[i] - 0x30)
            i += 1
            if exponent >= 500:
                break
        if exp_negative:
            exponent = -exponent
    while i < n and t[i] == 0x20:
        i += 1
    if i != n:
        return None
    try:
        m = ZERO
        for d in digits:
            m = ext_add(ext_mul(m, TEN), DIGITS[d])
        p = exponent - frac_digits
        if p != 0:
            a = abs(p)
            if p < 0 and a >= 5120:
                m = ZERO
            else:
                op = ext_mul if p > 0 else ext_div
                m = op(m, POW10[a % 32])
                k2 = 32 * ((a // 32) % 16)
                if k2:
                    m = op(m, POW10[k2])
                k3 = 512 * (a // 512)
                if k3:
                    m = op(m, POW10[k3])
    except _Overflow:
        return None
    return ext_neg(m) if negative else m


def StrToFloat(text, sep=b"."):
    v = TextToExtended(text, sep)
    if v is None:
        raise CalcError(MSG_BADTEXT % text.decode("utf-8", "replace"))
    return v


def Fixed4ToText(raw, sep="."):
    sign = "-" if raw < 0 else ""
    a = abs(raw)
    ip, fp = divmod(a, 10000)
    s = sign + str(ip)
    if fp:
        s += sep + ("%04d" % fp).rstrip("0")
    return s


REPORT_T = "ТЕМПЕРАТУРА ВОЗДУХА, °C,            t= "
REPORT_D = "ВЛАГОСОДЕРЖАНИЕ , г/кГ,              d= "
REPORT_I = "ЭНТАЛЬПИЯ, кДж/кГ,                       I=  "
REPORT_F = "ОТНОСИТЕЛЬНАЯ ВЛАЖНОСТЬ,%,      F= "
WETBULB_OK = "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА,°C,          t=  "
WETBULB_NEG = "ТЕМПЕРАТУРА МОКРОГО ТЕРМОМЕТРА < 0 !!!"
DEWPOINT_OK = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ,°C,          t=  "
DEWPOINT_NEG = "ТЕМПЕРАТУРА ТОЧКИ РОСЫ < 0 !!!"
NO_DEW_POINT = "ТОЧКИ РОСЫ НЕТ: ВОЗДУХ СУХОЙ (d = 0)"
CR = "\r"


def BuildReport(s, sep="."):
    s.reportText = (REPORT_T + Fixed4ToText(s.airTemp, sep) + CR
                    + REPORT_D + Fixed4ToText(s.moisture, sep) + CR
                    + REPORT_I + Fixed4ToText(s.enthalpy, sep) + CR
                    + REPORT_F + Fixed4ToText(s.humidity, sep) + CR)


def RunCalculation(s, input_type, first, second, pressure, sep=b"."):
    """Returns (report, wetBulbLine, wetBulbColor, dewPointLine, dewPointColor);
    raises CalcError with the state updated as far as the steps went."""
    s.inputType = input_type
    s.firstValue = StrToFloat(first, sep)
    s.secondValue = StrToFloat(second, sep)
    v = StrToFloat(pressure, sep)
    s.barInput = R(mul(v, 10000))
    mode = MODES.get(input_type)
    if mode is not None:
        f1, f2, routine = mode
        setattr(s, f1, R(mul(s.firstValue, 10000)))
        setattr(s, f2, R(mul(s.secondValue, 10000)))
        routine(s)
    ssep = sep.decode("ascii")
    BuildReport(s, ssep)
    if s.wetBulb >= 0:
        wl, wc = WETBULB_OK + Fixed4ToText(s.wetBulb, ssep), "navy"
    else:
        wl, wc = WETBULB_NEG, "maroon"
    if s.moisture == 0:
        dl, dc = NO_DEW_POINT, "maroon"  # dry air has no dew point
    elif s.dewPoint >= 0:
        dl, dc = DEWPOINT_OK + Fixed4ToText(s.dewPoint, ssep), "navy"
    else:
        dl, dc = DEWPOINT_NEG, "maroon"
    return s.reportText, wl, wc, dl, dc


def means(s, v):
    """Whether the tables mean the wet bulb or dew point v of the state s: not below 0 °C, where
    their lines do not hold, and never above the air temperature, which no air's wet bulb or dew
    point is. A value not meant is null in the JSON output (and an empty field in a batch)."""
    return 0 <= v <= s.airTemp


def run_mode(bar, input_type, first, second):
    """The state of the mode routine of input_type from raw entries (the barometric value and the
    pair as stored), from a fresh state; None when the calculation faults."""
    s = AirState()
    s.inputType = input_type
    s.barInput = bar
    f1, f2, routine = MODES[input_type]
    setattr(s, f1, first)
    setattr(s, f2, second)
    try:
        routine(s)
    except CalcError:
        return None
    return s


def expected_output(input_type, first, second, pressure):
    """The CLI's expected JSON object (numbers as decimal text) for one case
    from a fresh state, texts given as bytes."""
    s = AirState()
    out = {"inputType": input_type}
    try:
        rep, wl, wc, dl, dc = RunCalculation(s, input_type, first, second, pressure)
    except CalcError as e:
        for f in FIXED4_FIELDS:
            out[f] = Fixed4ToText(getattr(s, f))
        out["report"] = s.reportText
        out["error"] = error_box_text(e.message)
        return out
    for f in FIXED4_FIELDS:
        out[f] = Fixed4ToText(getattr(s, f))
    if not means(s, s.wetBulb):
        out["wetBulb"] = None
    if s.moisture == 0 or not means(s, s.dewPoint):
        out["dewPoint"] = None
    out.update(report=rep, wetBulbLine=wl, wetBulbColor=wc,
               dewPointLine=dl, dewPointColor=dc)
    return out


# ---------------------------------------------------------------------------
# Self-test against the worked examples and edge cases
# ---------------------------------------------------------------------------

def _raw(text):
    """Fixed4 decimal text (as tabled, '−' allowed) to raw."""
    t = text.replace("−", "-")
    return int((Fraction(t) * 10000))


def _run(tp, a, b, p):
    s = AirState()
    err = None
    res = None
    try:
        res = RunCalculation(s, tp, a.encode(), b.encode(), p.encode())
    except CalcError as e:
        err = e.message
    return s, res, err


# Worked examples: type, first, second, pressure, k, ps, t, d, I, F, wet bulb, dew point
WORKED = """\
1 | 7.3; 40; 101325 | 1 | 2515.784 | 21.3625 | 7.3 | 40 | 46.6465 | 13.8214 | 9.4325
1 | 10; 50; 99000 | 0.977 | 3112.3054 | 24.4379 | 10 | 50 | 51.4153 | 17.4036 | 13.2818
2 | 20; 40; 101325 | 1 | 2337.5681 | 20 | 7.847 | 40 | 53.9178 | 13.8214 | 10.2081
2 | 2; 8; 101325 | 1 | 709.46 | 2 | 2.3926 | 8 | 54.6394 | −0.7576 | −3.6089
2 | −5; 0; 745 | 0.9802 | 397.6012 | −5 | 2.0173 | 0 | 82.2499 | −4.703 | −4.3789
3 | 20; 50; 101325 | 1 | 2337.5681 | 20 | 7.2702 | 38.5372 | 50 | 13.299 | 9.3902
3 | 25; 60; 99000 | 0.977 | 3341.7136 | 25 | 12.5821 | 57.1598 | 60 | 19.8158 | 18.084
4 | 20; 7.3; 101325 | 1 | 2337.5681 | 20 | 7.3 | 38.6128 | 50.2028 | 13.326 | 9.4325
4 | 15; 5; 760 | 1 | 1720.7625 | 15 | 5 | 27.71 | 46.8819 | 9.197 | 3.0808
4 | 35; 15; 745 | 0.9802 | 5857.1257 | 35 | 15 | 73.62 | 40.6559 | 23.6917 | 20.0356
5 | 20; 14; 101325 | 1 | 2337.5681 | 20 | 8.0442 | 40.5 | 55.2555 | 14 | 10.4877
5 | 25; 18; 99000 | 0.977 | 3341.7136 | 25 | 10.426 | 51.67 | 49.8911 | 18 | 13.8858
5 | −5; −6; 101325 | 1 | 401.0916 | −5 | 1.0618 | −2.38 | 42.9822 | −6 | −7.0233
"""

# Single calculations: type; first; second; pressure; expected (field=value ..., or error=...)
CALC_CASES = [
    # Pressure factor, saturation pressure and band rows
    ("1200 Pa, factor 0.0111, ordinary t past SatPressureBands", 4, "20", "7", "1200",
     {"pressure": "1200", "pressureFactor": "0.0111", "error": MSG_TEMP_RANGE}),
    ("1199.9999 mmHg", 4, "20", "7", "1199.9999",
     {"barInput": "1199.9999", "pressure": "159986.3867", "pressureFactor": "1.5794"}),
    ("1199.99995 -> 1200 Pa", 4, "0", "0", "1199.99995",
     {"barInput": "1200", "pressure": "1200", "pressureFactor": "0.0111"}),
    ("760 mmHg", 4, "15", "5", "760", {"pressure": "101324.72", "pressureFactor": "1"}),
    ("745 mmHg", 4, "15", "5", "745", {"pressure": "99324.89", "pressureFactor": "0.9802"}),
    ("101325 Pa", 4, "15", "5", "101325", {"pressure": "101325", "pressureFactor": "1"}),
    ("99000 Pa", 4, "15", "5", "99000", {"pressure": "99000", "pressureFactor": "0.977"}),
    ("ps at -0.0001 (row 1)", 4, "-0.0001", "0", "101325", {"satPressure": "610.6067"}),
    ("ps at 0 (row 2)", 4, "0", "0", "101325", {"satPressure": "616.95"}),
    ("ps at 19.9999", 4, "19.9999", "0", "101325", {"satPressure": "2298.9374"}),
    ("ps at 20 (row 3)", 4, "20", "0", "101325", {"satPressure": "2337.5681"}),
    ("ps at 44.9999", 4, "44.9999", "0", "101325", {"satPressure": "9450.1109"}),
    ("ps at 45 past end", 4, "45", "0", "101325", {"error": MSG_TEMP_RANGE, "satPressure": "0"}),
    ("ps at -17.05 = 192", 4, "-17.05", "0", "101325", {"satPressure": "192"}),
    ("t -17.0501 below the parabola's vertex", 4, "-17.0501", "0", "101325",
     {"error": MSG_TEMP_RANGE, "satPressure": "0"}),
    ("t -30 below the parabola's vertex", 4, "-30", "0", "101325",
     {"error": MSG_TEMP_RANGE, "satPressure": "0"}),
    ("I 29.8 row 1", 1, "0", "29.8", "101325", {"wetBulbRed": "10.2525", "enthalpyRed": "29.8"}),
    ("I 29.8001 row 2", 1, "0", "29.8001", "101325", {"wetBulbRed": "10.1786"}),
    ("I 58 row 3", 1, "15", "58", "101325", {"wetBulbRed": "20.1639"}),
    ("I 90 past EnthalpyBands", 1, "25", "90", "101325",
     {"error": MSG_ENTH_RANGE, "enthalpyRed": "90", "wetBulbRed": "0"}),
    ("380 mmHg: small negative wet bulb restores to 0", 2, "0", "4.7461", "380",
     {"wetBulb": "0", "line_wet": "navy"}),
    ("factor 0, t non-zero: division by zero", 4, "20", "5", "0.5246",
     {"pressureFactor": "0", "error": MSG_DIVZERO}),
    ("factor 0, t zero: invalid", 4, "0", "5", "0.6005",
     {"pressureFactor": "0", "error": MSG_INVALID}),
    ("0.5245: a factor below 0 refused", 4, "20", "5", "0.5245",
     {"pressureFactor": "-0.0001", "error": MSG_PRESSURE_RANGE}),
    ("0.6006 is no factor 0", 4, "20", "5", "0.6006", {"pressureFactor": "0.0001", "error": MSG_TEMP_RANGE}),
    ("factor 0 in type 3: reduction of t", 3, "20", "50", "0.55",
     {"error": MSG_DIVZERO, "airTemp": "20"}),
    ("factor 0 in type 5, t 0: invalid", 5, "0", "0", "0.55", {"error": MSG_INVALID}),
    ("pressure 0 refused before its factor", 4, "-0.0314", "0", "0",
     {"pressure": "0", "pressureFactor": "0", "error": MSG_PRESSURE}),
    ("pressure 0, type 4", 4, "-0.0315", "0", "0", {"error": MSG_PRESSURE}),
    ("pressure 0, type 2", 2, "0", "0.063", "0", {"error": MSG_PRESSURE}),
    ("pressure 0, type 3", 3, "1", "50", "0", {"error": MSG_PRESSURE}),
    ("pressure 0, type 5", 5, "1", "0", "0", {"error": MSG_PRESSURE}),
    ("pressure 0, type 3 t <= 0 and F 0", 3, "0", "0", "0", {"error": MSG_PRESSURE}),
    ("pressure below 0 refused", 3, "20", "50", "-101325", {"error": MSG_PRESSURE}),
    ("F below 0 refused", 3, "20", "-1", "101325", {"error": MSG_HUMIDITY_NEG}),
    ("winter psychrometer: d below 0 refused", 5, "-10", "-11", "101325",
     {"error": MSG_MOISTURE_NEG}),
    ("type 2: d below 0 refused", 2, "20", "-1000", "101325", {"error": MSG_MOISTURE_NEG}),
    ("type 1: d below 0 refused", 1, "-0.0001", "20", "101325", {"error": MSG_MOISTURE_NEG}),
    ("type 4: d below 0 refused", 4, "20", "-0.0001", "101325", {"error": MSG_MOISTURE_NEG}),
    ("wet bulb above the air refused", 5, "20", "20.0001", "101325", {"error": MSG_WETBULB_ABOVE}),
    ("type 3: the vapour above the pressure refused", 3, "20", "5000", "101325",
     {"error": MSG_VAPOUR}),
    ("type 3 F 0: dry air", 3, "20", "0", "101325", {"moisture": "0", "enthalpy": "20.1"}),
    # Modes
    ("103000 type 3 t 2.11", 3, "2.11", "50", "103000", {"pressureFactor": "1.0165", "airTemp": "2.1101"}),
    ("103000 type 3 t 7.71", 3, "7.71", "50", "103000", {"airTemp": "7.7099"}),
    ("103000 type 2 t 1.42", 2, "1.42", "10", "103000", {"airTemp": "1.4201"}),
    ("103000 type 5 t 11.24", 5, "11.24", "5", "103000", {"airTemp": "11.2401"}),
    ("type 4 not inverse of type 3", 4, "25", "12.5821", "99000",
     {"humidity": "62.2268", "satPressure": "3222.1242"}),
    ("type 3 F 0: dry air, the limit of d", 3, "25", "0", "99000",
     {"airTemp": "25", "humidityRed": "0", "humidity": "0", "moistureRed": "0", "moisture": "0"}),
    ("type 3 keeps entered F", 3, "25", "60.1234", "99000", {"humidity": "60.1234"}),
    ("type 5 wet bulb 30 past WetBulbBands", 5, "35", "30", "101325", {"error": MSG_WETBULB_RANGE}),
    # Conversions (stored as airTemp of type 4 at 101325 Pa; factor 1 restores exactly)
    ("0.00005 -> raw 0", 4, "0.00005", "0", "101325", {"airTemp": "0"}),
    ("0.00015 -> raw 2", 4, "0.00015", "0", "101325", {"airTemp": "0.0002"}),
    ("0.00025 -> raw 2", 4, "0.00025", "0", "101325", {"airTemp": "0.0002"}),
    ("1.00005 -> 10000", 4, "1.00005", "0", "101325", {"airTemp": "1"}),
    ("12.34565 -> 123456", 4, "12.34565", "0", "101325", {"airTemp": "12.3456"}),
    ("0.1", 4, "0.1", "0", "101325", {"airTemp": "0.1"}),
    ("20.5", 4, "20.5", "0", "101325", {"airTemp": "20.5"}),
    ("'  -3.5  '", 4, "  -3.5  ", "0", "101325", {"airTemp": "-3.5"}),
    ("0.07035 -> 703", 4, "0.07035", "0", "101325", {"airTemp": "0.0703"}),
    ("comma", 4, "20,5", "0", "101325", {"error": MSG_BADTEXT % "20,5"}),
    ("empty pressure", 4, "20", "0", "", {"error": MSG_BADTEXT % ""}),
    ("first text fails first", 4, "x", "y", "z", {"error": MSG_BADTEXT % "x"}),
    ("second text before pressure", 4, "1", "y", "z", {"error": MSG_BADTEXT % "y"}),
    ("tab is no blank", 4, "\t1", "0", "101325", {"error": MSG_BADTEXT % "\t1"}),
    ("lone separator is 0", 4, ".", "0", "101325", {"airTemp": "0"}),
    ("'5.' is 5", 4, "5.", "0", "101325", {"airTemp": "5"}),
    ("'.5' is 0.5", 4, ".5", "0", "101325", {"airTemp": "0.5"}),
    ("lone sign invalid", 4, "-", "0", "101325", {"error": MSG_BADTEXT % "-"}),
    ("blanks invalid", 4, "   ", "0", "101325", {"error": MSG_BADTEXT % "   "}),
    ("inner blank invalid", 4, "1 0", "0", "101325", {"error": MSG_BADTEXT % "1 0"}),
    ("second separator invalid", 4, "1.0.", "0", "101325", {"error": MSG_BADTEXT % "1.0."}),
    ("'1e' is 1", 4, "1e", "0", "101325", {"airTemp": "1"}),
    ("'1e+' is 1", 4, "1E+", "0", "101325", {"airTemp": "1"}),
    ("exponent 4999 accepted (value 0)", 4, "0e4999", "0", "101325", {"airTemp": "0"}),
    ("exponent 5000 invalid", 4, "0e5000", "0", "101325", {"error": MSG_BADTEXT % "0e5000"}),
    ("exponent -4999", 4, "1e-4999", "0", "101325", {"airTemp": "0"}),
    ("1e4999 overflows in conversion", 4, "1e4999", "0", "101325", {"error": MSG_BADTEXT % "1e4999"}),
    ("1e300: store outside int64", 4, "1e300", "0", "101325",
     {"error": MSG_INVALID, "barInput": "101325", "airTemp": "0"}),
    ("1e4931: x 10000 overflows", 4, "1e4931", "0", "101325", {"error": MSG_OVERFLOW}),
    ("pressure 1e300 fails before the pair", 4, "1", "2", "1e300",
     {"error": MSG_INVALID, "barInput": "0", "airTemp": "0"}),
    ("large t stored, then past SatPressureBands", 5, "922337203685477", "0", "101325",
     {"error": MSG_TEMP_RANGE, "airTemp": "922337203685477"}),
    ("t x 10000 beyond int64", 4, "922337203685478", "0", "101325",
     {"error": MSG_INVALID, "airTemp": "0", "barInput": "101325"}),
    ("wet bulb 0 navy, dew point -0.0001 maroon", 5, "0", "0", "101325",
     {"wetBulb": "0", "line_wet": "navy"}),
]


def selftest():
    failures = 0
    total = 0

    def check(name, cond, detail=""):
        nonlocal failures, total
        total += 1
        if not cond:
            failures += 1
            print("FAIL:", name, detail)

    # Rounding rules
    for val, raw in ((Fraction(25, 2), 12), (Fraction(27, 2), 14), (Fraction(-25, 2), -12)):
        check("R(%s)" % val, R(ext_from_fraction(val)) == raw)
    check("2.5 -> 25000", R(mul(ext_from_fraction(Fraction(5, 2)), 10000)) == 25000)
    check("int64 overflow invalid", _raises(lambda: R(ext_from_fraction(Fraction(2 ** 63) - Fraction(1, 2)))) == MSG_INVALID)
    check("int64 max ok", R(ext_from_int(2 ** 63 - 1 - 1023)) == 2 ** 63 - 1024)
    # extended arithmetic basics
    check("denormal min", ext_to_fraction(ext_div((1, -16000), (1, 445))) == Fraction(2) ** -16445)
    check("underflow to 0", ext_div((1, -16000), (1, 446)) == ZERO)
    check("3/4 of min denormal rounds up", ext_mul((1, -16445), (3, -2)) == (1, -16445))
    check("denormal + rounding", ext_div((3, -16000), (1, 446)) == (2, -16445))
    check("half of min denormal rounds to even 0", ext_mul(ext_from_fraction(Fraction(2) ** -16445), ext_from_fraction(Fraction(1, 2))) == ZERO)
    maxext = ext_from_fraction(Fraction(2 ** 64 - 1) * Fraction(2) ** (16383 - 63))
    check("max finite", ext_to_fraction(maxext) == Fraction(2 ** 64 - 1) * Fraction(2) ** (16383 - 63))
    check("overflow", _raises(lambda: ext_mul(maxext, ext_from_int(2))) == MSG_OVERFLOW)
    check("1/0", _raises(lambda: div(1, 0)) == MSG_DIVZERO)
    check("0/0", _raises(lambda: div(0, 0)) == MSG_INVALID)
    check("1.005 nearest ext", abs(ext_to_fraction(C_1_005) - Fraction("1.005")) <= Fraction(1, 2 ** 64))
    check("10^28 nearest", abs(ext_to_fraction(POW10[28]) - 10 ** 28) <= Fraction(2 ** 30, 2))

    # Fixed4 to text
    for raw, txt in ((0, "0"), (125000, "12.5"), (1000000, "100"), (-1, "-0.0001"),
                     (123456789, "12345.6789"), (INT64_MAX, "922337203685477.5807"),
                     (INT64_MIN, "-922337203685477.5808")):
        check("Fixed4ToText(%d)" % raw, Fixed4ToText(raw) == txt, Fixed4ToText(raw))

    # fixed text lengths
    for txt, ln in ((REPORT_T, 39), (REPORT_D, 40), (REPORT_I, 45), (REPORT_F, 35),
                    (WETBULB_OK, 48), (WETBULB_NEG, 38), (DEWPOINT_OK, 40), (DEWPOINT_NEG, 30)):
        check("length %r" % txt, len(txt) == ln, str(len(txt)))
        check("Latin C %r" % txt, "°" not in txt or "°C" in txt)
    check("fixed parts 163", len(REPORT_T + REPORT_D + REPORT_I + REPORT_F) + 4 == 163)

    # error-box rule
    check("period added", error_box_text(MSG_DIVZERO) == MSG_DIVZERO + ".")
    check("no period after '.'", error_box_text("x.") == "x.")
    check("empty stays empty", error_box_text("") == "")

    # worked examples
    for line in WORKED.splitlines():
        cells = [c.strip() for c in line.split("|")]
        tp = int(cells[0])
        a, b, p = [x.strip().replace("−", "-") for x in cells[1].split(";")]
        s, res, err = _run(tp, a, b, p)
        names = ["pressureFactor", "satPressure", "airTemp", "moisture", "enthalpy",
                 "humidity", "wetBulb", "dewPoint"]
        got = [getattr(s, n) for n in names]
        exp = [_raw(c) for c in cells[2:]]
        check("worked %s" % cells[1], err is None and got == exp,
              "err=%r got=%s exp=%s" % (err, [Fixed4ToText(g) for g in got],
                                        [Fixed4ToText(x) for x in exp]))

    # the Overview's road of a calculation
    s, res, err = _run(3, "25", "60", "99000")
    check("overview report", err is None and res[0] == (
        REPORT_T + "25\r" + REPORT_D + "12.5821\r" + REPORT_I + "57.1598\r" + REPORT_F + "60\r"))
    check("overview lines", res is not None and res[1:] == (
        WETBULB_OK + "19.8158", "navy", DEWPOINT_OK + "18.084", "navy"))
    check("four carriage returns", res is not None and res[0].count("\r") == 4 and "\n" not in res[0])

    # single calculations
    for name, tp, a, b, p, exp in CALC_CASES:
        s, res, err = _run(tp, a, b, p)
        problems = []
        for key, val in exp.items():
            if key == "error":
                if err != val:
                    problems.append("error %r != %r" % (err, val))
            elif key == "line_wet":
                if res is None or res[2] != val:
                    problems.append("wet colour %r" % (res and res[2]))
            else:
                if getattr(s, key) != _raw(val):
                    problems.append("%s=%s expected %s" % (key, Fixed4ToText(getattr(s, key)), val))
        if "error" not in exp and err is not None:
            problems.append("unexpected error %r" % err)
        check(name, not problems, "; ".join(problems))

    # dew point -0.0001 gives the maroon line, wet bulb 0 the navy line ending in 0
    s, res, err = _run(5, "0", "0", "101325")
    check("wet-bulb 0 navy line", err is None and res[1] == WETBULB_OK + "0" and res[2] == "navy")
    st = AirState()
    st.dewPoint = -1
    st.wetBulb = 0
    RunCalculation(st, 0, b"0", b"0", b"0")
    check("type 0 runs no mode", st.barInput == 0)
    st = AirState()
    st.dewPoint = -1
    st.moisture = 1  # not dry air, which has no dew point
    r = RunCalculation(st, 0, b"0", b"0", b"0")
    check("dew point -0.0001 maroon", r[3] == DEWPOINT_NEG and r[4] == "maroon")
    check("wet bulb 0 navy ends in 0", r[1] == WETBULB_OK + "0" and r[2] == "navy")

    # conversion details
    for txt, val in ((b"0.1", Fraction(1, 10)), (b"1e-4950", None)):
        v = TextToExtended(txt)
        check("conv %r" % txt, v is not None)
    check("invalid UTF-8 message", expected_output(4, b"\xff1", b"0", b"0")["error"]
          == (MSG_BADTEXT % "\ufffd1") + ".")
    check("19 digits exact", ext_to_fraction(TextToExtended(b"9999999999999999999")) == 9999999999999999999)
    check("20 digits rounded", ext_to_fraction(TextToExtended(b"99999999999999999999")) == 10 ** 20)
    check("1e-5120 invalid (exponent digit left over)", TextToExtended(b"1e-5120") is None)
    check("n <= -5120 gives 0", TextToExtended(b"0." + b"0" * 120 + b"1e-4999") == ZERO)
    check("n = -5119 denormal/0 path", TextToExtended(b"0." + b"0" * 119 + b"1e-4999") == ZERO)
    check("1e-4940 is a denormal", TextToExtended(b"1e-4940")[1] == MIN_QUANTUM_EXP)

    print("%d passed, %d failed" % (total - failures, failures))
    return failures == 0


def _raises(fn):
    try:
        fn()
    except CalcError as e:
        return e.message
    return None


def main(argv):
    if len(argv) >= 2 and argv[1] == "--selftest":
        return 0 if selftest() else 1
    if len(argv) == 5:
        out = expected_output(int(argv[1]), *(a.encode("utf-8", "surrogateescape") for a in argv[2:]))
        print(json.dumps(out, ensure_ascii=False))
        return 0
    print(__doc__)
    return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv))
