#!/usr/bin/env python3
"""Measures idcalc-cli --batch on generated case files: cases per second and peak memory.

Usage: scripts/batch-throughput.py [--cli PATH] [--cases N] [--runs R] [--cpu C] [--dir DIR]

For each mix (mixed: the real-world mix with failing cases; valid: ordinary cases only) and each
output (plain, JSON) the tool runs R times on one CPU, reading a file of N cases and writing to
/dev/null; the table gives the median wall time in cases per second and the largest peak
resident set. Peak memory is also taken at N/10 cases: equal figures show that memory stays flat
in the number of cases. The case files are written once into DIR (default: build-bench/cases).
"""

import argparse
import os
import pathlib
import statistics
import subprocess
import sys
import time

ROOT = pathlib.Path(__file__).resolve().parent.parent


def case_file(directory, mix, count):
    path = directory / f"{mix}-{count}.txt"
    if not path.exists():
        directory.mkdir(parents=True, exist_ok=True)
        args = [sys.executable, str(ROOT / "scripts" / "gen-cases.py")]
        args += ["--valid"] if mix == "valid" else []
        with open(path.with_suffix(".tmp"), "wb") as out:
            subprocess.run(args + [str(count)], stdout=out, check=True)
        path.with_suffix(".tmp").rename(path)
    return path


def run_once(cli, path, json, cpu):
    """Wall seconds and peak resident set in MiB of one batch run."""
    args = [str(cli), "--batch", "--decimal-separator", "."] + (["--json"] if json else [])
    with open(path, "rb") as cases, open(os.devnull, "wb") as sink:
        start = time.perf_counter()
        child = subprocess.Popen(
            args, stdin=cases, stdout=sink, preexec_fn=lambda: os.sched_setaffinity(0, {cpu})
        )
        _, status, usage = os.wait4(child.pid, 0)
        seconds = time.perf_counter() - start
    # Exit status 1 only says that some case failed, which the mixed file is made to do.
    if os.waitstatus_to_exitcode(status) not in (0, 1):
        raise SystemExit(f"{cli} failed on {path}")
    return seconds, usage.ru_maxrss / 1024


def main():
    parser = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    parser.add_argument("--cli", default=str(ROOT / "build-bench" / "cli" / "idcalc-cli"))
    parser.add_argument("--cases", type=int, default=1_000_000)
    parser.add_argument("--runs", type=int, default=5)
    parser.add_argument("--cpu", type=int, default=max(os.sched_getaffinity(0)))
    parser.add_argument("--dir", default=str(ROOT / "build-bench" / "cases"))
    options = parser.parse_args()
    directory = pathlib.Path(options.dir)

    print(f"| input ({options.cases} cases) | output | cases/s (median of {options.runs}) "
          f"| peak RSS | peak RSS at {options.cases // 10} cases |")
    print("|---|---|---|---|---|")
    for mix in ("mixed", "valid"):
        big = case_file(directory, mix, options.cases)
        small = case_file(directory, mix, options.cases // 10)
        for json in (False, True):
            runs = [run_once(options.cli, big, json, options.cpu) for _ in range(options.runs)]
            rate = options.cases / statistics.median(seconds for seconds, _ in runs)
            peak = max(rss for _, rss in runs)
            small_peak = run_once(options.cli, small, json, options.cpu)[1]
            print(f"| {mix} | {'JSON' if json else 'plain'} | {rate / 1e6:.2f} M "
                  f"| {peak:.1f} MiB | {small_peak:.1f} MiB |")


if __name__ == "__main__":
    main()
