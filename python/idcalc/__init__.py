"""The moist-air calculator of idcalc for NumPy and pandas: whole arrays of cases at once.

Units are said, never guessed: the pressure in Pa (``pressure_unit="mmHg"`` for millimetres of
mercury), temperatures in °C, relative humidity in % and moisture content in g/kg of dry air
(``rh_fraction=True`` and ``kg_per_kg=True`` for fractions), enthalpy in kJ/kg of dry air.

Each case gives exactly what the calculator and ``idcalc-cli --batch`` give for it, digit for
digit: a number is taken as the shortest decimal text that reads back to it (what ``repr``
prints), so ``25.1`` gives what typing 25.1 gives.

    >>> import idcalc
    >>> idcalc.calculate("t_rh", 25.0, 50.0, 101325)["d"]
    9.8797

``idcalc.dask.calculate`` does the same over a Dask dataframe, ``idcalc.chart`` draws the I-d
diagram with matplotlib.
"""

import importlib
import numbers

import numpy as np

from . import _idcalc
# Processes and chains on the program's own code (idcalc.process), and the pressure by altitude.
from . import process
from .process import pressure_from_altitude

__all__ = ["calculate", "COLUMNS", "FAULTS", "PAIRS", "MODELS", "UNITS", "fault_texts",
           "NO_WET_BULB", "NO_DEW_POINT", "DRY_AIR", "process", "pressure_from_altitude"]

__version__ = _idcalc.library_version

#: The columns of a result, in order: the values (float64, NaN where there is none), the fault
#: code and the flags (uint8).
COLUMNS = ("t", "d", "I", "F", "wetBulb", "dewPoint", "vapourPressure", "density",
           "specificVolume", "absoluteHumidity", "fault", "flags")

#: Each value column's unit (with rh_fraction, F is 0 to 1; with kg_per_kg, d is in kg/kg) and
#: where it comes from (ASHRAE Handbook—Fundamentals 2017, SI, chapter 1, for the further ones).
UNITS = {
    "t": ("°C", "air temperature"),
    "d": ("g/kg", "moisture content, per kg of dry air"),
    "I": ("kJ/kg", "enthalpy, per kg of dry air"),
    "F": ("%", "relative humidity"),
    "wetBulb": ("°C", "thermodynamic wet-bulb temperature"),
    "dewPoint": ("°C", "dew point (the physical model: the frost point below 0.01 °C)"),
    "vapourPressure": ("Pa", "partial pressure of the water vapour, pw = p·W/(0.621945 + W), eq. 20"),
    "density": ("kg/m³", "density of the moist air, (1 + W)/v, eq. 11"),
    "specificVolume": ("m³/kg", "per kg of dry air, 0.287042·(t + 273.15)·(1 + 1.607858·W)/p, eq. 26"),
    "absoluteHumidity": ("g/m³", "water vapour density, 1000·W/v, eq. 9"),
}

#: The input pairs by name and number (1 to 5 are idcalc-cli's TYPE).
PAIRS = {
    "d_h": 1,  # moisture content, g/kg, and enthalpy, kJ/kg
    "t_h": 2,  # temperature, °C, and enthalpy, kJ/kg
    "t_rh": 3,  # temperature, °C, and relative humidity, %
    "t_d": 4,  # temperature, °C, and moisture content, g/kg
    "t_twb": 5,  # temperature, °C, and wet-bulb temperature, °C
    "t_tdp": 6,  # temperature, °C, and dew point, °C
}

#: The models: the physical model (ASHRAE Handbook's formulas, the default) and the tables of
#: the I-d diagram (the program's own).
MODELS = ("ashrae", "tables")
_MODEL_NUMBERS = {"ashrae": _idcalc.MODEL_ASHRAE, "tables": _idcalc.MODEL_TABLES}
_PRESSURE_UNITS = ("Pa", "mmHg")

#: Flags of a result: a value the model cannot mean, or that does not exist, is NaN with its flag.
NO_WET_BULB = _idcalc.NO_WET_BULB  # the tables give no wet bulb below 0 °C or above t
NO_DEW_POINT = _idcalc.NO_DEW_POINT  # the same for the dew point
DRY_AIR = _idcalc.DRY_AIR  # dry air (d = 0) has no dew point

_TEXTS = {"en": _idcalc.fault_texts(False), "ru": _idcalc.fault_texts(True)}


