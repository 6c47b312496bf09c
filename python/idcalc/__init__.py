"""The moist-air calculator of idcalc for NumPy and pandas: whole arrays of cases at once.

Each case gives exactly what the calculator and ``idcalc-cli --batch`` give for it, digit for
digit: a number is taken as the shortest decimal text that reads back to it (what ``repr``
prints), so ``25.1`` gives what typing 25.1 gives.

    >>> import idcalc, pandas
    >>> table = pandas.DataFrame(idcalc.calculate(3, [20, 25.1], 60, 101325))

``idcalc.dask.calculate`` does the same over a Dask dataframe.
"""

import importlib

import numpy as np

from . import _idcalc
# Processes and chains on the program's own code (idcalc.process), and the pressure by altitude.
from . import process
from .process import pressure_from_altitude

__all__ = ["calculate", "COLUMNS", "INPUT_TYPES", "MODELS", "process", "pressure_from_altitude"]

__version__ = _idcalc.library_version

#: The keys of a result, in order: the six values and the error.
COLUMNS = ("t", "d", "I", "F", "wetBulb", "dewPoint", "error")

#: The input types: which two quantities ``first`` and ``second`` are.
INPUT_TYPES = {
    1: ("d", "I"),  # moisture content, g/kg, and enthalpy, kJ/kg
    2: ("t", "I"),  # temperature, °C, and enthalpy, kJ/kg
    3: ("t", "F"),  # temperature, °C, and relative humidity, %
    4: ("t", "d"),  # temperature, °C, and moisture content, g/kg
    5: ("t", "wetBulb"),  # temperature, °C, and wet-bulb temperature, °C
}

#: The models: the tables of the I-d diagram (the default) and the physical model (ASHRAE).
MODELS = ("tables", "ashrae")


def _types(input_type):
    a = np.asarray(input_type)
    if a.dtype.kind not in "iu":
        raise TypeError(f"input_type must be integers 1 to 5, not {a.dtype}")
    # Anything outside 1 to 5 is a case that fails, as the batch reports it; it must not wrap into
    # that range on the way to 32 bits.
    return np.where((a >= 1) & (a <= 5), a, 0).astype(np.intc)


def _entries(value, name):
    a = np.asarray(value)
    if a.dtype.kind not in "iuf":
        raise TypeError(f"{name} must be numbers, not {a.dtype}")
    return a.astype(np.float64, copy=False)


def _model_number(model):
    if not isinstance(model, str):
        raise TypeError(f"model must be a str, not {type(model).__name__}")
    number = _idcalc.model_number(model)
    if number < 0:
        raise ValueError(f"unknown model {model!r}: one of {', '.join(map(repr, MODELS))}")
    problem = _idcalc.model_problem(number)
    if problem is not None:
        raise ValueError(problem)
    return number


def calculate(input_type, first, second, pressure, *, model="tables", threads=1):
    """Calculates cases of moist air, one for each element of the broadcast arguments.

    Arguments are NumPy arrays, sequences, pandas Series or scalars, broadcast against each
    other to one length (at most one dimension):

    input_type -- integers, 1 (d, I), 2 (t, I), 3 (t, F), 4 (t, d) or 5 (t, wet bulb);
                  another value fails that case with "TYPE must be one of 1 to 5"
    first, second -- the two known quantities of the input type (°C, g/kg, kJ/kg, %)
    pressure -- barometric pressure, Pa, or mmHg below 1200
    model -- "tables" (the I-d diagram's tables, the calculator's own and the default) or
             "ashrae" (the physical model: ASHRAE Handbook's perfect-gas relations)
    threads -- the cases are split over this many threads

    Returns a dict of equal-length arrays: "t", "d", "I", "F", "wetBulb", "dewPoint" (float64,
    NaN where the case failed; with "ashrae", also the dew point of dry air, which has none) and
    "error" (objects: None, or the message idcalc-cli --batch prints for that case), so that
    pandas.DataFrame(result) is a table of the cases.

    A failing case never raises. A wrong type of argument raises TypeError; shapes that do not
    broadcast, an unknown model or threads < 1 raise ValueError.
    """
    number = _model_number(model)
    if isinstance(threads, bool) or not isinstance(threads, (int, np.integer)):
        raise TypeError(f"threads must be an int, not {type(threads).__name__}")
    if threads < 1:
        raise ValueError(f"threads must be at least 1, not {threads}")
    arrays = np.broadcast_arrays(
        _types(input_type),
        _entries(first, "first"),
        _entries(second, "second"),
        _entries(pressure, "pressure"),
    )
    if arrays[0].ndim > 1:
        raise ValueError(f"the arguments must broadcast to one dimension, not {arrays[0].shape}")
    arrays = [np.atleast_1d(a) for a in arrays]
    values = _idcalc.calculate(*arrays, number, min(int(threads), 1 << 16))
    return dict(zip(COLUMNS, values))


def __getattr__(name):
    # idcalc.dask needs Dask, which the rest does not: it is imported when first used.
    if name == "dask":
        return importlib.import_module(".dask", __name__)
    raise AttributeError(f"module {__name__!r} has no attribute {name!r}")
