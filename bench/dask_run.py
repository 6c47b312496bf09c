#!/usr/bin/python3
"""End to end, a pandas frame of N hourly states to a pandas frame of results: idcalc.calculate on
one thread against idcalc.dask.calculate on W workers (Dask's threads in this process, and a local
cluster of W worker processes, the frame sent to them and the results back), by the physical
model, in P partitions.

    dask_run.py [N] [--workers W] [--partitions P] [--model M] [--no-cluster]
"""

import argparse
import time

import numpy as np
import pandas as pd

import idcalc
import idcalc.dask


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("n", type=int, nargs="?", default=10_000_000)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--partitions", type=int, default=40)
    parser.add_argument("--model", choices=idcalc.MODELS, default="ashrae")
    parser.add_argument("--no-cluster", action="store_true")
    args = parser.parse_args()

    rng = np.random.default_rng(10)
    hours = np.arange(args.n)
    frame = pd.DataFrame({
        "t": (5 + 12 * np.sin(2 * np.pi * hours / 8760) + rng.normal(0, 4, args.n)).round(1),
        "rh": np.clip(rng.normal(70, 15, args.n), 5, 100).round(),
        "p": rng.choice([99000.0, 100500.0, 101325.0], args.n),
    })

    def timed(what, run):
        start = time.perf_counter()
        result = run()
        seconds = time.perf_counter() - start
        print(f"{what:<42} {seconds:7.2f} s  {args.n / seconds / 1e6:5.2f} M rows/s", flush=True)
        return result

    direct = timed("direct, one thread", lambda: idcalc.calculate(
        "t_rh", frame["t"], frame["rh"], frame["p"], model=args.model))

    import dask
    import dask.dataframe as dd

    def lazy():
        return idcalc.dask.calculate(dd.from_pandas(frame, npartitions=args.partitions),
                                     "t_rh", "t", "rh", "p", model=args.model)

    with dask.config.set(scheduler="threads", num_workers=args.workers):
        threaded = timed(f"dask, {args.workers} threads, {args.partitions} partitions",
                         lambda: lazy().compute())
    pd.testing.assert_frame_equal(threaded, direct)
    del threaded

    if not args.no_cluster:
        from dask.distributed import Client, LocalCluster

        with LocalCluster(n_workers=args.workers, threads_per_worker=1, processes=True,
                          host="127.0.0.1", dashboard_address=None, scheduler_port=0,
                          memory_limit=0) as cluster, Client(cluster):
            clustered = timed(f"dask, {args.workers} worker processes",
                              lambda: lazy().compute())
        pd.testing.assert_frame_equal(clustered, direct)
    print(f"faults: {int((direct['fault'] != 0).sum())} of {args.n}")


if __name__ == "__main__":  # the cluster's worker processes import this file again
    main()
