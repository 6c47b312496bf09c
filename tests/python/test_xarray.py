"""idcalc.calculate in xarray.apply_ufunc, as docs/python.md shows it: a field of temperatures and
humidities over (time, site) with its pressures by site, calculated and labelled by xarray."""

import unittest

import numpy as np
import xarray as xr

import idcalc


def moisture(t, rh, p):
    return idcalc.calculate("t_rh", t, rh, p)["d"]


class Xarray(unittest.TestCase):
    def test_apply_ufunc_over_labelled_dimensions(self):
        time = np.arange("2026-01-01", "2026-01-03", dtype="datetime64[h]")
        rng = np.random.default_rng(5)
        weather = xr.Dataset(
            {"t": (("time", "site"), rng.uniform(-10, 30, (len(time), 3)).round(1)),
             "rh": (("time", "site"), rng.uniform(30, 95, (len(time), 3)).round())},
            coords={"time": time, "site": ["Moscow", "Sochi", "Norilsk"]})
        pressure = xr.DataArray([99500.0, 101300.0, 100200.0], dims="site")
        d = xr.apply_ufunc(moisture, weather["t"], weather["rh"], pressure)
        self.assertEqual(d.dims, ("time", "site"))
        self.assertEqual(list(d["site"].values), ["Moscow", "Sochi", "Norilsk"])
        one = idcalc.calculate("t_rh", float(weather["t"][5, 2]), float(weather["rh"][5, 2]),
                               100200.0)
        self.assertEqual(float(d[5, 2]), one["d"])
        self.assertFalse(bool(d.isnull().any()))


if __name__ == "__main__":
    unittest.main()
