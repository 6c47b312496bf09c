"""idcalc.process: the shipped chains equal idcalc-cli --chain, the process functions equal the
chains they stand for, chain files written as the program writes them, the pressure by altitude
equal to idcalc-cli --altitude, and the refusals."""

import ctypes
import ctypes.util
import inspect
import json
import os
import subprocess
import tempfile
import unittest
from decimal import Decimal

import numpy as np

import idcalc
from idcalc import process

CLI = os.environ["IDCALC_CLI"]
EXAMPLES = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "examples")
SHIPPED = ["winter.idchain.json", "winter-ashrae.idchain.json", "supply-unit.idchain.json"]


def cli(*args):
    run = subprocess.run([CLI, *args], capture_output=True, text=True, check=True,
                         env={**os.environ, "LC_ALL": "C"})
    return run.stdout


def cli_table(path):
    return cli("--chain", path, "--json")


class ShippedChains(unittest.TestCase):
    def test_each_example_gives_what_idcalc_cli_gives_byte_for_byte(self):
        for name in SHIPPED:
            path = os.path.join(EXAMPLES, name)
            with self.subTest(name):
                chain = process.read_chain(path)
                self.assertEqual(chain.table_json(), cli_table(path))
                self.assertEqual(chain.calculate(), json.loads(cli_table(path)))
                self.assertEqual(chain.table_text(), cli("--decimal-separator", ".", "--chain", path))
                self.assertEqual(chain.table_text(","),
                                 cli("--decimal-separator", ",", "--chain", path))
                # Read and written again, the file is what the program wrote.
                with open(path, encoding="utf-8") as f:
                    self.assertEqual(chain.to_json(), f.read())

    def test_a_chain_built_state_by_state_is_the_shipped_file(self):
        chain = process.Chain(model="tables")
        chain.given("Н", {"t": -15, "F": 80})
        chain.given("В", {"t": 22, "F": 40})
        chain.add("С", "mixing", "Н", **{"with": "В"}, flowFrom=3000, flowWith=7000)
        chain.add("К", "heating", "С", t2=22)
        chain.add("П", "steam", "К", F2=40)
        with open(os.path.join(EXAMPLES, "winter.idchain.json"), encoding="utf-8") as f:
            self.assertEqual(chain.to_json(), f.read())
        with tempfile.TemporaryDirectory() as folder:
            path = os.path.join(folder, "saved.idchain.json")
            chain.write(path)
            self.assertEqual(cli_table(path), chain.table_json())

    def test_the_new_kinds_make_a_version_2_file_and_decimals_keep_their_digits(self):
        chain = process.Chain(model="ashrae", altitude=300)
        chain.given("Н", {"t": Decimal("-26.0001"), "F": 85})
        chain.given("В", {"t": 22, "F": 35})
        chain.add("Р", "recovery", "Н", exhaust="В", flowExhaust=9500, etaT=0.65, etaD=0)
        text = chain.to_json()
        self.assertIn('"version":2,', text)
        self.assertIn('"barInput":97772.5606,', text)
        self.assertIn('"first":-26.0001,', text)
        self.assertEqual(process.Chain.from_json(text).to_json(), text)


# The winter chain's states as idcalc-cli --chain --json gives them.
def winter_states(name="winter.idchain.json"):
    table = json.loads(cli_table(os.path.join(EXAMPLES, name)))
    return {s["name"]: s for s in table["states"]}, table["processes"]


FIELDS = ("t", "d", "I", "F", "wetBulb", "dewPoint", "satPressure", "beyondSaturation")


