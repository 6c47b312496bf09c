"""idcalc.calculate's arguments as people write them: names, units, shapes, Series, nullable and
strided arrays; the faults as numbers; the errors a wrong argument raises while a failing case
never does; threads, the GIL and Ctrl+C."""

import os
import pathlib
import signal
import subprocess
import sys
import textwrap
import threading
import time
import unittest

import numpy as np
import pandas as pd

import idcalc
import idcalc.dask
from idcalc import _idcalc

VALUES = idcalc.COLUMNS[:-2]


def assert_same(test, a, b):
    for name in idcalc.COLUMNS:
        np.testing.assert_array_equal(np.asarray(a[name]), np.asarray(b[name]), err_msg=name)


class Shapes(unittest.TestCase):
    def test_scalars_in_give_scalars_out(self):
        r = idcalc.calculate("t_rh", 25.0, 50, 101325)
        self.assertEqual(tuple(r), idcalc.COLUMNS)
        self.assertIs(type(r["d"]), float)
        self.assertIs(type(r["fault"]), int)
        self.assertEqual((r["t"], r["d"], r["F"], r["fault"], r["flags"]), (25.0, 9.881, 50.0, 0, 0))
        one = idcalc.calculate(3, [25.0], 50, 101325)
        self.assertEqual(one["d"].shape, (1,))
        self.assertEqual(one["d"][0], r["d"])

    def test_arguments_broadcast_by_numpys_rules(self):
        t = np.array([[10.0], [20.0], [30.0]])
        rh = np.array([20, 40, 60, 80])
        r = idcalc.calculate(3, t, rh, 101325, threads=2)
        for name in idcalc.COLUMNS:
            self.assertEqual(r[name].shape, (3, 4), name)
        self.assertEqual(r["fault"].dtype, np.uint8)
        self.assertEqual(r["d"].dtype, np.float64)
        for i, j in np.ndindex(3, 4):
            one = idcalc.calculate(3, t[i, 0], rh[j], 101325)
            self.assertEqual([r[name][i, j] for name in VALUES], [one[name] for name in VALUES])
        self.assertEqual(idcalc.calculate(3, np.empty((0, 3)), 50, 101325)["d"].shape, (0, 3))
        with self.assertRaises(ValueError):
            idcalc.calculate(3, [1.0, 2.0], [1.0, 2.0, 3.0], 101325)

    def test_named_pairs_are_their_numbers(self):
        for name, number in idcalc.PAIRS.items():
            with self.subTest(name):
                assert_same(self, idcalc.calculate(name, [20.0, 8.0], [50, 14], 101325),
                            idcalc.calculate(number, [20.0, 8.0], [50, 14], 101325))
        mixed = idcalc.calculate(np.array(["t_rh", "t_d", "d_h"]), 20, 8, 101325)
        assert_same(self, mixed, idcalc.calculate([3, 4, 1], 20, 8, 101325))
        # A number outside 1 to 6 fails its case; a wrong name is a wrong argument.
        self.assertEqual(idcalc.calculate([0, 7, -(2**40), 2**40 + 3], 20, 50, 101325)["fault"]
                         .tolist(), [22] * 4)
        with self.assertRaises(ValueError):
            idcalc.calculate("t_phi", 20, 50, 101325)


class Units(unittest.TestCase):
    def test_the_pressure_is_in_pa_unless_said(self):
        # The mistake: hPa and kPa for Pa are refused per row, never read as mmHg.
        r = idcalc.calculate(3, 20, 50, [101325, 1013.25, 101.325, 760], messages="en")
        self.assertEqual(r["fault"].tolist(), [0, 23, 23, 23])
        self.assertIn(" Pa", r["error"][1])
        mmhg = idcalc.calculate(3, 20, 50, [760, 101325], pressure_unit="mmHg", messages="en")
        self.assertEqual(mmhg["fault"].tolist(), [0, 24])
        self.assertIn("mmHg", mmhg["error"][1])
        self.assertEqual(mmhg["d"][0], idcalc.calculate(3, 20, 50, 101324.72)["d"])

    def test_fractions_on_request(self):
        pct = idcalc.calculate(["t_rh", "t_d", "d_h"], [25, 25, 8.1], [45.6, 12.3, 40], 101325)
        frac = idcalc.calculate(["t_rh", "t_d", "d_h"], [25, 25, 0.0081], [0.456, 0.0123, 40],
                                101325, rh_fraction=True, kg_per_kg=True)
        np.testing.assert_array_equal(frac["I"], pct["I"])
        np.testing.assert_array_equal(frac["F"], [float(f"{v:.4f}e-2") for v in pct["F"]])
        np.testing.assert_array_equal(frac["d"], [float(f"{v:.4f}e-3") for v in pct["d"]])


