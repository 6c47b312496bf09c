"""Air-handling processes and chains on the program's own code, as ``idcalc-cli --chain`` runs them.

A chain is what the chain file holds: states given by a pair, or made by a process from states
above it, at one pressure and one dry-air flow. Each function below lays out the smallest chain
for one process and returns its end state, so that ``heat(mix(a, b, 3000, 7000), t2=22)`` is the
chain a user would build in the diagram window, digit for digit:

    >>> from idcalc import process
    >>> outdoor, room = {"t": -15, "F": 80}, {"t": 22, "F": 40}
    >>> supply = process.steam(process.heat(process.mix(outdoor, room, 3000, 7000), t2=22), F2=40)
    >>> supply["F"]
    40.0004

A state is a mapping with two of "t" (°C), "d" (g/kg), "I" (kJ/kg), "F" (%) and "wetBulb" (°C), the
pairs of the five input types (d and I, t and I, t and F, t and d, t and wet bulb), or a state that
a function here returned, which carries its defining pair. Numbers are taken as the shortest
decimal text that reads back to them (what ``repr`` prints). The pressure is in Pa
(``pressure_unit="mmHg"`` for millimetres of mercury), or given as ``altitude`` in metres.

``Chain`` holds a whole chain: read from a file, built state by state, calculated, written.
A chain that does not calculate raises ``ChainError`` (a ValueError) with the program's message.
"""

import json
import math
import numbers
import os
import re
from decimal import Decimal

import numpy as np

from . import _idcalc

__all__ = [
    "Chain",
    "ChainError",
    "read_chain",
    "pressure_from_altitude",
    "mix",
    "heat",
    "steam",
    "adiabatic",
    "coil",
    "ray",
    "cooler",
    "recovery",
    "ZONES",
    "in_zone",
]

#: The standard comfort zones by key (GOST 30494-2011): each its "name", "source" (the standard's
#: table) and "regions", the optimal range first, each "name", "tMin", "tMax", "FMin", "FMax".
ZONES = {z["key"]: z for z in _idcalc.standard_zones()}

#: A chain that is not a chain file or does not calculate; the message is the program's own.
ChainError = _idcalc.ChainError

# The named quantities of a state, by input type.
_PAIRS = {
    ("d", "I"): 1,
    ("t", "I"): 2,
    ("t", "F"): 3,
    ("t", "d"): 4,
    ("t", "wetBulb"): 5,
}
_QUANTITIES = ("t", "d", "I", "F", "wetBulb")


def pressure_from_altitude(altitude):
    """The standard atmosphere's pressure in Pa at an altitude in metres above sea level.

    p = 101.325·(1 − 2.25577e−5·Z)^5.2559 kPa (ASHRAE Handbook—Fundamentals 2017, SI, ch. 1,
    eq. 3), rounded as the program stores an entered pressure (four decimals), for heights from
    −500 to 11000 m. A scalar gives a float and raises ValueError outside those heights; an array
    (or sequence, or pandas Series) gives a float64 array of its shape, NaN outside them.
    """
    if isinstance(altitude, bool):
        raise TypeError("altitude must be a number of metres, not bool")
    a = np.asarray(altitude)
    if a.dtype.kind not in "iuf":
        raise TypeError(f"altitude must be numbers of metres, not {a.dtype}")
    values = _idcalc.pressure_from_altitude(a.astype(np.float64).ravel()).reshape(a.shape)
    if a.ndim == 0:
        if math.isnan(values[()]):
            raise ValueError(f"altitude {altitude!r} m is outside -500 to 11000 m")
        return float(values[()])
    return values


def _short_enough(text, what):
    # The chain file reads a number of at most 40 characters (a float's repr always is one).
    if len(text) > 40:
        raise ValueError(f"{what} has {len(text)} characters as a decimal number, more than the "
                         "40 of the chain file")


