#!/usr/bin/env python3
"""Measures idcalc-cli --batch on generated case files: cases per second and peak memory.

Usage: scripts/batch-throughput.py [--cli PATH] [--cases N] [--runs R] [--cpu C] [--jobs J]
                                   [--dir DIR]

For each input (valid: ordinary cases only; failing: 15 % of the cases fail; mixed: the
real-world mix of scripts/gen-cases.py with failing and malformed lines) and each output (plain,
JSON) the tool runs R times, reading a file of N cases and writing to /dev/null; the table gives
the median wall time in cases per second and the largest peak resident set of idcalc-cli itself,
as /usr/bin/time -f %M reports it. With --jobs 1 (the default) the tool runs on CPU C alone
(taskset); with more jobs, or 0 for every core, on every core the script may use. Peak memory is
also taken at N/10 cases: equal figures show that memory stays flat in the number of cases. The
case files are written once into DIR (default: build-bench/cases).
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent
INPUTS = {"valid": ["--valid"], "failing": ["--failing", "15"], "mixed": []}


def case_file(directory, mix, count):
    path = directory / f"{mix}-{count}.txt"
    if not path.exists():
        directory.mkdir(parents=True, exist_ok=True)
        args = [sys.executable, str(ROOT / "scripts" / "gen-cases.py")] + INPUTS[mix]
        with open(path.with_suffix(".tmp"), "wb") as out:
            subprocess.run(args + [str(count)], stdout=out, check=True)
        path.with_suffix(".tmp").rename(path)
    return path


def run_once(options, path, json):
    """Wall seconds and peak resident set in MiB of one batch run."""
    args = [options.cli, "--batch", "--decimal-separator", ".", "--jobs", str(options.jobs)]
    args += ["--json"] if json else []
    if options.jobs == 1:
        args = ["taskset", "-c", str(options.cpu)] + args
    report = pathlib.Path(options.dir) / "time.txt"
    args = ["/usr/bin/time", "-o", str(report), "-f", "%M"] + args
    with open(path, "rb") as cases, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        done = subprocess.run(args, stdin=cases, stdout=sink, stderr=sink)
        seconds = time.perf_counter() - start
    # Exit status 1 only says that some case failed, which the failing files are made to do.
    if done.returncode not in (0, 1):
        raise SystemExit(f"{options.cli} failed on {path}")
    peak_kib = int(report.read_text().split()[-1])
    return seconds, peak_kib / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=str(ROOT / "build-bench" / "cli" / "idcalc-cli"))
    parser.add_argument("--cases", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpu", type=int, default=max(os.sched_getaffinity(0)))
    parser.add_argument("--jobs", type=int, default=1)
    parser.add_argument("--inputs", default="valid,failing,mixed")
    parser.add_argument("--dir", default=str(ROOT / "build-bench" / "cases"))
    options = parser.parse_args()
    directory = pathlib.Path(options.dir)

    where = f"CPU {options.cpu}" if options.jobs == 1 else f"--jobs {options.jobs}"
    print(f"| input ({options.cases} cases, {where}) | output | cases/s (median of "
          f"{options.runs}) | peak RSS | peak RSS at {options.cases // 10} cases |")
    print("|---|---|---|---|---|")
    for mix in options.inputs.split(","):
        big = case_file(directory, mix, options.cases)
        small = case_file(directory, mix, options.cases // 10)
        for json in (False, True):
            runs = [run_once(options, big, json) for _ in range(options.runs)]
            rate = options.cases / statistics.median(seconds for seconds, _ in runs)
            peak = max(rss for _, rss in runs)
            small_peak = run_once(options, small, json)[1]
            print(f"| {mix} | {'JSON' if json else 'plain'} | {rate / 1e6:.2f} M "
                  f"| {peak:.1f} MiB | {small_peak:.1f} MiB |")


if __name__ == "__main__":
    main()
