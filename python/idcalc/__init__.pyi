# Type stubs of idcalc: the signatures an editor shows.
from typing import Final, Literal, Mapping

import numpy as np
import numpy.typing as npt

__version__: Final[str]
COLUMNS: Final[tuple[str, ...]]
INPUT_TYPES: Final[Mapping[int, tuple[str, str]]]
MODELS: Final[tuple[str, ...]]

_Model = Literal["tables", "ashrae"]

def calculate(
    input_type: npt.ArrayLike,
    first: npt.ArrayLike,
    second: npt.ArrayLike,
    pressure: npt.ArrayLike,
    *,
    model: _Model = "tables",
    threads: int = 1,
) -> dict[str, npt.NDArray[np.float64] | npt.NDArray[np.object_]]:
    """Calculates cases of moist air, one for each element of the broadcast arguments.

    Returns the arrays "t", "d", "I", "F", "wetBulb", "dewPoint" (float64, NaN where the case
    failed) and "error" (None, or the message idcalc-cli --batch prints for that case).
    """

from idcalc import process as process
from idcalc.process import pressure_from_altitude as pressure_from_altitude

# Imported when first used (it needs Dask).
from idcalc import dask as dask