def _number(value, what):
    """A number as the chain file writes it: its shortest decimal text."""
    if isinstance(value, bool) or not isinstance(value, (numbers.Real, Decimal)):
        raise TypeError(f"{what} must be a number, not {type(value).__name__}")
    if isinstance(value, Decimal):
        if not value.is_finite():
            raise ValueError(f"{what} must be finite, not {value}")
        _short_enough(format(value, "f"), what)
        return value
    if isinstance(value, numbers.Integral):
        _short_enough(str(int(value)), what)
        return int(value)
    value = float(value)
    if not math.isfinite(value):
        raise ValueError(f"{what} must be finite, not {value}")
    return value


def _dumps(value):
    """JSON text of the chain's objects, a Decimal written with its own digits."""
    if isinstance(value, dict):
        return "{" + ",".join(json.dumps(k) + ":" + _dumps(v) for k, v in value.items()) + "}"
    if isinstance(value, list):
        return "[" + ",".join(_dumps(v) for v in value) + "]"
    if isinstance(value, Decimal):
        return format(value, "f")
    if isinstance(value, float):
        return repr(value)
    return json.dumps(value, ensure_ascii=False, allow_nan=False)


def _bar_input(pressure, pressure_unit, altitude):
    """The chain's "barInput": Pa, or mmHg below 1200 as the program reads it."""
    if altitude is not None:
        if pressure is not None:
            raise ValueError("give pressure or altitude, not both")
        return pressure_from_altitude(_number(altitude, "altitude"))
    if pressure is None:
        pressure = 101325
    p = _number(pressure, "pressure")
    if pressure_unit == "Pa":
        # Below 1200 the chain file reads mmHg: a pressure in Pa there is surely in another unit.
        if p < 10000:
            raise ValueError(f"pressure {pressure!r} Pa is below 10 kPa: is it hPa or kPa? "
                             "(pressure_unit='mmHg' for millimetres of mercury)")
        return p
    if pressure_unit == "mmHg":
        if not 75 <= p < 1200:
            raise ValueError(f"pressure {pressure!r} mmHg is outside 75 to 1200 mmHg")
        return p
    raise ValueError(f"pressure_unit must be 'Pa' or 'mmHg', not {pressure_unit!r}")


def _given(name, state):
    """A given state's fields from a mapping of two quantities or a returned state's pair."""
    if isinstance(state, dict) and isinstance(state.get("pair"), dict):
        pair = state["pair"]
        return {"name": name, "inputType": pair["inputType"], "first": pair["first"],
                "second": pair["second"]}
    if not hasattr(state, "keys"):
        raise TypeError(f"a state must be a mapping of two of {', '.join(_QUANTITIES)}, "
                        f"not {type(state).__name__}")
    keys = tuple(k for k in _QUANTITIES if k in state)
    unknown = [k for k in state.keys() if k not in _QUANTITIES]
    if unknown or keys not in _PAIRS:
        raise ValueError("a state needs one of the pairs (d, I), (t, I), (t, F), (t, d), "
                         f"(t, wetBulb), not {tuple(state.keys())}")
    return {"name": name, "inputType": _PAIRS[keys], "first": _number(state[keys[0]], keys[0]),
            "second": _number(state[keys[1]], keys[1])}


