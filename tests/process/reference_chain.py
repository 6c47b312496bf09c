#!/usr/bin/env python3
"""Check idcalc-cli --chain --json against the reference model, process by process.

    python3 reference_chain.py CLI_PATH [--chains N] [--seed S]

Generates N small chains (one or two given states and one process, at several pressures),
writes each as a chain file, runs `CLI --chain FILE --json`, and checks every state and figure
against the independent model (tests/reference/model.py) and the processes' definitions:

- a given state is the model's calculation of its pair;
- each end state's pair is the one its process defines, derived here in the model's emulated
  extended arithmetic (mixing, coil, ray) or fixed by the definition (heating, humidification
  to a value), and the end state is the model's calculation of that pair;
- the answers of the bisections hold at both neighbours: adiabatic humidification to F2 ends at
  a t whose F reaches F2 while t + 1 falls short, steam humidification at a d whose F reaches F2
  while d - 1 falls short;
- the coil's ADP point is the model's state nearest F = 100 % on its isotherm (factor <= 1);
- heating by power ends at the t whose heat for the flow is nearest the given Q (of it and both
  neighbours); steam by flow, the cooler and heat recovery at the pairs their relations give in
  emulated extended arithmetic, and a recovery's exhaust outlet at its balance, or, past
  saturation, at the highest t of the balance's enthalpy whose F reaches 100 %, with the water
  condensed;
- Q, the water and the differences from the states' raw values.

Chains the tool refuses are counted; their message must name a process or a state. Exit
status 1 on any mismatch, or when fewer than half of the chains calculate.
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile
from fractions import Fraction

sys.path.insert(0, os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "reference"))

import model  # noqa: E402
from model import C_0_0018, C_1_005, R, add, div, mul, sub  # noqa: E402

SATURATED = 1000000  # F = 100 %


def raw(text):
    return int(Fraction(text) * 10000)


def text(r):
    return "null" if r is None else model.Fixed4ToText(r)


def calc(input_type, first, second, bar):
    """The model's state for a pair of raws, or None when the calculator refuses it."""
    s = model.run_mode(bar, input_type, first, second)
    if s is None:
        return None
    # A wet bulb or dew point the tables do not mean (below 0 °C or above t), and dry air's dew
    # point, are null in the tool's JSON (model.means).
    return {"t": s.airTemp, "d": s.moisture, "I": s.enthalpy, "F": s.humidity,
            "wetBulb": s.wetBulb if model.means(s, s.wetBulb) else None,
            "dewPoint": s.dewPoint if s.moisture != 0 and model.means(s, s.dewPoint) else None,
            "satPressure": s.satPressure, "k": s.pressureFactor}


class Mismatch(Exception):
    pass


def expect(what, got, want):
    if got != want:
        raise Mismatch("%s: tool %s, model %s" % (what, got, want))


def reading_of(obj):
    return {k: None if obj[k] is None else raw(str(obj[k]))
            for k in ("t", "d", "I", "F", "wetBulb", "dewPoint", "satPressure")}


def check_state(name, got, want):
    if want is None:
        raise Mismatch("%s: the model refuses the pair" % name)
    for k in ("t", "d", "I", "F", "wetBulb", "dewPoint", "satPressure"):
        expect("%s.%s" % (name, k), text(got[k]), text(want[k]))


def F_at(input_type, first, second, bar):
    r = calc(input_type, first, second, bar)
    return None if r is None else r["F"]


