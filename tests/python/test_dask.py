"""idcalc.dask.calculate on a real cluster of two worker processes equals idcalc.calculate; what
it cannot take is refused when called, not at compute()."""

import unittest

import numpy as np
import pandas as pd

import idcalc
import idcalc.dask


def cases(n):
    rng = np.random.default_rng(20)
    return pd.DataFrame({
        "type": rng.integers(1, 8, n),  # 7: a case that fails
        "t": rng.uniform(-20, 60, n).round(1),
        "x": rng.uniform(0, 100, n).round(2),
        "p": rng.choice([101325.0, 99000.0, 1013.25], n),  # hPa: refused per row
    }, index=pd.RangeIndex(1000, 1000 + n))


class DaskCluster(unittest.TestCase):
    def test_two_workers_give_the_direct_result(self):
        import dask.dataframe as dd
        from dask.distributed import Client, LocalCluster

        frame = cases(20000)
        direct = idcalc.calculate(frame["type"], frame["t"], frame["x"], frame["p"])
        parts = dd.from_pandas(frame, npartitions=6)
        lazy = idcalc.dask.calculate(parts, "type", "t", "x", "p")
        self.assertEqual(lazy.npartitions, parts.npartitions)
        self.assertEqual(list(lazy.columns), list(idcalc.COLUMNS))
        self.assertEqual(lazy.divisions, parts.divisions)
        self.assertEqual(lazy["fault"].dtype, np.uint8)
        with LocalCluster(n_workers=2, threads_per_worker=1, processes=True, host="127.0.0.1",
                          dashboard_address=None, scheduler_port=0) as cluster, \
                Client(cluster) as client:
            self.assertEqual(len(client.scheduler_info()["workers"]), 2)
            result = lazy.compute()
            ran_on = client.run(lambda: __import__("idcalc").__version__)
        self.assertEqual(len(ran_on), 2)
        pd.testing.assert_frame_equal(result, direct)
        self.assertEqual(set(result["fault"]) >= {0, 22, 23}, True)

        # A scalar holds for every row; a pair by its name; messages on request.
        fixed = idcalc.dask.calculate(parts, "t_rh", "t", 50, 101325, model="tables",
                                      messages="ru").compute(scheduler="sync")
        np.testing.assert_array_equal(fixed["F"].where(fixed["fault"] == 0, 50), 50)
        self.assertEqual(fixed["error"][fixed["fault"] == 6].iloc[0],
                         "Температура вне диапазона I-d диаграммы.")

    def test_nullable_columns_and_series_aligned_by_index(self):
        import dask.dataframe as dd
        frame = cases(50)
        frame["t"] = frame["t"].astype("Float64")
        frame.loc[1003, "t"] = pd.NA
        parts = dd.from_pandas(frame, npartitions=3)
        result = idcalc.dask.calculate(parts, "type", "t", "x", "p").compute(scheduler="sync")
        pd.testing.assert_frame_equal(
            result, idcalc.calculate(frame["type"], frame["t"], frame["x"], frame["p"]))
        self.assertEqual(result.loc[1003, "fault"], 2)

        # A Series of its own, in another order and partitioning: paired by index, not position.
        rh = frame["x"].iloc[::-1].sort_index()
        own = dd.from_pandas(rh, npartitions=5)
        aligned = idcalc.dask.calculate(parts, "type", "t", own, "p").compute(scheduler="sync")
        pd.testing.assert_frame_equal(aligned, result)

    def test_wrong_arguments_raise_when_called(self):
        import dask.dataframe as dd
        frame = cases(10)
        parts = dd.from_pandas(frame, npartitions=2)
        twice = dd.from_pandas(pd.concat([frame, frame["x"]], axis=1), npartitions=2)
        numbered = dd.from_pandas(frame.set_axis([0, 1, 2, 3], axis=1), npartitions=2)
        unknown = parts.clear_divisions()
        raising = [
            (ValueError, (parts, "type", "t", "nope", "p"), {}),
            (TypeError, (parts, "type", "t", [1, 2], "p"), {}),
            (TypeError, (parts, "type", "t", True, "p"), {}),
            (TypeError, (parts, "type", "t", 1 + 2j, "p"), {}),
            (TypeError, (parts, "type", "t", b"50", "p"), {}),
            (TypeError, (parts, "type", "t", None, "p"), {}),
            (TypeError, (parts, "type", "t", frame["x"], "p"), {}),  # a pandas Series
            (TypeError, (parts, "t", "t", "x", "p"), {}),  # floats as the pair
            (TypeError, (parts, 3.5, "t", "x", "p"), {}),
            (ValueError, (parts, "t_phi", "t", "x", "p"), {}),
            (ValueError, (twice, "type", "t", "x", "p"), {}),  # two columns named "x"
            (ValueError, (numbered, 0, 1, 2, 3), {}),  # labels that are numbers
            (ValueError, (unknown, "type", "t", parts["x"], "p"), {}),
            (ValueError, (parts, "type", "t", "x", "p"), {"model": "magnus"}),
            (ValueError, (parts, "type", "t", "x", "p"), {"model": "ashrae\x00junk"}),
            (ValueError, (parts, "type", "t", "x", "p"), {"pressure_unit": "kPa"}),
            (TypeError, (frame, "type", "t", "x", "p"), {}),  # a pandas frame
        ]
        for error, args, kwargs in raising:
            with self.subTest(args=args[1:], kwargs=kwargs):
                with self.assertRaises(error):
                    idcalc.dask.calculate(*args, **kwargs)
        bools = dd.from_pandas(frame.assign(x=frame["x"] > 50), npartitions=2)
        with self.assertRaises(TypeError):
            idcalc.dask.calculate(bools, "type", "t", "x", "p")


if __name__ == "__main__":
    unittest.main()
