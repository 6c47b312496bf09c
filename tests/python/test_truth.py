"""The module refuses what no air has and gives NaN, with its flag, for a wet bulb or dew point the
model does not mean, as the batch leaves its field empty: the examples of each rule, a table each."""

import math
import unittest

import idcalc

# (pair, first, second, pressure, the message idcalc-cli --batch prints after "error: "); the
# module checks a pressure's range in its unit first, with a message of its own.
REFUSALS = [
    (3, 20, 50, -101325, "Барометрическое давление"),
    (3, 20, -1, 101325, "Относительная влажность меньше 0."),
    (5, -10, -11, 101325, "Влагосодержание меньше 0."),
    (2, 20, -1000, 101325, "Влагосодержание меньше 0."),
    (5, 20, 20.0001, 101325, "Температура мокрого термометра выше температуры воздуха."),
]

# (model, pair, first, second, pressure, wet bulb, dew point): None where not given
MARKED = [
    ("tables", 3, -10, 80, 101325, None, None),  # a dew point above the air, below 0 °C
    ("tables", 3, 20, 100, 101325, None, 19.9417),  # the wet bulb above the air at saturation
    ("tables", 3, 20, 0, 101325, 5.3535, None),  # F = 0: dry air, no dew point
    ("tables", 4, 20, 0, 101325, 5.3535, None),
    ("tables", 3, 25, 60, 99000, 19.8158, 18.084),
    ("ashrae", 3, -10, 80, 101325, -10.648, -12.4896),
]


class Truth(unittest.TestCase):
    def test_refusals_name_the_quantity(self):
        for case in REFUSALS:
            with self.subTest(case=case):
                r = idcalc.calculate([case[0]], case[1], case[2], case[3], model="tables",
                                     messages="ru")
                self.assertNotEqual(r["fault"][0], 0)
                self.assertTrue(r["error"][0].startswith(case[4]), r["error"][0])
                self.assertTrue(math.isnan(r["t"][0]))

    def test_values_not_meant_are_nan_with_their_flag(self):
        for model, *pair, wet, dew in MARKED:
            with self.subTest(model=model, pair=pair):
                r = idcalc.calculate([pair[0]], *pair[1:], model=model)
                self.assertEqual(r["fault"][0], 0)
                self.assertEqual(bool(r["flags"][0] & idcalc.NO_WET_BULB), wet is None)
                for column, expected in (("wetBulb", wet), ("dewPoint", dew)):
                    if expected is None:
                        self.assertTrue(math.isnan(r[column][0]), column)
                    else:
                        self.assertEqual(r[column][0], expected, column)


if __name__ == "__main__":
    unittest.main()
