# Type stubs of idcalc: the signatures an editor shows.
from typing import Any, Final, Literal, Mapping

import numpy.typing as npt

__version__: Final[str]
COLUMNS: Final[tuple[str, ...]]
UNITS: Final[Mapping[str, tuple[str, str]]]
PAIRS: Final[Mapping[str, int]]
MODELS: Final[tuple[str, ...]]
FAULTS: Final[Mapping[int, str]]
NO_WET_BULB: Final[int]
NO_DEW_POINT: Final[int]
DRY_AIR: Final[int]

_Model = Literal["ashrae", "tables"]
_Pair = Literal["d_h", "t_h", "t_rh", "t_d", "t_twb", "t_tdp"]

def fault_texts(language: Literal["en", "ru"] = "en") -> dict[int, str]: ...
def calculate(
    input_type: _Pair | npt.ArrayLike,
    first: npt.ArrayLike,
    second: npt.ArrayLike,
    pressure: npt.ArrayLike,
    *,
    model: _Model = "ashrae",
    pressure_unit: Literal["Pa", "mmHg"] = "Pa",
    rh_fraction: bool = False,
    kg_per_kg: bool = False,
    messages: Literal["en", "ru"] | None = None,
    threads: int = 1,
) -> Any:
    """Calculates cases of moist air, one for each element of the broadcast arguments.

    The pressure in Pa (pressure_unit="mmHg" for mmHg), F in % and d in g/kg (rh_fraction,
    kg_per_kg for fractions). Returns the columns idcalc.COLUMNS: a dict of arrays of the
    broadcast shape, of Python scalars for scalars, or a pandas DataFrame with the index of the
    Series given.
    """

from idcalc import process as process
from idcalc.process import pressure_from_altitude as pressure_from_altitude

# Imported when first used (they need Dask and matplotlib).
from idcalc import chart as chart
from idcalc import dask as dask