class Chain:
    """A chain of states as its file holds it: its model, pressure, dry-air flow and states.

    A new chain is in the library's default model, "ashrae" (the physical model), unless told
    otherwise; a chain file that names no model is in the tables, as the file format says.

    ``states`` is a list of the file's state objects (dicts). ``given`` and ``add`` append to it;
    ``calculate`` runs it as ``idcalc-cli --chain --json`` does and returns that table as Python
    objects; ``write`` saves it as the program saves a chain.
    """

    def __init__(self, pressure=None, flow=10000, model="ashrae", *, pressure_unit="Pa",
                 altitude=None):
        if model not in ("tables", "ashrae"):
            raise ValueError(f"model must be 'tables' or 'ashrae', not {model!r}")
        self.model = model
        self.bar_input = _bar_input(pressure, pressure_unit, altitude)
        self.flow = _number(flow, "flow")
        self.states = []
        self.title_block = None
        self.zones = []

    @classmethod
    def from_json(cls, text):
        """The chain of a chain file's text; ChainError names the line and field it refuses."""
        data = json.loads(_idcalc.chain_file_text(text), parse_float=Decimal)
        chain = cls.__new__(cls)
        chain.model = data.get("model", "tables")
        chain.bar_input = data["barInput"]
        chain.flow = data["flow"]
        chain.states = data["states"]
        chain.title_block = data.get("titleBlock")
        chain.zones = data.get("zones", [])
        return chain

    def given(self, name, state):
        """Appends a state given by a pair: ``chain.given("Н", {"t": -15, "F": 80})``."""
        self.states.append(_given(name, state))
        return name

    def add(self, name, process, start, **fields):
        """Appends a state made by `process` (the file's key: "heating", "mixing", "recovery" …)
        from the state named `start`, with the file's fields of that process."""
        state = {"name": name, "process": process, "from": start}
        for key, value in fields.items():
            state[key] = value if isinstance(value, str) else _number(value, key)
        self.states.append(state)
        return name

    def add_zone(self, name, t, F):
        """Adds a zone of the chain's own: t and F as (low, high) pairs, in °C and %."""
        (t_min, t_max), (f_min, f_max) = t, F
        self.zones.append({"name": name, "tMin": _number(t_min, "t"), "tMax": _number(t_max, "t"),
                           "FMin": _number(f_min, "F"), "FMax": _number(f_max, "F")})
        return name

    def _document(self):
        doc = {"format": "idcalc-chain", "version": 1}
        if self.model != "tables":
            doc["model"] = self.model
        doc["barInput"] = self.bar_input
        doc["flow"] = self.flow
        if self.title_block is not None:
            doc["titleBlock"] = self.title_block
        if self.zones:
            doc["zones"] = self.zones
        doc["states"] = self.states
        return doc

    def to_json(self):
        """The chain file's text, exactly as the program writes it (version 2 only where a kind
        of its own is used). ChainError when it is not a chain file."""
        return _idcalc.chain_file_text(_dumps(self._document()))

    def write(self, path):
        """Writes the chain file (UTF-8) at `path`."""
        with open(os.fspath(path), "w", encoding="utf-8", newline="") as f:
            f.write(self.to_json())

    def _table(self, separator=".", zone=None):
        if not isinstance(separator, str):
            raise TypeError(f"separator must be a str, not {type(separator).__name__}")
        if zone is not None and not isinstance(zone, str):
            raise TypeError(f"zone must be a str, not {type(zone).__name__}")
        return _idcalc.chain_table(self.to_json(), separator, zone)

    def calculate(self, zone=None):
        """The chain's table as ``idcalc-cli --chain FILE --json`` prints it, as Python objects:
        "states" (each with its figures), "processes" (Δt, Δd, ΔI, heatW, water, the coil's "adp",
        a recovery's "exhaust"). ChainError with the program's message when it does not calculate.
        With `zone` (a key of ZONES or a name of the chain's own zones), the table has the zone
        and each state's "zone": the name of the region it lies in, or None."""
        return json.loads(self._table(zone=zone)[0])

    def table_json(self, zone=None):
        """The same table as its JSON text, byte for byte what ``idcalc-cli --chain --json``
        prints (with ``--zone``)."""
        return self._table(zone=zone)[0]

    def table_text(self, separator=".", zone=None):
        """The aligned table that ``idcalc-cli --chain FILE`` prints (with ``--zone``)."""
        return self._table(separator, zone)[1]

    def warnings(self):
        """What the engineer should hear of a chain that calculates (frost on a recovery)."""
        return list(self._table()[2])