class Pandas(unittest.TestCase):
    def test_series_in_give_a_frame_with_their_index(self):
        index = pd.Index([10, 20, 30], name="hour")
        t = pd.Series([21.5, 24.0, 26.3], index=index)
        rh = pd.Series([45, 52.5, 61], index=index)
        r = idcalc.calculate("t_rh", t, rh, 101325)
        self.assertIsInstance(r, pd.DataFrame)
        self.assertTrue(r.index.equals(index))
        self.assertEqual(list(r.columns), list(idcalc.COLUMNS))
        np.testing.assert_array_equal(r["d"], idcalc.calculate(3, t.to_numpy(), rh.to_numpy(),
                                                                101325)["d"])
        # Series paired by position would be wrong rows: different indexes are refused.
        with self.assertRaises(ValueError):
            idcalc.calculate("t_rh", t, rh.set_axis([30, 20, 10]), 101325)

    def test_nullable_dtypes_na_is_a_fault(self):
        t = pd.Series([20.0, None, 25.0], dtype="Float64")
        pairs = pd.Series([3, 3, None], dtype="Int64")
        rh = pd.array([50, 60, pd.NA], dtype="Int64")
        r = idcalc.calculate(pairs, t, rh, pd.Series([101325] * 3, dtype="Int64"))
        self.assertEqual(r["fault"].tolist(), [0, 2, 22])
        self.assertEqual(r["d"][0], idcalc.calculate(3, 20.0, 50, 101325)["d"])
        self.assertTrue(np.isnan(r["d"][1:]).all())
        self.assertEqual(idcalc.calculate(3, pd.NA, 50, 101325)["fault"], 2)


class Strides(unittest.TestCase):
    def test_any_stride_is_read_right(self):
        rec = np.array([(3, 20.0, 50.0), (3, 25.1, 60.0), (3, 30.0, 70.0)],
                       dtype=[("type", "i4"), ("t", "f8"), ("F", "f8")])  # 20-byte fields
        packed = np.array([(3, 20.0), (3, 25.1), (3, 30.0)], dtype=[("type", "i4"), ("t", "f8")])
        expected = idcalc.calculate(3, [20.0, 25.1, 30.0], [50.0, 60.0, 70.0], 101325)
        twelve = packed["t"]  # 12 bytes apart
        base = np.array([20.0, 25.1, 30.0, 0.0, 0.0, 0.0])
        fours = np.lib.stride_tricks.as_strided(base, shape=(3,), strides=(4,))  # unaligned
        cases = [
            (rec["type"], rec["t"], rec["F"]),
            (3, twelve, [50.0, 60.0, 70.0]),
            (3, base[:3], np.array([70.0, 60.0, 50.0])[::-1]),
            (3, np.array([20.0, 9, 25.1, 9, 30.0])[::2], [50.0, 60.0, 70.0]),
        ]
        for pair, t, rh in cases:
            with self.subTest(strides=np.asarray(t).strides):
                assert_same(self, idcalc.calculate(pair, t, rh, 101325), expected)
        # Overlapping float64 values 4 bytes apart: the values NumPy reads there.
        assert_same(self, idcalc.calculate(3, fours, 50, 101325),
                    idcalc.calculate(3, fours.copy(), 50, 101325))

    def test_the_private_call_checks_its_arrays(self):
        ok = (np.full(4, 3, np.intc), np.full(4, 20.0), np.full(4, 50.0), np.full(1, 101325.0))
        self.assertEqual(_idcalc.calculate(4, *ok, 0, 0, 1, False)["d"].shape, (4,))
        bad = [
            (ValueError, (4_000_000, *ok)),  # 4M cases against 4 values
            (ValueError, (4, np.full(3, 3, np.intc), *ok[1:])),
            (TypeError, (4, np.full(4, 3, np.int64), *ok[1:])),
            (TypeError, (4, ok[0], np.full((2, 2), 20.0), *ok[2:])),
            (TypeError, (4, ok[0], ok[1].astype(np.float32), *ok[2:])),
        ]
        for error, args in bad:
            with self.subTest(args=[getattr(a, "shape", a) for a in args]):
                with self.assertRaises(error):
                    _idcalc.calculate(*args, 0, 0, 1, False)


