#!/usr/bin/python3
"""Nanoseconds a case of both models, one thread: the batch, the C library's arrays, the module.

    scripts/model-speed.py [BUILD] [--cases N] [--runs R] [--cpu C] [--psychrolib DIR]
                           [--psychrolib-c DIR]

The states are those of the comparison with the reference psychrometric library: N (300,000)
states t -5...30 °C, F 10...95 % (two decimals), 90-105 kPa (whole pascals), seed 28.
- batch: BUILD/cli/idcalc-cli --model M --batch on the lines 3;t;F;P (plain output to
  /dev/null), pinned to CPU C, median of R runs, the start-up of an empty batch taken away;
- arrays: one idcalc_calculate_array call of BUILD/lib/libidcalc.so over all of them (ctypes),
  best of R;
- module: idcalc.calculate(3, t, F, p, model=M) of BUILD/python, best of R.
With --psychrolib DIR (a folder where `npm install psychrolib` was run; not part of idcalc) the
reference library's JavaScript port runs the same states with node: CalcPsychrometricsFromRelHum
over arrays (best of R after a warm-up) and as a batch (the lines read, the seven outputs printed).
With --psychrolib-c DIR (a folder holding the reference library's C build, psychrolib.c and
psychrolib.h; not part of idcalc) the same two loops in C, built with gcc -O3, CPU C.
"""

import argparse
import ctypes
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

import numpy as np

NODE_SCRIPT = r"""
const lib = require(process.argv[2]);
lib.SetUnitSystem(lib.SI);
const fs = require('fs');
const runs = Number(process.argv[4]);
const data = fs.readFileSync(process.argv[3], 'utf8').trim().split('\n');
const n = data.length;
const t = new Float64Array(n), f = new Float64Array(n), p = new Float64Array(n);
for (let i = 0; i < n; ++i) {
  const x = data[i].split(';');
  t[i] = Number(x[1]); f[i] = Number(x[2]) / 100; p[i] = Number(x[3]);
}
let sum = 0, best = Infinity;
for (let r = 0; r <= runs; ++r) {
  const start = process.hrtime.bigint();
  for (let i = 0; i < n; ++i) sum += lib.CalcPsychrometricsFromRelHum(t[i], f[i], p[i])[1];
  const ns = Number(process.hrtime.bigint() - start) / n;
  if (r > 0) best = Math.min(best, ns);
}
let batchBest = Infinity;
for (let r = 0; r <= runs; ++r) {
  const start = process.hrtime.bigint();
  const text = fs.readFileSync(process.argv[3], 'utf8');
  const out = [];
  for (const line of text.split('\n')) {
    if (!line) continue;
    const x = line.split(';');
    const v = lib.CalcPsychrometricsFromRelHum(Number(x[1]), Number(x[2]) / 100, Number(x[3]));
    out.push(v.map((y) => y.toFixed(4)).join(';'));
  }
  fs.writeFileSync('/dev/null', out.join('\n') + '\n');
  const ns = Number(process.hrtime.bigint() - start) / n;
  if (r > 0) batchBest = Math.min(batchBest, ns);
}
console.log(best.toFixed(1), batchBest.toFixed(1), sum > 0 ? 'ok' : 'no');
"""

