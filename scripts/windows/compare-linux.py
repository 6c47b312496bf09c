#!/usr/bin/env python3
"""Checks that the Windows idcalc-cli gives, byte for byte, what the Linux build gives.

    scripts/windows/compare-linux.py LINUX_CLI WINDOWS_CLI [--runner WINE] [--cases N]

Compares standard output, standard error and the exit status of both tools on:
- every golden batch input of tests/cli/golden, plain and --json, each decimal separator;
- N generated batch cases of each model (scripts/gen-cases.py: mixed cases for the table model,
  physical-model cases for the other), plain, --json and with --jobs 4;
- at least N states of each model in generated chain files (some 850 a file: given states of all
  five pairs and every process kind, those the Linux build refuses left out so that every chain
  calculates), --chain plain and --chain --json.
WINDOWS_CLI runs through RUNNER (wine, or the build's wine-run) when one is given. Prints one line
per check and "N passed, N failed"; exit status 1 on any difference.
"""

import argparse
import json
import os
import random
import re
import subprocess
import sys
import tempfile

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
STATES_PER_FILE = 1000


def run(command, stdin_path=None):
    with open(stdin_path, "rb") if stdin_path else open(os.devnull, "rb") as stdin:
        p = subprocess.run(command, stdin=stdin, capture_output=True)
    return p.returncode, p.stdout, p.stderr


def run_windows(command, stdin_path=None):
    """run() of a Windows program under wine, made again once when it ended with a failing status
    and wrote nothing at all: idcalc-cli says why whenever it fails, so a silent failure is wine's
    own, its start of the program (seen once in some hundred thousand runs under load)."""
    got = run(command, stdin_path)
    if got[0] != 0 and not got[1] and not got[2]:
        got = run(command, stdin_path)
    return got


def decimal(rng, low, high, places=None):
    if places is None:
        places = rng.randint(0, 4)
    return round(rng.uniform(low, high), places)


def given(rng, name):
    kind = rng.randint(1, 5)
    t = decimal(rng, -30, 45)
    first, second = {
        1: (decimal(rng, 0.5, 25), decimal(rng, -20, 90)),
        2: (t, decimal(rng, -20, 90)),
        3: (t, decimal(rng, 5, 100)),
        4: (t, decimal(rng, 0.2, 25)),
        5: (t, decimal(rng, t - 15, t)),
    }[kind]
    return {"name": name, "inputType": kind, "first": first, "second": second}


def process(rng, name, source, other):
    kind = rng.choice(["heating", "adiabatic", "steam", "coil", "mixing", "ray"])
    p = {"name": name, "process": kind, "from": source}
    if kind == "heating":
        p["t2"] = decimal(rng, -10, 44)
    elif kind == "adiabatic":
        p["t2" if rng.random() < 0.5 else "F2"] = decimal(rng, 5, 100)
    elif kind == "steam":
        if rng.random() < 0.5:
            p["d2"] = decimal(rng, 0.5, 16)
        else:
            p["F2"] = decimal(rng, 10, 100)
    elif kind == "coil":
        p["tAdp"] = decimal(rng, -5, 15)
        p["bypass"] = decimal(rng, 0, 0.5)
    elif kind == "mixing":
        p.update(**{"with": other}, flowFrom=decimal(rng, 0, 10000, 0),
                 flowWith=decimal(rng, 1, 10000, 0))
    else:
        p["epsilon"] = decimal(rng, -20000, 40000, 0)
        p["t2"] = decimal(rng, -5, 40)
    return p


CHUNK = 50  # states that refer only to each other, refused states found a chunk at a time


def calculating(chain, linux, path):
    """Leaves out of the chain each state the Linux build refuses (its message names states[i])
    and the states that refer to it, until the chain calculates; False when it cannot."""
    while True:
        with open(path, "w", encoding="utf-8") as f:
            json.dump(chain, f, ensure_ascii=False)
        status, _, err = run([linux, "--chain", path])
        found = re.search(rb"states\[(\d+)\]", err)
        if status == 0 or not found:
            return status == 0
        gone = {chain["states"][int(found.group(1))]["name"]}
        kept = []
        for state in chain["states"]:
            if state["name"] in gone or state.get("from") in gone or state.get("with") in gone:
                gone.add(state["name"])
            else:
                kept.append(state)
        chain["states"] = kept


