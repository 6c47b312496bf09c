#!/usr/bin/python3
"""End to end, N hourly states to their results by the physical model: idcalc.calculate on one
thread against idcalc.dask.calculate on W workers (Dask's threads in this process, and a local
cluster of W worker processes), in P partitions, along three data paths:

- memory: a pandas frame in this process to a pandas frame here (the cluster's workers are sent
  the frame and send the results back);
- workers: each partition made where it is calculated (dd.from_map), the results gathered here
  as one pandas frame;
- files: each partition read from a .npy file of its own and its results written to a .npz file
  beside it, where it is calculated (one thread: the same files in turn), nothing gathered.

The cluster's messages go uncompressed unless --compression says otherwise: over loopback Dask's
default, lz4 where it is installed, costs more time than it saves.

    dask_run.py [N] [--workers W] [--partitions P] [--model M] [--compression C] [--no-cluster]
"""

import argparse
import os
import tempfile
import time

import numpy as np
import pandas as pd

import idcalc
import idcalc.dask


def hours(lo, hi):
    """Rows lo to hi of the hourly states (t, rh, p): the same rows wherever they are made."""
    rng = np.random.default_rng(lo)
    n = hi - lo
    hour = np.arange(lo, hi)
    return pd.DataFrame({
        "t": (5 + 12 * np.sin(2 * np.pi * hour / 8760) + rng.normal(0, 4, n)).round(1),
        "rh": np.clip(rng.normal(70, 15, n), 5, 100).round(),
        "p": rng.choice([99000.0, 100500.0, 101325.0], n),
    }, index=pd.RangeIndex(lo, hi))


def file_part(folder, i, model):
    """Partition i read from its .npy file, calculated, its results written beside it."""
    t, rh, p = np.load(os.path.join(folder, f"in{i}.npy"))
    result = idcalc.calculate("t_rh", t, rh, p, model=model)
    np.savez(os.path.join(folder, f"out{i}.npz"), **dict(result))
    return len(t)


def main():
    parser = argparse.ArgumentParser()
    parser.add_argument("n", type=int, nargs="?", default=10_000_000)
    parser.add_argument("--workers", type=int, default=4)
    parser.add_argument("--partitions", type=int, default=40)
    parser.add_argument("--model", choices=idcalc.MODELS, default="ashrae")
    parser.add_argument("--compression", default="none",
                        help="distributed.comm.compression of the cluster: none, auto, lz4, ...")
    parser.add_argument("--no-cluster", action="store_true")
    args = parser.parse_args()

    step = -(-args.n // args.partitions)
    bounds = [(lo, min(lo + step, args.n)) for lo in range(0, args.n, step)]
    divisions = [lo for lo, _ in bounds] + [args.n - 1]
    frame = pd.concat([hours(lo, hi) for lo, hi in bounds])
    folder = tempfile.mkdtemp(prefix="idcalc-dask-")
    for i, (lo, hi) in enumerate(bounds):
        np.save(os.path.join(folder, f"in{i}.npy"), frame.iloc[lo:hi].to_numpy().T)

    def timed(what, run):
        start = time.perf_counter()
        result = run()
        seconds = time.perf_counter() - start
        print(f"{what:<58} {seconds:7.2f} s  {args.n / seconds / 1e6:5.2f} M rows/s", flush=True)
        return result

    direct = timed("memory: direct, one thread", lambda: idcalc.calculate(
        "t_rh", frame["t"], frame["rh"], frame["p"], model=args.model))
    timed("files: direct, one thread", lambda: sum(
        file_part(folder, i, args.model) for i in range(len(bounds))))

    import dask
    import dask.dataframe as dd

    def lazy(source):
        return idcalc.dask.calculate(source, "t_rh", "t", "rh", "p", model=args.model)

    def made_on_workers():
        return dd.from_map(lambda b: hours(*b), bounds, meta=frame.iloc[:0], divisions=divisions)

    with dask.config.set(scheduler="threads", num_workers=args.workers):
        threaded = timed(f"memory: dask, {args.workers} threads",
                         lambda: lazy(dd.from_pandas(frame, npartitions=args.partitions)).compute())
    pd.testing.assert_frame_equal(threaded, direct)
    del threaded

    if not args.no_cluster:
        from dask.distributed import Client, LocalCluster

        compression = None if args.compression == "none" else args.compression
        cluster = dict(n_workers=args.workers, threads_per_worker=1, processes=True,
                       host="127.0.0.1", dashboard_address=None, scheduler_port=0, memory_limit=0)
        with dask.config.set({"distributed.comm.compression": compression}), \
                LocalCluster(**cluster) as local, Client(local) as client:
            client.run(lambda: idcalc.calculate("t_rh", 20.0, 50, 101325))  # imports done
            where = f"dask, {args.workers} worker processes"
            clustered = timed(f"memory: {where}", lambda: lazy(
                dd.from_pandas(frame, npartitions=args.partitions)).compute())
            pd.testing.assert_frame_equal(clustered, direct)
            del clustered
            clustered = timed(f"workers: {where}", lambda: lazy(made_on_workers()).compute())
            pd.testing.assert_frame_equal(clustered, direct)
            del clustered
            timed(f"files: {where}", lambda: sum(client.gather(client.map(
                file_part, [folder] * len(bounds), range(len(bounds)), [args.model] * len(bounds),
                pure=False))))
    written = np.concatenate([np.load(os.path.join(folder, f"out{i}.npz"))["d"]
                              for i in range(len(bounds))])
    np.testing.assert_array_equal(written, direct["d"].to_numpy())
    for name in os.listdir(folder):
        os.remove(os.path.join(folder, name))
    os.rmdir(folder)
    print(f"faults: {int((direct['fault'] != 0).sum())} of {args.n}")


if __name__ == "__main__":  # the cluster's worker processes import this file again
    main()
