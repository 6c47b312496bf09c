"""idcalc.calculate equals idcalc-cli --batch to the last digit, errors included, on 100,000
generated cases of all five input types with every number given as its repr text, by either
model: the pressure said in its unit (mmHg where the tool reads a value below 1200 so), and the
library's own refusals where its rules are not the tool's (a pressure outside the unit's range,
a value the model cannot mean)."""

import math
import os
import pathlib
import random
import struct
import subprocess
import sys
import unittest

import numpy as np

import idcalc

sys.path.insert(0, str(pathlib.Path(__file__).resolve().parents[1] / "reference"))
import gen_cases  # noqa: E402

CASES = int(os.environ.get("IDCALC_PYTHON_CASES", "100000"))


def generated_cases(count, seed):
    """(type, first, second, pressure) of the generator's lines that Python reads as numbers,
    with edge values and random binary64 values besides."""
    cases = []
    batch = 0
    while len(cases) < count:
        for line in gen_cases.generate(count, seed + batch):
            fields = line.split(b";")
            if len(fields) != 4:
                continue
            try:
                cases.append((int(fields[0]), *(float(f) for f in fields[1:])))
            except ValueError:
                continue
        batch += 1
    r = random.Random(seed)
    specials = [0.0, -0.0, math.nan, math.inf, -math.inf, 1e300, -1e300, 5e-324, 1e16, 1e15,
                0.1 + 0.2, 1e-5, 2.0**30, 2.0**30 - 1e-6, 760.0, 101325.0]
    for _ in range(count // 50):
        bits = struct.unpack("<d", r.getrandbits(64).to_bytes(8, "little"))[0]
        values = [r.choice(specials), bits, r.uniform(-50, 150), r.uniform(500, 120000)]
        cases.append((r.choice((1, 2, 3, 4, 5, 0, 7)), *r.sample(values, 3)))
    r.shuffle(cases)
    return cases[:count]


def batch_lines(cases, model):
    text = "".join(f"{t};{a!r};{b!r};{p!r}\n" for t, a, b, p in cases)
    run = subprocess.run([os.environ["IDCALC_CLI"], "--batch", "--model", model,
                          "--decimal-separator", "."],
                         input=text.encode(), stdout=subprocess.PIPE, stderr=subprocess.DEVNULL,
                         env={**os.environ, "LC_ALL": "C"}, check=False)
    lines = run.stdout.decode().split("\n")
    assert lines[-1] == "" and len(lines) == len(cases) + 1, "one output line a case"
    return lines[:-1]


def field(text):
    """A result field of the batch as the module gives it: no text for no value (the physical
    model's dry air has no dew point)."""
    return float(text) if text else math.nan


# The batch's fields in the module's columns.
FIELDS = ("t", "d", "I", "F", "wetBulb", "dewPoint")
FLAG_OF = {"wetBulb": idcalc.NO_WET_BULB, "dewPoint": idcalc.NO_DEW_POINT | idcalc.DRY_AIR}


class BatchEquality(unittest.TestCase):
    def check_model(self, model):
        cases = generated_cases(CASES, seed=20)
        expected = batch_lines(cases, model)
        types, first, second, pressure = (np.array(column) for column in zip(*cases))
        # The tool's TYPE is 1 to 5 (6 is the library's (t, dew point)), a value below 1200 mmHg.
        pairs = np.where((types >= 1) & (types <= 5), types, 0)
        mmhg = pressure < 1200
        result = {}
        for unit, rows in (("Pa", ~mmhg), ("mmHg", mmhg)):
            part = idcalc.calculate(pairs[rows], first[rows], second[rows], pressure[rows],
                                    model=model, pressure_unit=unit, messages="ru", threads=4)
            for name, column in part.items():
                result.setdefault(name, np.empty(len(cases), dtype=column.dtype))[rows] = column
        low, high = np.where(mmhg, 75, 10000), np.where(mmhg, 1125, 1e7)
        out_of_range = ~((pressure >= low) & (pressure <= high))
        counts = dict(ok=0, failed=0, range=0, marked=0)
        for i, line in enumerate(expected):
            fault, error = result["fault"][i], result["error"][i]
            entries_are_numbers = all(math.isfinite(v) for v in cases[i][1:])
            if pairs[i] == 0:
                self.assertEqual(line, "error: TYPE must be one of 1 to 5")
                self.assertEqual(fault, 22, f"case {cases[i]}")
            elif out_of_range[i] and entries_are_numbers:
                counts["range"] += 1
                self.assertEqual(fault, 24 if mmhg[i] else 23, f"case {cases[i]}")
            elif line.startswith("error: "):
                counts["failed"] += 1
                self.assertEqual(error, line[len("error: "):], f"case {cases[i]}")
                text = idcalc.fault_texts("ru")[fault].replace("%1", error[1:error.rfind("'")])
                self.assertEqual(text + ("." if text[-1] > "." else ""), error)
            else:
                counts["ok"] += 1
                self.assertIsNone(error, f"case {cases[i]}")
                self.assertEqual(fault, 0)
                fields = line.split(";")
                for name, text in zip(FIELDS, fields):
                    value = result[name][i]
                    flag = result["flags"][i] & FLAG_OF.get(name, 0)
                    if flag:  # NaN, where the batch prints the model's number or nothing
                        counts["marked"] += 1
                        self.assertTrue(math.isnan(value), f"case {cases[i]}")
                    else:
                        self.assertEqual(repr(value), repr(field(text)),
                                         f"{name} of case {cases[i]}")
        # The mix holds each in earnest, and every input type succeeds somewhere.
        # (The generator reaches past the models' ranges often: more than a third calculate.)
        self.assertGreater(counts["ok"], CASES // 3, counts)
        self.assertGreater(counts["failed"], CASES // 100, counts)
        self.assertGreater(counts["range"], CASES // 1000, counts)
        if model == "tables":
            self.assertGreater(counts["marked"], CASES // 100, counts)
        self.assertEqual(set(pairs[result["fault"] == 0]), {1, 2, 3, 4, 5})

        # One thread gives the same as four.
        single = idcalc.calculate(pairs[~mmhg], first[~mmhg], second[~mmhg], pressure[~mmhg],
                                  model=model)
        for name in idcalc.COLUMNS:
            np.testing.assert_array_equal(single[name], result[name][~mmhg])

    def test_the_tables_equal_the_batch(self):
        self.check_model("tables")

    def test_the_physical_model_equals_the_batch(self):
        self.check_model("ashrae")


if __name__ == "__main__":
    unittest.main()
