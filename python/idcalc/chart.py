"""The I-d diagram on a matplotlib Axes: the program's own geometry (every line and point as the
calculator gives it, from the library), by either model, with Russian or English labels, and
states on it as points or as a density.

    >>> import matplotlib.pyplot as plt, idcalc, idcalc.chart
    >>> year = idcalc.calculate("t_rh", t, rh, 101325)      # a year of hourly states
    >>> ax = idcalc.chart.draw(states=year, kind="density")
    >>> ax.figure.savefig("year.png")

The diagram's frame is the program's: the moisture content d (g/kg) to the right, the enthalpy
I (kJ/kg) along lines falling at 45°, so the axes' y coordinate is I - skew·d (skew = 2.5, in the
geometry's "skew"); ``to_frame`` maps (d, I) there.
"""

import functools
import json

import numpy as np

import idcalc
from idcalc import _idcalc

__all__ = ["geometry", "draw", "to_frame", "plot_states"]

# The program's palette for the line families (as its own painter draws them).
_COLOURS = {
    "isotherm": "#1f4e99",
    "relativeHumidity": "#2e7d32",
    "saturation": "#1b5e20",
    "isenthalp": "#8d6e63",
    "moisture": "#78909c",
    "epsilon": "#00796b",
    "band": "#e65100",
    "border": "#282828",
    "state": "#c62828",
}

_TEXTS = {
    "ru": {
        "d": "Влагосодержание d, г/кГ", "I": "Энтальпия I, кДж/кГ", "degree": " °С",
        "epsilon": "ε, кДж/кГ", "fog": "Туман", "over": "F > 100 %",
        "ashrae": "По формулам ASHRAE", "tables": "По таблицам I-d диаграммы",
        "Pa": "Па", "mmHg": "мм рт. ст.", "states": "Состояния", "count": "Число состояний",
    },
    "en": {
        "d": "Moisture content d, g/kg", "I": "Enthalpy I, kJ/kg", "degree": " °C",
        "epsilon": "ε, kJ/kg", "fog": "Fog", "over": "F > 100 %",
        "ashrae": "ASHRAE formulas", "tables": "Tables of the I-d diagram",
        "Pa": "Pa", "mmHg": "mmHg", "states": "States", "count": "States per cell",
    },
}


def _language(language):
    if language not in _TEXTS:
        raise ValueError(f"language must be 'ru' or 'en', not {language!r}")
    return _TEXTS[language]


@functools.lru_cache(maxsize=32)
def _geometry_text(model, options, pressure):
    text = _idcalc.diagram_json(model, options, pressure)
    if text is None:
        raise ValueError(f"no diagram at {pressure!r}: the pressure is outside its unit's range")
    return text


def geometry(model="ashrae", pressure=101325, *, pressure_unit="Pa"):
    """The diagram's geometry as the program builds it: a dict with "model", "pressure" (Pa),
    "limits", "lines" (each with "family", "role", "value", "major" and "points" of t, d, I),
    "scales" and "skew". The same data as idcalc-diagram's .json export."""
    number = idcalc._model_number(model)
    options = idcalc._options(pressure_unit, False, False, None)
    if isinstance(pressure, (bool, np.bool_)) or not isinstance(pressure, (int, float, np.number)):
        raise TypeError(f"pressure must be a number, not {type(pressure).__name__}")
    return json.loads(_geometry_text(number, options, float(pressure)))


def to_frame(d, I, skew=2.5):
    """The axes' coordinates of states (d in g/kg, I in kJ/kg): x = d, y = I - skew·d."""
    d = np.asarray(d, dtype=np.float64)
    return d, np.asarray(I, dtype=np.float64) - skew * d


def _line_style(line):
    family, role = line["family"], line["role"]
    if role == "border":
        return _COLOURS["border"], 1.2, "-"
    if role == "bandBoundary":
        return _COLOURS["band"], 0.6, "--"
    if family == "relativeHumidity":
        saturated = line["value"] == 100
        return (_COLOURS["saturation"] if saturated else _COLOURS["relativeHumidity"],
                1.4 if saturated else 0.6, "-")
    width = 0.7 if line.get("major") else 0.3
    return _COLOURS[family], width, ":" if family == "epsilon" else "-"


def _number(value):
    return f"{value:g}"


