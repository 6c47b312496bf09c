# Type stubs of idcalc.dask.
from typing import Literal

import dask.dataframe as dd

from idcalc import _Model

def calculate(
    frame: dd.DataFrame,
    input_type: str | int | dd.Series,
    first: str | float | dd.Series,
    second: str | float | dd.Series,
    pressure: str | float | dd.Series,
    *,
    model: _Model = "ashrae",
    pressure_unit: Literal["Pa", "mmHg"] = "Pa",
    rh_fraction: bool = False,
    kg_per_kg: bool = False,
    messages: Literal["en", "ru"] | None = None,
) -> dd.DataFrame:
    """Calculates the cases of a Dask dataframe, one for each row, partition by partition.

    Each argument is a column name of ``frame``, a Dask Series aligned by its index, or a scalar
    for every row. Returns a Dask dataframe with the partitions of ``frame`` and the columns of
    idcalc.COLUMNS (and error with messages).
    """