def fault_texts(language="en"):
    """The message of each fault code, in English ("en") or Russian ("ru", the texts
    idcalc-cli prints); a conversion's text has "%1" where the entry goes."""
    if language not in _TEXTS:
        raise ValueError(f"language must be 'en' or 'ru', not {language!r}")
    return dict(_TEXTS[language])


#: The message of each fault code in English (``fault_texts("ru")`` for Russian).
FAULTS = fault_texts("en")

def _is_pandas(value):
    return type(value).__module__.split(".")[0] == "pandas"


def _numpy(value, name, missing):
    """A NumPy array of a Series, an Index or a pandas array: nullable values (NA) as `missing`."""
    if _is_pandas(value) and hasattr(value, "to_numpy"):
        dtype = getattr(value, "dtype", None)
        if dtype is not None and not isinstance(dtype, np.dtype):  # an extension dtype
            kind = getattr(dtype, "kind", "O")
            if kind in "iuf":
                return value.to_numpy(dtype=np.float64 if kind == "f" or np.isnan(missing)
                                      else np.int64, na_value=missing)
            if kind == "b":
                raise TypeError(f"{name} must be numbers, not {dtype}")
        return value.to_numpy()
    if value is None:
        raise TypeError(f"{name} must be numbers, not None")
    if _is_pandas(value) and type(value).__name__ == "NAType":
        return np.asarray(missing)
    return np.asarray(value)


def _pairs(value):
    a = _numpy(value, "input_type", 0)
    if a.dtype.kind in "UO":
        # Each distinct name looked up once: a column of names is a few distinct values. (Objects
        # may mix names and numbers, which do not sort: each is looked up.)
        if a.dtype.kind == "U":
            distinct, where = np.unique(a.reshape(-1), return_inverse=True)
        else:
            distinct, where = a.reshape(-1), np.arange(a.size)
        try:
            numbers_ = [PAIRS[str(n)] if isinstance(n, str) else _pair_number(n)
                        for n in distinct]
        except KeyError as e:
            raise ValueError(f"unknown pair {e.args[0]!r}: one of "
                             f"{', '.join(map(repr, PAIRS))}") from None
        return np.array(numbers_, dtype=np.intc)[where].reshape(a.shape)
    if a.dtype.kind not in "iu":
        raise TypeError(f"input_type must be a pair's name or number 1 to 6, not {a.dtype}")
    # Anything outside 1 to 6 is a case that fails, as the batch reports it; it must not wrap into
    # that range on the way to 32 bits.
    return np.where((a >= 1) & (a <= 6), a, 0).astype(np.intc)


def _pair_number(n):
    if isinstance(n, (bool, np.bool_)) or not isinstance(n, numbers.Integral):
        raise TypeError(f"input_type must be a pair's name or number 1 to 6, not {n!r}")
    return n if 1 <= n <= 6 else 0


def _entries(value, name):
    a = _numpy(value, name, np.nan)
    if a.dtype.kind not in "iuf":
        raise TypeError(f"{name} must be numbers, not {a.dtype}")
    return a.astype(np.float64, copy=False)


def _model_number(model):
    if not isinstance(model, str):
        raise TypeError(f"model must be a str, not {type(model).__name__}")
    if model not in _MODEL_NUMBERS:
        raise ValueError(f"unknown model {model!r}: one of {', '.join(map(repr, MODELS))}")
    return _MODEL_NUMBERS[model]


def _options(pressure_unit, rh_fraction, kg_per_kg, messages):
    if not isinstance(pressure_unit, str) or pressure_unit not in _PRESSURE_UNITS:
        raise ValueError(f"pressure_unit must be 'Pa' or 'mmHg', not {pressure_unit!r}")
    for name, value in (("rh_fraction", rh_fraction), ("kg_per_kg", kg_per_kg)):
        if not isinstance(value, (bool, np.bool_)):
            raise TypeError(f"{name} must be True or False, not {value!r}")
    if messages not in (None, "en", "ru"):
        raise ValueError(f"messages must be None, 'en' or 'ru', not {messages!r}")
    return ((_idcalc.PRESSURE_MMHG if pressure_unit == "mmHg" else 0)
            | (_idcalc.RH_FRACTION if rh_fraction else 0)
            | (_idcalc.KG_PER_KG if kg_per_kg else 0)
            | (_idcalc.RUSSIAN if messages == "ru" else 0))