def draw(ax=None, *, model="ashrae", pressure=101325, pressure_unit="Pa", language="en",
         states=None, kind="scatter", protractor=True, title=True, **style):
    """Draws the I-d diagram on `ax` (a new figure's Axes when None) and returns the Axes.

    model, pressure, pressure_unit -- the diagram's model and barometric pressure (Pa, or mmHg)
    language -- "en" or "ru": the axes' titles, the lines' labels and the title
    states -- optionally states to put on it: a result of idcalc.calculate (a dict or a
              DataFrame with "d" and "I" in g/kg and kJ/kg; failed cases left out) or a pair
              (d, I) of arrays; drawn as by plot_states with `kind` and `style`
    protractor -- whether the ε protractor's rays are drawn
    """
    import matplotlib.pyplot as plt

    texts = _language(language)
    g = geometry(model, pressure, pressure_unit=pressure_unit)
    skew = g["skew"]
    if ax is None:
        _, ax = plt.subplots(figsize=(9, 7.5), layout="constrained")
    ys = []
    for line in g["lines"]:
        points = line["points"]
        x, y = to_frame([p["d"] for p in points], [p["I"] for p in points], skew)
        if line["family"] == "epsilon":  # a ray of the protractor: a direction, not states
            if protractor and len(x) > 1:
                ax.plot(x, y, color=_COLOURS["epsilon"], linewidth=0.4, linestyle=":", zorder=1)
                ax.annotate(_number(line["value"]), (x[-1], y[-1]), fontsize=6,
                            color=_COLOURS["epsilon"], ha="center", va="center", clip_on=True)
            continue
        ys.append(y)
        colour, width, dash = _line_style(line)
        ax.plot(x, y, color=colour, linewidth=width, linestyle=dash, zorder=1,
                gid=f"{line['family']}:{line['role']}:{_number(line['value'])}")
        if not line.get("major") or len(x) < 2:
            continue
        if line["family"] == "isotherm":
            ax.annotate(_number(line["value"]) + texts["degree"], (x[0], y[0]),
                        xytext=(3, 2), textcoords="offset points", fontsize=7, color=colour)
        elif line["family"] == "relativeHumidity":
            ax.annotate(_number(line["value"]) + " %", (x[-1], y[-1]), xytext=(2, 2),
                        textcoords="offset points", fontsize=7, color=colour)
    d_max = max(p["d"] for line in g["lines"] if line["family"] != "epsilon"
                for p in line["points"])
    y_low = min(float(np.min(y)) for y in ys if len(y))
    y_high = max(float(np.max(y)) for y in ys if len(y))
    if protractor:
        ax.annotate(texts["epsilon"], (0, 0), xytext=(4, -10), textcoords="offset points",
                    fontsize=7, color=_COLOURS["epsilon"])
    ax.text(0.98, 0.02, texts["fog"] if g["model"] == "ashrae" else texts["over"],
            transform=ax.transAxes, ha="right", va="bottom", fontsize=9, weight="bold",
            color=_COLOURS["saturation"])
    # Beyond the saturation curve: the fog (the physical model) or F above 100 % (the tables).
    saturation = next((line for line in g["lines"] if line["family"] == "relativeHumidity"
                       and line["value"] == 100 and line["role"] == "grid"), None)
    if saturation is not None:
        x, y = to_frame([p["d"] for p in saturation["points"]],
                        [p["I"] for p in saturation["points"]], skew)
        ax.fill(np.r_[x, d_max, d_max, x[0]], np.r_[y, y[-1], y_low, y_low],
                color="#ecf0f5", zorder=0)
    ax.set_xlim(0, d_max)
    ax.set_ylim(y_low, y_high)
    # One g/kg is as wide as skew kJ/kg is high: the isenthalps fall at 45°, as on the program's.
    ax.set_aspect(1 / skew)
    ax.set_xlabel(texts["d"])
    # At d = 0, y is I itself: the left scale is the enthalpy's, as on the program's diagram.
    ax.set_ylabel(texts["I"])
    if title:
        unit = texts["mmHg"] if pressure_unit == "mmHg" else texts["Pa"]
        ax.set_title(f"{texts[g['model']]}, {_number(pressure)} {unit}")
    ax.idcalc_skew = skew
    if states is not None:
        plot_states(ax, states, kind=kind, language=language, **style)
    return ax


def plot_states(ax, states, *, kind="scatter", language="en", **style):
    """Puts states on a diagram that draw() made: a result of idcalc.calculate (its "d" and "I",
    failed cases left out) or a pair (d, I). kind "scatter" draws a point each; "density" the
    number of states in hexagonal cells (a year of hourly states), with a colour bar. `style`
    goes to matplotlib's scatter or hexbin. Returns what matplotlib returned."""
    texts = _language(language)
    skew = getattr(ax, "idcalc_skew", 2.5)
    if kind not in ("scatter", "density"):
        raise ValueError(f"kind must be 'scatter' or 'density', not {kind!r}")
    if isinstance(states, tuple) and len(states) == 2:
        d, I = states
    else:
        try:
            d, I = states["d"], states["I"]
        except (KeyError, IndexError, TypeError):
            raise TypeError("states must be a result of idcalc.calculate (its \"d\" and \"I\") "
                            f"or a pair (d, I), not {type(states).__name__}") from None
    d, I = np.ravel(np.asarray(d, dtype=np.float64)), np.ravel(np.asarray(I, dtype=np.float64))
    # One d for each I: a state of one and the moisture of another are no state.
    if d.size != I.size:
        raise ValueError(f"states: {d.size} values of d but {I.size} of I")
    given = np.isfinite(d) & np.isfinite(I)
    x, y = to_frame(d[given], I[given], skew)
    if kind == "scatter":
        options = {"s": 12, "color": _COLOURS["state"], "zorder": 3, "label": texts["states"]}
        options.update(style)
        return ax.scatter(x, y, **options)
    if kind == "density":
        options = {"gridsize": 60, "mincnt": 1, "cmap": "viridis", "zorder": 2,
                   "extent": (*ax.get_xlim(), *ax.get_ylim())}
        options.update(style)
        cells = ax.hexbin(x, y, **options)
        ax.figure.colorbar(cells, ax=ax, label=texts["count"], shrink=0.8)
        return cells
    raise ValueError(f"kind must be 'scatter' or 'density', not {kind!r}")