C_HARNESS = r"""
#include <stdio.h>
#include <stdlib.h>
#include <string.h>
#include <time.h>
#include "psychrolib.h"

static double Now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return t.tv_sec * 1e9 + t.tv_nsec;
}

int main(int argc, char** argv) {
  SetUnitSystem(SI);
  const int runs = atoi(argv[2]);
  FILE* in = fopen(argv[1], "r");
  size_t n = 0, room = 1 << 16;
  double *t = malloc(room * sizeof *t), *f = malloc(room * sizeof *f), *p = malloc(room * sizeof *p);
  char line[256];
  while (fgets(line, sizeof line, in)) {
    if (n == room) {
      room *= 2;
      t = realloc(t, room * sizeof *t), f = realloc(f, room * sizeof *f), p = realloc(p, room * sizeof *p);
    }
    char* x = strchr(line, ';') + 1;
    t[n] = strtod(x, &x);
    f[n] = strtod(x + 1, &x) / 100;
    p[n] = strtod(x + 1, &x);
    ++n;
  }
  fclose(in);
  double w, wb, dp, pw, h, v, mu, sum = 0, best = 1e300, batchBest = 1e300;
  for (int r = 0; r <= runs; ++r) {
    const double start = Now();
    for (size_t i = 0; i < n; ++i) {
      CalcPsychrometricsFromRelHum(t[i], f[i], p[i], &w, &wb, &dp, &pw, &h, &v, &mu);
      sum += wb;
    }
    const double ns = (Now() - start) / n;
    if (r > 0 && ns < best) best = ns;
  }
  for (int r = 0; r <= runs; ++r) {
    const double start = Now();
    FILE* cases = fopen(argv[1], "r");
    FILE* sink = fopen("/dev/null", "w");
    while (fgets(line, sizeof line, cases)) {
      char* x = strchr(line, ';') + 1;
      const double ti = strtod(x, &x), fi = strtod(x + 1, &x) / 100, pi = strtod(x + 1, &x);
      CalcPsychrometricsFromRelHum(ti, fi, pi, &w, &wb, &dp, &pw, &h, &v, &mu);
      fprintf(sink, "%.4f;%.4f;%.4f;%.4f;%.4f;%.4f;%.4f\n", w, wb, dp, pw, h, v, mu);
    }
    fclose(cases);
    fclose(sink);
    const double ns = (Now() - start) / n;
    if (r > 0 && ns < batchBest) batchBest = ns;
  }
  printf("%.1f %.1f %s\n", best, batchBest, sum != 0 ? "ok" : "no");
  return 0;
}
"""


def reference_row(label, command, ashrae):
    """Runs a reference harness that prints its arrays and batch ns a case; prints its row."""
    got = subprocess.run(command, capture_output=True, text=True, check=True)
    arrays, batch, _ = got.stdout.split()
    print(f"{label:24} {float(batch):8.1f} {float(arrays):8.1f}")
    print(f"ratios, {label} / idcalc ashrae: batch {float(batch) / ashrae[1]:.1f} x, "
          f"arrays {float(arrays) / ashrae[2]:.1f} x")


class Result(ctypes.Structure):
    """lib/idcalc.h's idcalc_result."""
    _fields_ = [(name, ctypes.c_double) for name in (
        "t", "d", "I", "F", "wet_bulb", "dew_point", "vapour_pressure", "density",
        "specific_volume", "absolute_humidity")]
    _fields_ += [("fault", ctypes.c_int), ("flags", ctypes.c_uint), ("message", ctypes.c_char_p)]


def states(n):
    rng = np.random.default_rng(28)
    t = np.round(rng.uniform(-5, 30, n), 2)
    f = np.round(rng.uniform(10, 95, n), 2)
    p = np.round(rng.uniform(90000, 105000, n))
    return t, f, p