class Faults(unittest.TestCase):
    def test_faults_are_numbers_with_messages_by_code(self):
        r = idcalc.calculate([3, 9, 3, 3, 6], [25, 25, float("nan"), 500, 20], [60, 60, 60, 60, 25],
                             101325, model="tables")
        self.assertEqual(r["fault"].tolist(), [0, 22, 2, 6, 25])
        self.assertEqual(idcalc.FAULTS[6], "Temperature outside the range of the I-d diagram")
        self.assertEqual(idcalc.fault_texts("ru")[6], "Температура вне диапазона I-d диаграммы")
        self.assertEqual(set(idcalc.FAULTS), set(range(1, 28)))
        self.assertNotIn("error", r)
        en = idcalc.calculate([3, 3, 3], [25, float("nan"), 500], 60, 101325, model="tables",
                              messages="en")["error"].tolist()
        ru = idcalc.calculate([3, 3, 3], [25, float("nan"), 500], 60, 101325, model="tables",
                              messages="ru")["error"].tolist()
        self.assertEqual(en, [None, "'nan' is not a valid floating point value.",
                              "Temperature outside the range of the I-d diagram."])
        self.assertEqual(ru, [None, "'nan' is not a valid floating point value.",
                              "Температура вне диапазона I-d диаграммы."])

    def test_values_a_model_cannot_mean_are_nan_with_a_flag(self):
        tables = idcalc.calculate(3, [20, -10], [50, 80], 101325, model="tables")
        self.assertEqual(tables["flags"].tolist(), [0, idcalc.NO_WET_BULB | idcalc.NO_DEW_POINT])
        self.assertTrue(np.isnan(tables["wetBulb"][1]) and np.isnan(tables["dewPoint"][1]))
        self.assertFalse(np.isnan(tables["d"][1]))
        ashrae = idcalc.calculate([3, 4], [-10, 20], [80, 0], 101325)
        self.assertEqual(ashrae["flags"].tolist(), [0, idcalc.DRY_AIR])
        self.assertLess(ashrae["dewPoint"][0], -10)

    def test_the_further_properties_hold_together(self):
        r = idcalc.calculate("t_rh", np.arange(-20.0, 45.0, 5), 50, 95000)
        w = r["d"] / 1000
        np.testing.assert_allclose(r["density"] * r["specificVolume"], 1 + w, rtol=1e-12)
        np.testing.assert_allclose(r["absoluteHumidity"], 1000 * w / r["specificVolume"],
                                   rtol=1e-12)
        np.testing.assert_allclose(r["vapourPressure"] * (0.621945 + w), 95000 * w, rtol=1e-12)
        self.assertEqual(set(idcalc.UNITS), set(VALUES))