def _threads(threads):
    if isinstance(threads, (bool, np.bool_)) or not isinstance(threads, numbers.Integral):
        raise TypeError(f"threads must be an int, not {type(threads).__name__}")
    if threads < 1:
        raise ValueError(f"threads must be at least 1, not {threads}")
    return min(int(threads), 1 << 16)


def _index(arguments):
    """The index of the Series among the arguments; Series with different indexes are refused."""
    index = None
    for a in arguments:
        if _is_pandas(a) and type(a).__name__ == "Series":
            if index is None:
                index = a.index
            elif not a.index.equals(index):
                raise ValueError("the Series have different indexes: align them first "
                                 "(Series.align, DataFrame.reindex) or pass arrays")
    return index


def calculate(input_type, first, second, pressure, *, model="ashrae", pressure_unit="Pa",
              rh_fraction=False, kg_per_kg=False, messages=None, threads=1):
    """Calculates cases of moist air, one for each element of the broadcast arguments.

    input_type -- the pair that first and second are: a name ("d_h", "t_h", "t_rh", "t_d",
                  "t_twb", "t_tdp") or its number 1 to 6 (idcalc.PAIRS); a number outside 1 to
                  6 fails that case (fault 22)
    first, second -- the pair's two quantities: t and the wet bulb and dew point in °C,
                  F in % (0 to 1 with rh_fraction=True), d in g/kg (kg/kg with
                  kg_per_kg=True), I in kJ/kg of dry air
    pressure -- barometric pressure in Pa (10 000 to 10 000 000), or in mmHg (75 to 1125) with
                pressure_unit="mmHg"; a value outside the unit's range fails that case (fault 23
                or 24), so that hPa or kPa passed for Pa is never taken for mmHg
    model -- "ashrae" (the physical model, ASHRAE Handbook—Fundamentals 2017 SI, ch. 1: the
             default) or "tables" (the I-d diagram's band tables, the program's own)
    messages -- None, or "en" / "ru": also an "error" column of each case's message (objects,
                None where it calculated; "ru" gives exactly what idcalc-cli --batch prints)
    threads -- the cases are split over this many threads (the GIL is released; Ctrl+C stops
               the call between blocks of cases)

    Every argument is a scalar, a sequence, a NumPy array, a pandas Series (nullable dtypes
    too: NA is a NaN, which fails its case with fault 2) or a pandas array; they broadcast by
    NumPy's rules. Returns a dict of the columns idcalc.COLUMNS, each of the broadcast shape:
    t, d, I, F, wetBulb, dewPoint (as idcalc-cli --batch gives them), vapourPressure (Pa),
    density (kg/m³), specificVolume (m³/kg of dry air), absoluteHumidity (g/m³) as float64, NaN
    where the case failed; fault (uint8: 0, or the code of idcalc.FAULTS) and flags (uint8:
    idcalc.NO_WET_BULB, NO_DEW_POINT, DRY_AIR for a value that is NaN as the model gives none).
    Scalars in give Python scalars out; Series in give a pandas DataFrame with their index
    (Series with different indexes are refused).

    A failing case never raises. A wrong kind of argument raises TypeError; shapes that do not
    broadcast, an unknown model, pair name, unit or language, or threads < 1 raise ValueError.
    """
    number = _model_number(model)
    options = _options(pressure_unit, rh_fraction, kg_per_kg, messages)
    threads = _threads(threads)
    given = (input_type, first, second, pressure)
    index = _index(given)
    arrays = [_pairs(input_type), _entries(first, "first"), _entries(second, "second"),
              _entries(pressure, "pressure")]
    shape = np.broadcast_shapes(*(a.shape for a in arrays))
    count = int(np.prod(shape, dtype=np.int64))
    flat = [a.reshape(1) if a.size == 1 else np.broadcast_to(a, shape).reshape(-1) for a in arrays]
    columns = _idcalc.calculate(count, *flat, number, options, threads, messages is not None)
    if messages is not None:
        error = np.empty(count, dtype=object)
        error[:] = columns["error"]
        columns["error"] = error
    if shape == ():
        return {name: column[0].item() if isinstance(column[0], np.generic) else column[0]
                for name, column in columns.items()}
    columns = {name: column.reshape(shape) for name, column in columns.items()}
    if index is not None:
        import pandas as pd
        return pd.DataFrame(columns, index=index)
    return columns


def __getattr__(name):
    # idcalc.dask needs Dask and idcalc.chart matplotlib, which the rest does not: each is imported
    # when first used.
    if name in ("dask", "chart"):
        return importlib.import_module("." + name, __name__)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