class Functions(unittest.TestCase):
    def assertState(self, got, want):
        self.assertEqual({k: got[k] for k in FIELDS}, {k: want[k] for k in FIELDS})

    def test_mix_heat_steam_are_the_winter_chain(self):
        for name, model in (("winter.idchain.json", "tables"), ("winter-ashrae.idchain.json",
                                                                "ashrae")):
            with self.subTest(model):
                states, processes = winter_states(name)
                outdoor = {"t": states["Н"]["first"], "F": states["Н"]["second"]}
                room = {"t": 22, "F": 40}
                mixed = process.mix(outdoor, room, 3000, 7000, model=model)
                self.assertState(mixed, states["С"])
                self.assertEqual(mixed["process"]["dI"], processes[0]["dI"])
                heated = process.heat(mixed, t2=22, model=model)
                self.assertState(heated, states["К"])
                self.assertEqual(heated["process"]["heatW"], processes[1]["heatW"])
                supply = process.steam(heated, F2=40, model=model)
                self.assertState(supply, states["П"])
                self.assertEqual(supply["process"]["water"], processes[2]["water"])

    def test_the_supply_unit_by_recovery_heater_power_and_steam_flow(self):
        states, processes = winter_states("supply-unit.idchain.json")
        outdoor, room = {"t": -26, "F": 85}, {"t": 22, "F": 35}
        recovered = process.recovery(outdoor, room, 9500, 0.65, 0, model="ashrae")
        self.assertState(recovered, states["Р"])
        exhaust = dict(recovered["process"]["exhaust"])
        self.assertEqual(exhaust.pop("name"), "E: вытяжка")
        self.assertEqual(exhaust, {k: v for k, v in processes[0]["exhaust"].items() if k != "name"})
        self.assertTrue(recovered["process"]["exhaust"]["frost"])
        heated = process.heat(recovered, Q=42, model="ashrae")
        self.assertState(heated, states["К"])
        supply = process.steam(heated, W=42, model="ashrae")
        self.assertState(supply, states["П"])

    def test_every_other_process_is_its_chain(self):
        start = {"t": 28, "F": 50}
        cases = [
            (lambda: process.adiabatic(start, t2=22), "adiabatic", {"t2": 22}),
            (lambda: process.adiabatic(start, F2=90), "adiabatic", {"F2": 90}),
            (lambda: process.steam(start, d2=14), "steam", {"d2": 14}),
            (lambda: process.coil(start, 10, 0.1), "coil", {"tAdp": 10, "bypass": 0.1}),
            (lambda: process.ray(start, 8000, 20), "ray", {"epsilon": 8000, "t2": 20}),
            (lambda: process.cooler(start, 40, 0.75, flow=8000), "cooler",
             {"Q": 40, "shr": 0.75}),
            (lambda: process.heat(start, Q=-5, pressure=745, pressure_unit="mmHg"),
             "heatingPower", {"Q": -5}),
        ]
        for run, kind, fields in cases:
            with self.subTest(kind, **fields):
                end = run()
                chain = process.Chain(
                    pressure=745 if kind == "heatingPower" else None,
                    pressure_unit="mmHg" if kind == "heatingPower" else "Pa",
                    flow=8000 if kind == "cooler" else 10000)
                chain.given("A", start)
                chain.add("B", kind, "A", **fields)
                table = chain.calculate()
                self.assertState(end, table["states"][1])
                self.assertEqual(end["pair"], table["processes"][0]["pair"])
        # The coil's end carries its ADP point.
        self.assertEqual(process.coil(start, 10, 0.1)["process"]["adp"]["t"], 10)

    def test_a_returned_state_starts_the_next_process_at_its_own_pair(self):
        heated = process.heat({"d": 7.2702, "I": 38.5372}, t2=35)
        self.assertEqual(heated["pair"], {"inputType": 4, "first": 35, "second": 7.2702})
        self.assertEqual(process.heat(heated, t2=35)["t"], 35)


class DefaultModel(unittest.TestCase):
    def test_the_process_api_calculates_in_the_librarys_default_model(self):
        names = {idcalc._idcalc.MODEL_ASHRAE: "ashrae", idcalc._idcalc.MODEL_TABLES: "tables"}
        default = names[idcalc._idcalc.MODEL_DEFAULT]
        for f in (idcalc.calculate, process.Chain, process.mix, process.heat, process.steam,
                  process.adiabatic, process.coil, process.ray, process.cooler, process.recovery):
            with self.subTest(f.__name__):
                self.assertEqual(inspect.signature(f).parameters["model"].default, default)
        # -26 °C lies below the tables: the physical model calculates it, without being told.
        start = {"t": -26, "F": 80}
        self.assertEqual(process.heat(start, t2=20), process.heat(start, t2=20, model=default))
        with self.assertRaises(process.ChainError):
            process.heat(start, t2=20, model="tables")
        chain = process.Chain()
        chain.given("Н", start)
        self.assertIn('"model":"%s"' % default, chain.to_json())
        # A file that names no model is in the tables (the shipped chains' test reads them all).
        self.assertEqual(process.read_chain(os.path.join(EXAMPLES, "winter.idchain.json")).model,
                         "tables")