def batch_ns(cli, model, path, empty, runs, cpu):
    def run(source):
        with open(source, "rb") as cases, open(os.devnull, "wb") as sink:
            start = time.perf_counter()
            subprocess.run(["taskset", "-c", str(cpu), cli, "--model", model, "--batch",
                            "--decimal-separator", "."], stdin=cases, stdout=sink, stderr=sink)
            return time.perf_counter() - start
    start_up = statistics.median(run(empty) for _ in range(runs))
    return statistics.median(run(path) for _ in range(runs)) - start_up


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(root, "build"))
    ap.add_argument("--cases", type=int, default=300000)
    ap.add_argument("--runs", type=int, default=5)
    ap.add_argument("--cpu", type=int, default=0)
    ap.add_argument("--psychrolib", help="a folder with node_modules/psychrolib")
    ap.add_argument("--psychrolib-c", help="a folder with the C build's psychrolib.c and .h")
    a = ap.parse_args()
    cli = os.path.join(a.build, "cli", "idcalc-cli")
    library = os.path.join(a.build, "lib", "libidcalc.so")
    for path in (cli, library):
        if not os.path.exists(path):
            sys.exit(f"no {path}: build first (make build)")
    n = a.cases
    t, f, p = states(n)
    os.sched_setaffinity(0, {a.cpu})

    with tempfile.TemporaryDirectory() as work:
        lines = os.path.join(work, "cases.txt")
        with open(lines, "w") as out:
            for i in range(n):
                out.write(f"3;{t[i]:.2f};{f[i]:.2f};{p[i]:.0f}\n")
        empty = os.path.join(work, "empty.txt")
        open(empty, "w").close()

        lib = ctypes.CDLL(library)
        lib.idcalc_calculate_array.restype = ctypes.c_size_t
        doubles = ctypes.POINTER(ctypes.c_double)
        lib.idcalc_calculate_array.argtypes = [
            ctypes.c_int, ctypes.c_uint, ctypes.c_size_t, ctypes.POINTER(ctypes.c_int),
            ctypes.c_ssize_t, doubles, ctypes.c_ssize_t, doubles, ctypes.c_ssize_t, doubles,
            ctypes.c_ssize_t, ctypes.POINTER(Result)]
        types = np.full(n, 3, dtype=np.int32)
        results = (Result * n)()
        sys.path.insert(0, os.path.join(a.build, "python"))
        import idcalc  # noqa: E402  (the module of this build)

        rows = []
        for model, number in (("tables", 0), ("ashrae", 1)):
            batch = batch_ns(cli, model, lines, empty, a.runs, a.cpu) / n * 1e9
            arrays = module = float("inf")
            for _ in range(a.runs):
                start = time.perf_counter()
                lib.idcalc_calculate_array(
                    number, 0, n, types.ctypes.data_as(ctypes.POINTER(ctypes.c_int)), 1,
                    t.ctypes.data_as(doubles), 1, f.ctypes.data_as(doubles), 1,
                    p.ctypes.data_as(doubles), 1, results)
                arrays = min(arrays, (time.perf_counter() - start) / n * 1e9)
                start = time.perf_counter()
                idcalc.calculate(3, t, f, p, model=model)
                module = min(module, (time.perf_counter() - start) / n * 1e9)
            failed = sum(r.fault != 0 for r in results)
            rows.append((f"idcalc, {model}", batch, arrays, module, failed))

        print(f"{n} states t -5...30 °C, F 10...95 %, 90-105 kPa, CPU {a.cpu}, one thread; ns a case")
        print(f"{'':24} {'batch':>8} {'arrays':>8} {'module':>8}  refused")
        for name, batch, arrays, module, failed in rows:
            print(f"{name:24} {batch:8.1f} {arrays:8.1f} {module:8.1f}  {failed}"
                  f"  ({1e3 / module:.2f} M states/s in the module)")
        if a.psychrolib:
            node = shutil.which("node")
            if node is None:
                sys.exit("--psychrolib needs node")
            script = os.path.join(work, "psychrolib.js")
            with open(script, "w") as out:
                out.write(NODE_SCRIPT)
            package = os.path.join(os.path.abspath(a.psychrolib), "node_modules", "psychrolib")
            reference_row("PsychroLib (JavaScript)",
                          ["taskset", "-c", str(a.cpu), node, script, package, lines, str(a.runs)],
                          rows[1])
        if a.psychrolib_c:
            folder = os.path.abspath(a.psychrolib_c)
            harness = os.path.join(work, "psychrolib-c.c")
            with open(harness, "w") as out:
                out.write(C_HARNESS)
            program = os.path.join(work, "psychrolib-c")
            subprocess.run(["gcc", "-O3", "-w", "-I", folder, harness,
                            os.path.join(folder, "psychrolib.c"), "-lm", "-o", program], check=True)
            reference_row("PsychroLib (C, gcc -O3)",
                          ["taskset", "-c", str(a.cpu), program, lines, str(a.runs)], rows[1])


if __name__ == "__main__":
    main()