def check_chain(chain, out):
    bar = raw(str(chain["barInput"]))
    flow = raw(str(chain["flow"]))
    states = {}
    processes = {p["state"]: p for p in out["processes"]}
    for entry, got in zip(chain["states"], out["states"]):
        name = entry["name"]
        r = reading_of(got)
        if "inputType" in entry:
            check_state(name, r, calc(entry["inputType"], raw(str(entry["first"])),
                                      raw(str(entry["second"])), bar))
            states[name] = r
            continue
        kind = entry["process"]
        a = states[entry["from"]]
        p = processes[name]
        pair = (p["pair"]["inputType"], raw(str(p["pair"]["first"])),
                raw(str(p["pair"]["second"])))
        if kind == "heating":
            want = (4, raw(str(entry["t2"])), a["d"])
        elif kind == "adiabatic" and "t2" in entry:
            want = (2, raw(str(entry["t2"])), a["I"])
        elif kind == "adiabatic":
            F2, t = raw(str(entry["F2"])), pair[1]
            expect("adiabatic t <= t1", t <= a["t"], True)
            expect("F at the answer reaches F2", F_at(2, t, a["I"], bar) >= F2, True)
            if t < a["t"]:
                above = F_at(2, t + 1, a["I"], bar)
                expect("F one unit above falls short", above is None or above < F2, True)
            want = (2, t, a["I"])
        elif kind == "steam" and "d2" in entry:
            want = (4, a["t"], raw(str(entry["d2"])))
        elif kind == "steam":
            F2, d = raw(str(entry["F2"])), pair[2]
            expect("steam d >= d1", d >= a["d"], True)
            expect("F at the answer reaches F2", F_at(4, a["t"], d, bar) >= F2, True)
            if d > a["d"]:
                expect("F one unit below falls short", F_at(4, a["t"], d - 1, bar) < F2, True)
            want = (4, a["t"], d)
        elif kind == "coil":
            adp = reading_of(p["adp"])
            t_adp, bf = raw(str(entry["tAdp"])), raw(str(entry["bypass"]))
            check_state(name + ".adp", adp, calc(4, t_adp, adp["d"], bar))
            if calc(4, 0, 0, bar)["k"] <= 10000:
                F = lambda d: F_at(4, t_adp, d, bar)  # noqa: E731
                at, below, above = F(adp["d"]), F(adp["d"] - 1), F(adp["d"] + 1)
                if at <= SATURATED:
                    ok = above > SATURATED and above - SATURATED >= SATURATED - at
                else:
                    ok = below <= SATURATED and at - SATURATED < SATURATED - below
                expect("ADP nearest F = 100 %", ok, True)
            d2 = R(add(adp["d"], div(mul(bf, sub(a["d"], adp["d"])), 10000)))
            I2 = R(add(adp["I"], div(mul(bf, sub(a["I"], adp["I"])), 10000)))
            want = (1, d2, I2)
        elif kind == "mixing":
            b = states[entry["with"]]
            g1, g2 = raw(str(entry["flowFrom"])), raw(str(entry["flowWith"]))
            total = add(g1, g2)
            want = (1, R(div(add(mul(g1, a["d"]), mul(g2, b["d"])), total)),
                    R(div(add(mul(g1, a["I"]), mul(g2, b["I"])), total)))
        elif kind == "heatingPower":
            target = raw(str(entry["Q"])) * 1000

            def heat(t):
                s = calc(4, t, a["d"], bar)
                return None if s is None else R(div(mul(flow, s["I"] - a["I"]), 36000))

            t = pair[1]
            q = heat(t)
            for n in (t - 1, t + 1):
                other = heat(n)
                if other is not None:
                    nearer = abs(q - target) < abs(other - target) or (
                        abs(q - target) == abs(other - target) and t > n)
                    expect("Q of t nearer than of %d" % (n - t), nearer, True)
            want = (4, t, a["d"])
        elif kind == "steamFlow":
            w = raw(str(entry["W"]))
            want = (4, a["t"], R(add(a["d"], div(mul(w, 10000000), flow))))
        elif kind == "cooler":
            q, shr = raw(str(entry["Q"])), raw(str(entry["shr"]))
            dI = sub(0, div(mul(q, 36000000), flow))
            sensible = div(mul(dI, shr), 10000)
            t2 = R(add(a["t"], div(mul(sensible, 10000),
                                   add(mul(C_1_005, 10000), mul(C_0_0018, a["d"])))))
            d2 = R(add(a["d"], div(mul(sub(dI, sensible), 10000),
                                   add(mul(C_0_0018, t2), 25000))))
            want = (4, t2, d2)
        elif kind == "recovery":
            e = states[entry["exhaust"]]
            ge_ = raw(str(entry["flowExhaust"]))
            eta_t, eta_d = raw(str(entry["etaT"])), raw(str(entry["etaD"]))
            want = (4, R(add(a["t"], div(mul(eta_t, sub(e["t"], a["t"])), 10000))),
                    R(add(a["d"], div(mul(eta_d, sub(e["d"], a["d"])), 10000))))
            x = p["exhaust"]
            out = reading_of(x)
            IE2 = R(sub(e["I"], div(mul(flow, sub(r["I"], a["I"])), ge_)))
            dE2 = R(sub(e["d"], div(mul(flow, sub(r["d"], a["d"])), ge_)))
            balance = calc(1, dE2, IE2, bar)
            if balance is not None and balance["F"] <= SATURATED and (
                    F_at(1, dE2, IE2, bar) or 0) <= SATURATED:
                expect(name + " exhaust pair", (x["pair"]["inputType"], raw(str(x["pair"]["first"])),
                                                raw(str(x["pair"]["second"]))), (1, dE2, IE2))
                expect(name + " condensate", raw(str(x["condensate"])), 0)
            else:
                t = raw(str(x["pair"]["first"]))
                expect(name + " exhaust pair", (x["pair"]["inputType"],
                                                raw(str(x["pair"]["second"]))), (2, IE2))
                expect("the outlet's F reaches 100 %", F_at(2, t, IE2, bar) >= SATURATED, True)
                above = F_at(2, t + 1, IE2, bar)
                expect("one unit warmer falls short", above is None or above < SATURATED, True)
                expect(name + " condensate", raw(str(x["condensate"])),
                       R(div(mul(ge_, dE2 - out["d"]), 10000000)))
                expect(name + " frost", x["frost"], out["t"] < 0)
            check_state(name + ".exhaust", out, calc(x["pair"]["inputType"],
                                                     raw(str(x["pair"]["first"])),
                                                     raw(str(x["pair"]["second"])), bar))
        elif kind == "ray":
            eps, t2 = raw(str(entry["epsilon"])), raw(str(entry["t2"]))
            across = sub(add(mul(C_0_0018, t2), 25000), div(eps, 1000))
            d2 = R(mul(div(sub(sub(a["I"], div(mul(eps, a["d"]), 10000000)), mul(C_1_005, t2)),
                           across), 10000))
            want = (4, t2, d2)
        else:
            raise Mismatch("unknown process " + kind)
        expect(name + " pair", pair, want)
        check_state(name, r, calc(*pair, bar))
        for key, k in (("dt", "t"), ("dd", "d"), ("dI", "I")):
            expect(name + "." + key, raw(str(p[key])), r[k] - a[k])
        if kind == "mixing":
            expect(name + " heat and water", (p["heatW"], p["water"]), (None, None))
        else:
            expect(name + ".heat", raw(str(p["heatW"])), R(div(mul(flow, r["I"] - a["I"]), 36000)))
            expect(name + ".water", raw(str(p["water"])),
                   R(div(mul(flow, r["d"] - a["d"]), 10000000)))
        fog = r["F"] > SATURATED or (F_at(1, r["d"], r["I"], bar) or 0) > SATURATED
        expect(name + ".beyondSaturation", got["beyondSaturation"], fog)
        states[name] = r


