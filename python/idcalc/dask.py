"""idcalc.calculate over a Dask dataframe: each partition calculated where it lies."""

import numbers

import numpy as np
import pandas as pd

import idcalc

__all__ = ["calculate"]

_NAMES = ("input_type", "first", "second", "pressure")


def _meta(messages):
    columns = {name: pd.Series(dtype="float64") for name in idcalc.COLUMNS[:-2]}
    columns["fault"] = pd.Series(dtype="uint8")
    columns["flags"] = pd.Series(dtype="uint8")
    if messages is not None:
        columns["error"] = pd.Series(dtype="object")
    return pd.DataFrame(columns)


def _partition(part, arguments, options):
    n = len(part)
    values = [part[a] if isinstance(a, _Column) else np.broadcast_to(np.asarray(a), n)
              for a in arguments]
    result = idcalc.calculate(*values, **options)
    return pd.DataFrame(dict(result), index=part.index)


class _Column(str):
    """A column name of the frame, told apart from a pair's name given as a scalar."""


def _is_dask_series(value):
    return type(value).__module__.split(".")[0] == "dask" and hasattr(value, "to_frame") \
        and not hasattr(value, "columns")


def _column_of(frame, name, label, kinds):
    count = list(frame.columns).count(label)
    if count > 1:
        raise ValueError(f"{name}: the frame has {count} columns named {label!r}")
    dtype = frame[label].dtype
    if getattr(dtype, "kind", "O") not in kinds:
        raise TypeError(f"{name}: the column {label!r} holds {dtype}, not numbers"
                        + (" (integers 1 to 6)" if kinds == "iu" else ""))


def _argument(frame, name, a):
    """The argument as the partitions take it: a column (by name) or a scalar; checked now."""
    kinds = "iu" if name == "input_type" else "iuf"
    columns = list(frame.columns)
    if isinstance(a, str):
        if a in columns:
            if name == "input_type" and a in idcalc.PAIRS:
                raise ValueError(f"input_type: {a!r} is both a column and a pair's name")
            _column_of(frame, name, a, kinds)
            return _Column(a)
        if name == "input_type" and a in idcalc.PAIRS:
            return idcalc.PAIRS[a]
        raise ValueError(f"{name}: the frame has no column {a!r}")
    if isinstance(a, (bool, np.bool_)) or not isinstance(a, numbers.Real):
        raise TypeError(f"{name} must be a column name, a Dask Series or a real number, "
                        f"not {type(a).__name__}")
    if any(not isinstance(c, str) and c == a for c in columns):
        raise ValueError(f"{name}: {a!r} is a number and also a column's label; name columns "
                         f"by text (DataFrame.rename) to tell them apart")
    if name == "input_type" and not isinstance(a, numbers.Integral):
        raise TypeError(f"input_type must be a pair's name or number 1 to 6, not {a!r}")
    return a


def calculate(frame, input_type, first, second, pressure, *, model="ashrae",
              pressure_unit="Pa", rh_fraction=False, kg_per_kg=False, messages=None):
    """Calculates the cases of a Dask dataframe, one for each row.

    input_type, first, second, pressure -- each a column name of ``frame``, a Dask Series
    (aligned with the frame by its index), or a scalar that holds for every row (input_type
    also a pair's name); see idcalc.calculate for their meaning, units and the options
    model -- "ashrae" (the default) or "tables"

    Returns a Dask dataframe with the partitions and index of ``frame`` and the columns of
    idcalc.COLUMNS: the values (float64, NaN where there is none), fault and flags (uint8), and
    error (objects) with messages="en" or "ru", built lazily by map_partitions: compute() or
    persist() it, on any scheduler or cluster. Every argument is checked when called, before
    anything runs.
    """
    if not hasattr(frame, "map_partitions") or not hasattr(frame, "columns"):
        raise TypeError(f"frame must be a Dask dataframe, not {type(frame).__name__}")
    options = {"model": model, "pressure_unit": pressure_unit, "rh_fraction": rh_fraction,
               "kg_per_kg": kg_per_kg, "messages": messages}
    # What idcalc.calculate would refuse on the workers is refused here.
    idcalc._model_number(model)
    idcalc._options(pressure_unit, rh_fraction, kg_per_kg, messages)
    given = list(zip(_NAMES, (input_type, first, second, pressure)))
    series = {name: a for name, a in given if _is_dask_series(a)}
    if series:
        if not frame.known_divisions or not all(s.known_divisions for s in series.values()):
            raise ValueError("a Dask Series is aligned with the frame by its index, which needs "
                             "known divisions on both (set_index or from_pandas with sort=True)")
        for name, s in series.items():
            kind = getattr(s.dtype, "kind", "O")
            if kind not in ("iu" if name == "input_type" else "iuf"):
                raise TypeError(f"{name}: the Series holds {s.dtype}, not numbers")
        taken = {f"__idcalc_{name}": s for name, s in series.items()}
        frame = frame.assign(**taken)
    arguments = [_Column(f"__idcalc_{name}") if name in series else _argument(frame, name, a)
                 for name, a in given]
    return frame.map_partitions(_partition, arguments=arguments, options=options,
                                meta=_meta(messages))
