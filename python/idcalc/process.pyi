# Type stubs of idcalc.process: the signatures an editor shows.
import os
from decimal import Decimal
from typing import Any, Literal, Mapping, overload

import numpy as np
import numpy.typing as npt

_Number = int | float | Decimal
_Model = Literal["ashrae", "tables"]
_Unit = Literal["Pa", "mmHg"]
_State = Mapping[str, Any]

class ChainError(ValueError): ...

@overload
def pressure_from_altitude(altitude: float) -> float: ...
@overload
def pressure_from_altitude(altitude: npt.ArrayLike) -> npt.NDArray[np.float64]: ...

class Chain:
    model: str
    bar_input: _Number
    flow: _Number
    states: list[dict[str, Any]]
    title_block: dict[str, str] | None
    def __init__(
        self,
        pressure: _Number | None = ...,
        flow: _Number = ...,
        model: _Model = ...,
        *,
        pressure_unit: _Unit = ...,
        altitude: _Number | None = ...,
    ) -> None: ...
    @classmethod
    def from_json(cls, text: str) -> Chain: ...
    def given(self, name: str, state: _State) -> str: ...
    def add(self, name: str, process: str, start: str, **fields: _Number | str) -> str: ...
    def to_json(self) -> str: ...
    def write(self, path: str | os.PathLike[str]) -> None: ...
    def calculate(self) -> dict[str, Any]: ...
    def table_json(self) -> str: ...
    def table_text(self, separator: str = ...) -> str: ...
    def warnings(self) -> list[str]: ...

def read_chain(path: str | os.PathLike[str]) -> Chain: ...
def mix(
    a: _State,
    b: _State,
    flow_a: _Number,
    flow_b: _Number,
    *,
    pressure: _Number | None = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def heat(
    start: _State,
    t2: _Number | None = ...,
    *,
    Q: _Number | None = ...,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def steam(
    start: _State,
    d2: _Number | None = ...,
    *,
    F2: _Number | None = ...,
    W: _Number | None = ...,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def adiabatic(
    start: _State,
    t2: _Number | None = ...,
    *,
    F2: _Number | None = ...,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def coil(
    start: _State,
    t_adp: _Number,
    bypass: _Number,
    *,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def ray(
    start: _State,
    epsilon: _Number,
    t2: _Number,
    *,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def cooler(
    start: _State,
    Q: _Number,
    shr: _Number,
    *,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
def recovery(
    supply: _State,
    exhaust: _State,
    flow_exhaust: _Number,
    eta_t: _Number,
    eta_d: _Number = ...,
    *,
    pressure: _Number | None = ...,
    flow: _Number = ...,
    model: _Model = ...,
    pressure_unit: _Unit = ...,
    altitude: _Number | None = ...,
) -> dict[str, Any]: ...