class Refusals(unittest.TestCase):
    def test_a_refused_process_raises_chain_error_with_the_programs_message(self):
        with self.assertRaises(process.ChainError) as caught:
            process.heat({"t": 30, "F": 40}, t2=12, model="tables")
        self.assertEqual(str(caught.exception), "Сухое охлаждение: t₂ = 12 °С ниже точки росы: "
                         "охлаждение с осушением (точка росы 14.001 °С)")
        self.assertIsInstance(caught.exception, ValueError)
        with self.assertRaises(process.ChainError) as caught:
            process.mix({"t": -40, "F": 50}, {"t": 20, "F": 50}, 1, 1, model="tables")
        self.assertEqual(str(caught.exception),
                         "начальное состояние: Температура вне диапазона I-d диаграммы")
        with self.assertRaises(process.ChainError):
            process.read_chain(os.devnull)
        with self.assertRaises(process.ChainError) as caught:
            process.Chain.from_json('{"format":"idcalc-chain","version":3}')
        self.assertIn("версия 3 не поддерживается", str(caught.exception))

    def test_arguments_are_checked_before_anything_runs(self):
        with self.assertRaises(ValueError):
            process.heat({"t": 20}, t2=30)  # one quantity
        with self.assertRaises(ValueError):
            process.heat({"t": 20, "F": 50, "d": 7}, t2=30)
        with self.assertRaises(TypeError):
            process.heat({"t": 20, "F": 50}, t2=30, Q=5)  # both forms
        with self.assertRaises(TypeError):
            process.heat({"t": "20", "F": 50}, t2=30)
        with self.assertRaises(ValueError):
            process.heat({"t": float("nan"), "F": 50}, t2=30)
        with self.assertRaises(ValueError):
            process.heat({"t": 20, "F": 50}, t2=30, pressure=1013.25)  # hPa taken for Pa
        with self.assertRaises(ValueError):
            process.heat({"t": 20, "F": 50}, t2=30, pressure=101325, altitude=100)
        with self.assertRaises(ValueError):
            process.Chain(model="physical")
        # A text or a number longer than the file takes was refused by where it stood in the
        # made-up file ("строка 1, столбец 200 (states[1].Q): ожидалось число").
        with self.assertRaises(TypeError):
            process.heat({"t": 20, "F": 50}, Q="5")
        with self.assertRaises(ValueError):
            process.heat({"t": 20, "F": 50}, Q=Decimal("1e-400"))
        with self.assertRaises(ValueError):
            process.cooler({"t": 20, "F": 50}, 10**400, 0.7)

    def test_a_separator_the_tools_refuse_is_refused(self):
        # "" wrote 0.9757 as 09757, "1" as 019757.
        chain = process.read_chain(os.path.join(EXAMPLES, SHIPPED[0]))
        for separator in ("", "1", ",,", "e", ";", "\n", "\u0301", "\u200b"):
            with self.subTest(separator):
                with self.assertRaises(ValueError):
                    chain.table_text(separator)
        with self.assertRaises(TypeError):
            chain.table_text(None)

    def test_a_number_the_file_refuses_is_named_as_it_was_given(self):
        for call, message in (
                (lambda: process.heat({"t": 20, "F": 50}, Q=1e308), "Q: число 1e+308 вне диапазона"),
                (lambda: process.heat({"t": 1e300, "F": 50}, t2=30),
                 "начальное состояние: t: число 1e+300 вне диапазона"),
                (lambda: process.recovery({"t": 20, "F": 50}, {"t": 20, "I": -1e30}, 1000, 0.5),
                 "второе состояние: I: число -1e+30 вне диапазона")):
            with self.assertRaises(process.ChainError) as caught:
                call()
            self.assertEqual(str(caught.exception), message)


