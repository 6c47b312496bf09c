"""idcalc.chart: the program's own geometry (the same data idcalc-diagram exports), drawn on a
matplotlib Axes by either model with Russian or English labels, states as points or a density."""

import json
import os
import pathlib
import subprocess
import tempfile
import unittest

import matplotlib

matplotlib.use("Agg")
import matplotlib.pyplot as plt  # noqa: E402
import numpy as np  # noqa: E402

import idcalc  # noqa: E402
import idcalc.chart  # noqa: E402

DIAGRAM = pathlib.Path(os.environ.get("IDCALC_CLI", "")).with_name("idcalc-diagram")


class Chart(unittest.TestCase):
    def tearDown(self):
        plt.close("all")

    @unittest.skipUnless(DIAGRAM.exists(), "idcalc-diagram is built with the windows only")
    def test_the_geometry_is_the_programs(self):
        for model, pressure in (("ashrae", "101325"), ("tables", "99000")):
            with tempfile.TemporaryDirectory() as folder:
                out = pathlib.Path(folder, "d.json")
                subprocess.run([str(DIAGRAM), "--model", model, "--decimal-separator", ".",
                                str(out), pressure], check=True, env={**os.environ, "LC_ALL": "C"})
                exported = json.loads(out.read_text())
            g = idcalc.chart.geometry(model, float(pressure))
            self.assertEqual(g.pop("skew"), 2.5)
            self.assertEqual(g, exported)

    def test_it_draws_every_line_in_either_language(self):
        for model in idcalc.MODELS:
            for language, words in (("en", ("Moisture content d, g/kg", "°C")),
                                    ("ru", ("Влагосодержание d, г/кГ", "°С"))):
                with self.subTest(model=model, language=language):
                    g = idcalc.chart.geometry(model, 95000)
                    _, ax = plt.subplots()
                    self.assertIs(idcalc.chart.draw(ax, model=model, pressure=95000,
                                                    language=language, protractor=False), ax)
                    self.assertEqual(len(ax.lines),
                                     sum(line["family"] != "epsilon" for line in g["lines"]))
                    self.assertEqual(ax.get_xlabel(), words[0])
                    texts = [t.get_text() for t in ax.texts]
                    self.assertTrue(any(t.endswith(words[1]) for t in texts), texts[:5])
                    # The saturation curve as drawn is the model's saturated states (the
                    # tables' curve is theirs by (t, d), off their (t, F) at 100 %).
                    if model == "tables":
                        continue
                    saturated = idcalc.calculate("t_rh", [0.0, 20.0], 100, 95000, model=model)
                    curve = next(line for line in ax.lines
                                 if line.get_gid() == "relativeHumidity:grid:100")
                    x, y = idcalc.chart.to_frame(saturated["d"], saturated["I"])
                    np.testing.assert_allclose(np.interp(x, *curve.get_data()), y, atol=0.05)
        with self.assertRaises(ValueError):
            idcalc.chart.draw(language="de")
        with self.assertRaises(ValueError):
            idcalc.chart.draw(pressure=1013.25)  # hPa: no diagram

    def test_states_as_points_or_a_density(self):
        rng = np.random.default_rng(3)
        year = idcalc.calculate("t_rh", rng.uniform(-20, 35, 8760).round(1),
                                rng.uniform(20, 100, 8760).round(), 101325)
        year["d"][:10] = np.nan  # failed cases are left out
        ax = idcalc.chart.draw(states=year, kind="scatter")
        points = ax.collections[-1].get_offsets()
        self.assertEqual(len(points), 8750)
        x, y = idcalc.chart.to_frame(year["d"][10:], year["I"][10:])
        np.testing.assert_array_equal(points, np.column_stack([x, y]))
        ax = idcalc.chart.draw(states=(year["d"], year["I"]), kind="density", gridsize=20)
        self.assertEqual(ax.collections[-1].get_array().sum(), 8750)
        with self.assertRaises(ValueError):
            idcalc.chart.draw(states=year, kind="contour")
        # Arrays of different lengths, or no states at all, are refused by name (numpy's
        # IndexError, "tuple indices must be integers", came out of matplotlib's way).
        for states in ((year["d"], year["I"][:-1]), (year["d"][:2], year["I"][:1])):
            with self.assertRaises(ValueError) as caught:
                idcalc.chart.draw(states=states)
            self.assertIn("values of d but", str(caught.exception))
        for states in ((1.0, 2.0, 3.0), [1.0, 2.0], 5.0):
            with self.assertRaises(TypeError):
                idcalc.chart.draw(states=states)


if __name__ == "__main__":
    unittest.main()