def decimal(rng, low, high, places=2):
    scale = 10 ** places
    v = Fraction(rng.randint(int(low * scale), int(high * scale)), scale)
    return json.loads(model.Fixed4ToText(int(v * 10000)))


def random_chain(rng):
    bar = rng.choice([101325, 99000, 745, 90000, 103000])
    t1 = decimal(rng, -10, 32)
    by_humidity = rng.random() < 0.5
    start = {"name": "A", "inputType": 3 if by_humidity else 4, "first": t1,
             "second": decimal(rng, 10, 80) if by_humidity else decimal(rng, 0.5, 10)}
    states = [start]
    kind = rng.choice(["heating", "adiabatic", "steam", "coil", "mixing", "ray", "heatingPower",
                       "steamFlow", "cooler", "recovery"])
    p = {"name": "B", "process": kind, "from": "A"}
    if kind == "heating":
        p["t2"] = decimal(rng, -10, 44)
    elif kind == "adiabatic":
        if rng.random() < 0.5:
            p["t2"] = decimal(rng, t1 - 8, t1)
        else:
            p["F2"] = decimal(rng, 10, 100)
    elif kind == "steam":
        if rng.random() < 0.5:
            p["d2"] = decimal(rng, 0.5, 16)
        else:
            p["F2"] = decimal(rng, 10, 100)
    elif kind == "coil":
        p["tAdp"] = decimal(rng, t1 - 20, t1 - 3)
        p["bypass"] = decimal(rng, 0, 0.5)
    elif kind == "mixing":
        states.append({"name": "C", "inputType": 3, "first": decimal(rng, -15, 35),
                       "second": decimal(rng, 10, 95)})
        p.update(name="M", **{"with": "C"}, flowFrom=decimal(rng, 0, 10000, 0),
                 flowWith=decimal(rng, 1, 10000, 0))
    elif kind == "heatingPower":
        p["Q"] = decimal(rng, -60, 150, 3)
    elif kind == "steamFlow":
        p["W"] = decimal(rng, 0, 80, 3)
    elif kind == "cooler":
        p["Q"] = decimal(rng, 1, 80, 3)
        p["shr"] = decimal(rng, 0.3, 1, 3)
    elif kind == "recovery":
        states.append({"name": "E", "inputType": 3, "first": decimal(rng, 15, 26),
                       "second": decimal(rng, 20, 60)})
        p.update(exhaust="E", flowExhaust=decimal(rng, 3000, 15000, 0),
                 etaT=decimal(rng, 0, 0.85, 3), etaD=rng.choice([0, decimal(rng, 0, 0.8, 3)]))
    else:
        p["epsilon"] = decimal(rng, -20000, 40000, 0)
        p["t2"] = decimal(rng, -5, 40)
    states.append(p)
    # The processes by power need a flow to give it to.
    least = 1000 if kind in ("heatingPower", "steamFlow", "cooler", "recovery") else 0
    return {"format": "idcalc-chain", "version": 1, "barInput": bar,
            "flow": decimal(rng, least, 50000, 1), "states": states}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("cli")
    ap.add_argument("--chains", type=int, default=600)
    ap.add_argument("--seed", type=int, default=1)
    args = ap.parse_args()
    rng = random.Random(args.seed)
    passed = failed = refused = 0
    kinds = {}
    with tempfile.TemporaryDirectory() as tmp:
        path = os.path.join(tmp, "chain.json")
        for i in range(args.chains):
            chain = random_chain(rng)
            with open(path, "w", encoding="utf-8") as f:
                json.dump(chain, f, ensure_ascii=False)
            run = subprocess.run([args.cli, "--chain", path, "--json"], capture_output=True)
            kind = chain["states"][-1]["process"]
            if run.returncode == 1:
                refused += 1
                message = json.loads(run.stdout)["error"]
                if "Состояние «" not in message:
                    failed += 1
                    print("chain %d: refusal names no state: %s" % (i, message))
                continue
            try:
                check_chain(chain, json.loads(run.stdout))
                passed += 1
                kinds[kind] = kinds.get(kind, 0) + 1
            except Mismatch as e:
                failed += 1
                print("chain %d (%s): %s\n  %s" % (i, kind, e, json.dumps(chain,
                                                                          ensure_ascii=False)))
    print("%d passed, %d failed, %d refused; calculated by process: %s"
          % (passed, failed, refused, ", ".join("%s %d" % kv for kv in sorted(kinds.items()))))
    if failed or passed < args.chains // 2 or len(kinds) < 10 or min(kinds.values()) < 20:
        sys.exit(1)


if __name__ == "__main__":
    main()
