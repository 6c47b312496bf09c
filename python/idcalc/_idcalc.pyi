# Type stubs of the extension module behind idcalc.calculate.
import numpy as np
import numpy.typing as npt

library_version: str
MODEL_ASHRAE: int
MODEL_TABLES: int
MODEL_DEFAULT: int
PRESSURE_MMHG: int
RH_FRACTION: int
KG_PER_KG: int
RUSSIAN: int
NO_WET_BULB: int
NO_DEW_POINT: int
DRY_AIR: int

def calculate(
    count: int,
    pair: npt.NDArray[np.intc],
    first: npt.NDArray[np.float64],
    second: npt.NDArray[np.float64],
    pressure: npt.NDArray[np.float64],
    model: int,
    options: int,
    threads: int,
    messages: bool,
) -> dict[str, npt.NDArray[np.float64] | npt.NDArray[np.uint8] | list[str | None]]: ...
def fault_texts(russian: bool) -> dict[int, str]: ...
def diagram_json(model: int, options: int, pressure: float) -> str | None: ...

class ChainError(ValueError): ...

def chain_table(text: str, separator: str) -> tuple[str, str, list[str]]: ...
def chain_file_text(text: str) -> str: ...
def pressure_from_altitude(altitude: npt.NDArray[np.float64]) -> npt.NDArray[np.float64]: ...