def in_zone(state, zone):
    """The region of a standard zone (its key in ZONES) that holds the state's t and F, by name
    ("оптимальная", "допустимая"), or None outside it; both ends of each range included."""
    if zone not in ZONES:
        raise ValueError(f"no zone {zone!r}: one of {', '.join(map(repr, ZONES))}")
    t, F = _number(state["t"], "t"), _number(state["F"], "F")
    for region in ZONES[zone]["regions"]:
        if region["tMin"] <= t <= region["tMax"] and region["FMin"] <= F <= region["FMax"]:
            return region["name"]
    return None


def read_chain(path):
    """The chain of the chain file at `path`."""
    with open(os.fspath(path), encoding="utf-8-sig") as f:
        return Chain.from_json(f.read())


def _run(starts, process, fields, *, pressure, flow, model, pressure_unit, altitude):
    """The end state of one process from its starts, through a chain of them."""
    chain = Chain(pressure, flow, model, pressure_unit=pressure_unit, altitude=altitude)
    names = [chain.given(f"S{i + 1}", s) for i, s in enumerate(starts)]
    # Every field but a further start is a number (a text was taken into the file as one).
    refs = {k: names[v] if isinstance(v, _Start) else _number(v, k) for k, v in fields.items()}
    chain.add("E", process, names[0], **refs)
    try:
        table = chain.calculate()
    except ChainError as e:
        # The message without the made-up chain around it: the process's, or its start's; a
        # field its file's reader refused by the field's name, not by where it was in that file.
        message = str(e)
        read = re.match(r"(?:строка|line) \d+, (?:столбец|column) \d+ "
                        r"\(states\[(\d+)\]\.(\w+)\): ", message)
        if read:
            index, field = int(read.group(1)), read.group(2)
            where = ""
            if index < len(names):  # a start's first or second: the quantity it was given as
                where = ("начальное состояние: ", "второе состояние: ")[index]
                pair = [k for k, v in _PAIRS.items() if v == chain.states[index]["inputType"]]
                if pair and field in ("first", "second"):
                    field = pair[0][field == "second"]
            raise ChainError(f"{where}{field}: {message[read.end():]}") from None
        for name, what in (("E", ""), ("S1", "начальное состояние: "),
                           ("S2", "второе состояние: ")):
            marker = f"Состояние «{name}»: "
            if marker in message:
                raise ChainError(what + message.split(marker, 1)[1]) from None
        raise
    end = dict(table["states"][-1])
    figures = dict(table["processes"][-1])
    for key in ("name", "process", "from"):
        end.pop(key, None)
    for key in list(end):
        if key not in ("t", "d", "I", "F", "wetBulb", "dewPoint", "satPressure",
                       "beyondSaturation"):
            end.pop(key)
    end["pair"] = figures.pop("pair")
    figures.pop("state", None)
    end["process"] = figures
    return end


class _Start(int):
    """The index of a further start of a process (mixing's second state, recovery's exhaust)."""


def _where(pressure, flow, model, pressure_unit, altitude):
    return {"pressure": pressure, "flow": flow, "model": model, "pressure_unit": pressure_unit,
            "altitude": altitude}


def _one_of(process, **given):
    chosen = {k: v for k, v in given.items() if v is not None}
    if len(chosen) != 1:
        raise TypeError(f"{process} needs exactly one of {', '.join(given)}")
    return chosen


_DOC_KEYWORDS = """
    Keywords: pressure (Pa; default 101325), pressure_unit ("Pa" or "mmHg"), altitude (m, in
    place of the pressure), flow (the chain's dry-air flow, kg/h; default 10000), model
    ("ashrae", the physical model, the library's default; or "tables"). Returns the end state:
    "t", "d", "I", "F", "wetBulb", "dewPoint", "satPressure", "beyondSaturation", its defining
    "pair", and under "process" the table's figures (label, dt, dd, dI, heatW, water …). Raises
    ChainError where the program refuses the process."""


