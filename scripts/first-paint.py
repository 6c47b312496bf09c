#!/usr/bin/python3
"""Time to first paint of idcalc's chooser against a bare Qt 6 window of its size.

    scripts/first-paint.py [BUILD-FOLDER] [--runs N]      (default: build, 10 runs)

Starts a virtual X display (Xvfb), then runs build/app/idcalc and
build/bench/idcalc-bare-window (an empty 536 x 344 QWidget) alternately, N
times each, with IDCALC_FIRST_PAINT=1: each prints the wall-clock time once its
first window has painted and that paint has been flushed to the display
(app/first_paint.cpp), and quits. The time from just before the process is
started to that moment is its first paint. Prints every run, the medians and
their ratio; exit status 1 when the ratio is above 1.4.

Needs xvfb (Debian package); a build with the benchmarks (make build).
"""

import argparse
import os
import shutil
import statistics
import subprocess
import sys
import tempfile
import time

TARGET = 1.4


def first_paint_ms(program, env):
    start = time.time_ns()
    run = subprocess.run([program], env=env, capture_output=True, text=True, timeout=30)
    for line in run.stdout.splitlines():
        if line.startswith("first-paint-ns "):
            return (int(line.split()[1]) - start) / 1e6
    raise RuntimeError("%s printed no first paint (exit %d): %s" % (program, run.returncode,
                                                                    run.stderr.strip()))


def main():
    root = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
    ap = argparse.ArgumentParser()
    ap.add_argument("build", nargs="?", default=os.path.join(root, "build"))
    ap.add_argument("--runs", type=int, default=10)
    a = ap.parse_args()
    programs = {"idcalc": os.path.join(a.build, "app", "idcalc"),
                "bare Qt window": os.path.join(a.build, "bench", "idcalc-bare-window")}
    for path in programs.values():
        if not os.access(path, os.X_OK):
            sys.exit("no %s: build first (make build)" % path)
    if shutil.which("Xvfb") is None:
        sys.exit("needs Xvfb: apt-get install xvfb")

    with tempfile.TemporaryDirectory() as runtime:
        read, write = os.pipe()
        # -noreset: a program started as the one before it ends would meet the server's reset.
        xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(write), "-screen", "0", "1280x1024x24",
                                 "-nolisten", "tcp", "-noreset"], pass_fds=(write,),
                                stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
        os.close(write)
        try:
            display = os.read(read, 64).decode().strip()
            env = dict(os.environ, DISPLAY=":" + display, QT_QPA_PLATFORM="xcb",
                       XDG_RUNTIME_DIR=runtime, IDCALC_FIRST_PAINT="1")
            env.pop("QT_SCALE_FACTOR", None)
            for program in programs.values():  # a warm-up each: the files in the page cache
                first_paint_ms(program, env)
            times = {name: [] for name in programs}
            for i in range(a.runs):
                for name, program in programs.items():
                    times[name].append(first_paint_ms(program, env))
                print("run %2d: %s" % (i + 1, "  ".join("%s %.1f ms" % (n, t[-1])
                                                          for n, t in times.items())))
        finally:
            xvfb.terminate()
            xvfb.wait()
    medians = {name: statistics.median(t) for name, t in times.items()}
    ratio = medians["idcalc"] / medians["bare Qt window"]
    print("medians: idcalc %.1f ms, bare Qt window %.1f ms: %.2f x (target %.1f x)" % (
        medians["idcalc"], medians["bare Qt window"], ratio, TARGET))
    return 0 if ratio <= TARGET else 1


if __name__ == "__main__":
    sys.exit(main())