class Zones(unittest.TestCase):
    def test_a_zone_shown_gives_what_idcalc_cli_zone_gives(self):
        path = os.path.join(EXAMPLES, "supply-unit.idchain.json")
        chain = process.read_chain(path)
        for zone in process.ZONES:
            with self.subTest(zone):
                self.assertEqual(chain.table_json(zone=zone),
                                 cli("--chain", path, "--json", "--zone", zone))
        table = chain.calculate(zone="gost-residential-cold")
        self.assertEqual([s["zone"] for s in table["states"]],
                         [None, "оптимальная", None, "допустимая", "оптимальная"])
        with self.assertRaises(ValueError):
            chain.calculate(zone="office")

    def test_the_chains_own_zones_are_kept_and_chosen_by_name(self):
        chain = process.Chain()
        chain.add_zone("Офис", t=(21, 23), F=(40, 55))
        chain.given("A", {"t": 22, "F": 45})
        text = chain.to_json()
        self.assertIn('"zones":[\n    {"name":"Офис","tMin":21,"tMax":23,"FMin":40,"FMax":55}\n  ]',
                      text)
        again = process.Chain.from_json(text)
        self.assertEqual(again.to_json(), text)
        self.assertEqual(again.calculate(zone="Офис")["states"][0]["zone"], "в зоне")
        chain.add_zone("Склад", t=(25, 20), F=(0, 90))
        with self.assertRaises(process.ChainError):
            chain.to_json()

    def test_in_zone_and_the_standards_numbers(self):
        cold = process.ZONES["gost-residential-cold"]
        self.assertEqual([(r["name"], r["tMin"], r["tMax"], r["FMin"], r["FMax"])
                          for r in cold["regions"]],
                         [("оптимальная", 20, 22, 30, 45), ("допустимая", 18, 24, 0, 60)])
        supply = process.steam(process.heat({"t": -15, "F": 80}, t2=21), F2=35)
        self.assertEqual(process.in_zone(supply, "gost-residential-cold"), "оптимальная")
        self.assertIsNone(process.in_zone({"t": 30, "F": 50}, "gost-residential-cold"))
        with self.assertRaises(ValueError):
            process.in_zone(supply, "Офис")


class FloatingPoint(unittest.TestCase):
    def test_the_callers_exception_flags_are_kept_and_none_added(self):
        # glibc raises FE_INEXACT in the x87 status word; fetestexcept reads it and SSE's.
        libm = ctypes.CDLL(ctypes.util.find_library("m"))
        inexact, every = 0x20, 0x3D
        with open(os.path.join(EXAMPLES, "supply-unit.idchain.json"), encoding="utf-8") as f:
            text = f.read()
        calls = [lambda: idcalc._idcalc.chain_table(text, ".", None),
                 lambda: idcalc._idcalc.chain_file_text(text),
                 lambda: idcalc._idcalc.pressure_from_altitude(np.array([1500.0]))]
        for n, call in enumerate(calls):
            with self.subTest(n):
                libm.feclearexcept(every)
                libm.feraiseexcept(inexact)
                call()
                self.assertEqual(libm.fetestexcept(every), inexact)
                libm.feclearexcept(every)
                call()
                self.assertEqual(libm.fetestexcept(every), 0)


class Altitude(unittest.TestCase):
    def test_equals_idcalc_cli_altitude_and_follows_numpy_shapes(self):
        for metres in (0, 1500, -430, 0.5, 11000):
            with self.subTest(metres):
                self.assertEqual(idcalc.pressure_from_altitude(metres),
                                 float(cli("--altitude", repr(metres))))
        heights = np.array([[0, 500], [1000, 20000]])
        p = idcalc.pressure_from_altitude(heights)
        self.assertEqual(p.shape, (2, 2))
        self.assertEqual(p[0, 0], 101325.0)
        self.assertTrue(np.isnan(p[1, 1]))
        self.assertIs(idcalc.pressure_from_altitude, process.pressure_from_altitude)
        with self.assertRaises(ValueError):
            idcalc.pressure_from_altitude(12000)
        with self.assertRaises(TypeError):
            idcalc.pressure_from_altitude("1500")


if __name__ == "__main__":
    unittest.main()