def mix(a, b, flow_a, flow_b, *, pressure=None, model="ashrae", pressure_unit="Pa",
        altitude=None):
    """Mixing of the states a and b at their dry-air flows (kg/h); beyond saturation the mix is
    kept and flagged "beyondSaturation" (fog)."""
    return _run([a, b], "mixing", {"with": _Start(1), "flowFrom": flow_a, "flowWith": flow_b},
                **_where(pressure, 10000, model, pressure_unit, altitude))


def heat(start, t2=None, *, Q=None, pressure=None, flow=10000, model="ashrae", pressure_unit="Pa",
         altitude=None):
    """Heating or dry cooling at d = const: to t2 (°C), or by the heat Q (kW, negative to cool)
    given to the flow."""
    fields = _one_of("heat", t2=t2, Q=Q)
    return _run([start], "heating" if "t2" in fields else "heatingPower", fields,
                **_where(pressure, flow, model, pressure_unit, altitude))


def steam(start, d2=None, *, F2=None, W=None, pressure=None, flow=10000, model="ashrae",
          pressure_unit="Pa", altitude=None):
    """Steam humidification at t = const: to d2 (g/kg), to F2 (%), or by the steam W (kg/h)
    given to the flow."""
    fields = _one_of("steam", d2=d2, F2=F2, W=W)
    return _run([start], "steamFlow" if "W" in fields else "steam", fields,
                **_where(pressure, flow, model, pressure_unit, altitude))


def adiabatic(start, t2=None, *, F2=None, pressure=None, flow=10000, model="ashrae",
              pressure_unit="Pa", altitude=None):
    """Adiabatic humidification along I = const: to t2 (°C) or to F2 (%)."""
    return _run([start], "adiabatic", _one_of("adiabatic", t2=t2, F2=F2),
                **_where(pressure, flow, model, pressure_unit, altitude))


def coil(start, t_adp, bypass, *, pressure=None, flow=10000, model="ashrae", pressure_unit="Pa",
         altitude=None):
    """Cooling with dehumidification through a coil: its apparatus dew point t_adp (°C) and
    bypass factor (0 ≤ BF < 1); the end's "process" holds the "adp" state."""
    return _run([start], "coil", {"tAdp": t_adp, "bypass": bypass},
                **_where(pressure, flow, model, pressure_unit, altitude))


def ray(start, epsilon, t2, *, pressure=None, flow=10000, model="ashrae", pressure_unit="Pa",
        altitude=None):
    """Along the ray ε = ΔI/Δd (kJ/kg) to the isotherm t2 (°C)."""
    return _run([start], "ray", {"epsilon": epsilon, "t2": t2},
                **_where(pressure, flow, model, pressure_unit, altitude))


def cooler(start, Q, shr, *, pressure=None, flow=10000, model="ashrae", pressure_unit="Pa",
           altitude=None):
    """A cooler taking the heat Q (kW) from the flow at the sensible heat ratio shr (0 < SHR ≤ 1)."""
    return _run([start], "cooler", {"Q": Q, "shr": shr},
                **_where(pressure, flow, model, pressure_unit, altitude))


def recovery(supply, exhaust, flow_exhaust, eta_t, eta_d=0, *, pressure=None, flow=10000,
             model="ashrae", pressure_unit="Pa", altitude=None):
    """Heat recovery: the supply (at the chain's flow) from the exhaust (at flow_exhaust, kg/h),
    by the temperature effectiveness eta_t and the moisture effectiveness eta_d (0 for a plate
    recuperator). The end is the supply outlet; its "process" holds the "exhaust" outlet, its
    "condensate" (kg/h) and "frost" (condensate below 0 °C)."""
    return _run([supply, exhaust], "recovery",
                {"exhaust": _Start(1), "flowExhaust": flow_exhaust, "etaT": eta_t, "etaD": eta_d},
                **_where(pressure, flow, model, pressure_unit, altitude))


for _f in (mix, heat, steam, adiabatic, coil, ray, cooler, recovery):
    _f.__doc__ += "\n" + _DOC_KEYWORDS
del _f