def chain_file(rng, model, linux, path):
    """A chain of about STATES_PER_FILE states that the Linux build calculates: given states drawn
    and kept where its batch calculates them at the chain's pressure, processes from them, and
    the processes it refuses left out, CHUNK states at a time."""
    bar = rng.choice([101325, 99000, 745, 90000, 103000])
    drawn = [given(rng, "") for _ in range(2 * STATES_PER_FILE)]
    lines = "".join("%d;%r;%r;%d\n" % (g["inputType"], g["first"], g["second"], bar) for g in drawn)
    out = subprocess.run([linux, "--batch", "--json", "--model", model, "--decimal-separator", "."],
                         input=lines.encode(), capture_output=True).stdout.decode().splitlines()
    calculated = [g for g, line in zip(drawn, out) if '"error"' not in line]
    chain = {"format": "idcalc-chain", "version": 1, "model": model, "barInput": bar,
             "flow": decimal(rng, 0, 50000, 1), "states": []}
    whole = []
    for first in range(0, STATES_PER_FILE, CHUNK):
        states, givens = [], []
        for i in range(first, first + CHUNK):
            name = "S%d" % i
            if len(givens) >= 2 and rng.random() < 0.3:
                states.append(process(rng, name, *rng.sample(givens, 2)))
            elif calculated:
                states.append(dict(calculated.pop(), name=name))
                givens.append(name)
        chain["states"] = states
        if calculating(chain, linux, path):
            whole += chain["states"]
    chain["states"] = whole
    return calculating(chain, linux, path)


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("linux")
    ap.add_argument("windows")
    ap.add_argument("--runner", default="")
    ap.add_argument("--cases", type=int, default=100000)
    args = ap.parse_args()
    windows = ([args.runner] if args.runner else []) + [args.windows]
    # A first run with no output to hold: wine starts its services with it, which would keep the
    # pipes of a captured run open.
    subprocess.run(windows + ["--version"], stdin=subprocess.DEVNULL, stdout=subprocess.DEVNULL,
                   stderr=subprocess.DEVNULL)
    passed = failed = 0

    def check(label, extra, stdin_path=None):
        nonlocal passed, failed
        a = run([args.linux] + extra, stdin_path)
        b = run_windows(windows + extra, stdin_path)
        if a == b:
            passed += 1
            print("same: %s (%d bytes)" % (label, len(a[1]) + len(a[2])))
        else:
            failed += 1
            what = [n for n, x, y in zip(("status", "stdout", "stderr"), a, b) if x != y]
            print("DIFFERENT: %s: %s" % (label, ", ".join(what)))

    with tempfile.TemporaryDirectory() as work:
        golden = os.path.join(ROOT, "tests", "cli", "golden")
        for name in sorted(os.listdir(golden)):
            if not name.endswith(".in"):
                continue
            for extra in ([], ["--json"]):
                for sep in (".", ","):
                    check("golden %s %s %s" % (name, " ".join(extra), sep),
                          ["--batch", "--decimal-separator", sep] + extra,
                          os.path.join(golden, name))

        gen = os.path.join(ROOT, "scripts", "gen-cases.py")
        for model, gen_args in (("tables", []), ("ashrae", ["--ashrae-type3"])):
            cases = os.path.join(work, model + ".txt")
            with open(cases, "wb") as f:
                subprocess.run([sys.executable, gen] + gen_args + [str(args.cases), "7"],
                               stdout=f, check=True)
            for extra in ([], ["--json"], ["--jobs", "4"]):
                check("%d %s cases --batch %s" % (args.cases, model, " ".join(extra)),
                      ["--batch", "--model", model, "--decimal-separator", "."] + extra, cases)

        rng = random.Random(11)
        for model in ("tables", "ashrae"):
            same, states, files = True, 0, 0
            while states < args.cases:
                files += 1
                path = os.path.join(work, "chain-%s-%d.idchain.json" % (model, files))
                if not chain_file(rng, model, args.linux, path):
                    same = False
                    print("DIFFERENT: no calculating chain made for %s" % path)
                    continue
                with open(path, encoding="utf-8") as f:
                    states += len(json.load(f)["states"])
                for extra in ([], ["--json"]):
                    a = run([args.linux, "--chain", path] + extra)
                    b = run_windows(windows + ["--chain", path] + extra)
                    if a != b:
                        same = False
                        what = ["%s (%d and %d bytes)" % (n, len(x) if isinstance(x, bytes) else x,
                                                          len(y) if isinstance(y, bytes) else y)
                                for n, x, y in zip(("status", "stdout", "stderr"), a, b) if x != y]
                        print("DIFFERENT: chain %s %s: %s" % (path, " ".join(extra), ", ".join(what)))
            label = "%d %s states in %d chain files, --chain and --chain --json" % (
                states, model, files)
            if same:
                passed += 1
                print("same: " + label)
            else:
                failed += 1
                print("DIFFERENT: " + label)

    print("%d passed, %d failed" % (passed, failed))
    return 1 if failed else 0


if __name__ == "__main__":
    sys.exit(main())