class WrongArguments(unittest.TestCase):
    def test_wrong_arguments_raise(self):
        raising = [
            (TypeError, ([3.0], 25, 60, 101325), {}),
            (TypeError, ([True], 25, 60, 101325), {}),
            (TypeError, (3, "25", 60, 101325), {}),
            (TypeError, (3, 25, None, 101325), {}),
            (TypeError, (3, 25, 60, [1 + 2j]), {}),
            (TypeError, (3, 25, 60, b"101325"), {}),
            (TypeError, (3, 25, pd.Series([True, False]), 101325), {}),
            (TypeError, (3, 25, 60, 101325), {"model": 1}),
            (TypeError, (3, 25, 60, 101325), {"threads": 1.5}),
            (TypeError, (3, 25, 60, 101325), {"rh_fraction": "yes"}),
            (ValueError, ([3, 3], [25, 25, 25], 60, 101325), {}),
            (ValueError, (3, 25, 60, 101325), {"model": "magnus"}),
            (ValueError, (3, 25, 60, 101325), {"model": "ashrae\x00junk"}),
            (ValueError, (3, 25, 60, 101325), {"model": "tables\x00"}),
            (ValueError, (3, 25, 60, 101325), {"pressure_unit": "hPa"}),
            (ValueError, (3, 25, 60, 101325), {"messages": "de"}),
            (ValueError, (3, 25, 60, 101325), {"threads": 0}),
        ]
        for error, args, kwargs in raising:
            with self.subTest(args=args, kwargs=kwargs):
                with self.assertRaises(error):
                    idcalc.calculate(*args, **kwargs)
        with self.assertRaises(TypeError):
            idcalc.calculate(3, 25, 60, 101325, "tables")  # the model is keyword-only


class Threads(unittest.TestCase):
    def test_threads_split_the_cases_and_agree(self):
        rng = np.random.default_rng(20)
        n = 100000
        args = (rng.integers(1, 7, n), rng.uniform(-10, 40, n).round(2),
                rng.uniform(0, 100, n).round(1), 101325)
        for model in idcalc.MODELS:
            one = idcalc.calculate(*args, model=model, messages="ru")
            for threads in (2, 3, 8, 1000):
                many = idcalc.calculate(*args, model=model, messages="ru", threads=threads)
                assert_same(self, many, one)
                self.assertEqual(many["error"].tolist(), one["error"].tolist())

    def test_other_threads_run_while_it_calculates(self):
        # Holding the GIL, the call would stop this thread for the whole calculation; without it,
        # this thread goes on ticking with no pause near that long.
        cases = np.full(1_000_000, 25.1)
        done = threading.Event()
        worker = threading.Thread(target=lambda: (idcalc.calculate(3, cases, 60, 101325),
                                                  done.set()))
        start = last = time.perf_counter()
        longest = 0.0
        worker.start()
        while not done.is_set():
            now = time.perf_counter()
            longest, last = max(longest, now - last), now
        worker.join()
        self.assertLess(longest, (time.perf_counter() - start) / 2)

    def test_ctrl_c_interrupts_a_long_call(self):
        # A child process: SIGINT a fifth into a call of about two seconds (measured on a tenth of
        # it) must end it with KeyboardInterrupt long before the call would have ended.
        child = textwrap.dedent("""
            import os, signal, threading, time
            import numpy as np
            import idcalc
            t = np.random.default_rng(1).uniform(0, 35, 2_000_000).round(1)
            start = time.perf_counter()
            idcalc.calculate(3, t[:200_000], 50, 101325)
            whole = 10 * (time.perf_counter() - start)
            threading.Timer(whole / 5, os.kill, (os.getpid(), signal.SIGINT)).start()
            start = time.perf_counter()
            try:
                idcalc.calculate(3, t, 50, 101325, threads=2)
                print("not interrupted")
            except KeyboardInterrupt:
                print("interrupted", (time.perf_counter() - start) / whole)
        """)
        run = subprocess.run([sys.executable, "-c", child], capture_output=True, text=True,
                             timeout=120, check=False)
        words = run.stdout.split()
        self.assertEqual(words[:1], ["interrupted"], run.stdout + run.stderr)
        self.assertLess(float(words[1]), 0.6)


class Documentation(unittest.TestCase):
    def test_docstrings_and_stubs_describe_the_call(self):
        for text in ("wetBulb", "pressure_unit", "rh_fraction", "kg_per_kg", "g/kg", "Pa"):
            self.assertIn(text, idcalc.calculate.__doc__)
        self.assertIn("map_partitions", idcalc.dask.calculate.__doc__)
        stub = pathlib.Path(idcalc.__file__).with_suffix(".pyi").read_text()
        self.assertIn("def calculate(", stub)
        self.assertIn("pressure_unit", stub)


if __name__ == "__main__":
    unittest.main()
