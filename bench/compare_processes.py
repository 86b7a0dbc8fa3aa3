#!/usr/bin/env python3
"""Whole-process comparison of `lapscope-cli info` with the pugixml DOM probe on one file.

usage: bench/compare_processes.py BUILD_DIR FILE [RUNS [OTHER_CLI]]

Runs both programs RUNS times (default 7), alternating, and prints the median wall time, the
median CPU time (user + system) and the peak memory of each, and the ratios. OTHER_CLI, another
build's lapscope-cli (say, before a change), runs in the same rounds.
"""
import os
import resource
import statistics
import subprocess
import sys
import time


def run_once(command):
    start = time.perf_counter()
    pid = os.posix_spawn(command[0], command, os.environ,
                         file_actions=[(os.POSIX_SPAWN_OPEN, 1, os.devnull, os.O_WRONLY, 0)])
    _, status, usage = os.wait4(pid, 0)
    wall = time.perf_counter() - start
    if os.waitstatus_to_exitcode(status) != 0:
        sys.exit(f"{command[0]} failed with {status}")
    return wall, usage.ru_utime + usage.ru_stime, usage.ru_maxrss / 1024.0


def main():
    if len(sys.argv) not in (3, 4, 5):
        sys.exit(__doc__)
    build, file = sys.argv[1], sys.argv[2]
    runs = int(sys.argv[3]) if len(sys.argv) >= 4 else 7
    commands = {
        "lapscope-cli info": [os.path.join(build, "src", "lapscope-cli"), "info", file],
        "pugixml DOM": [os.path.join(build, "bench", "lapscope-pugixml-probe"), file],
    }
    if len(sys.argv) == 5:
        commands["other lapscope-cli"] = [sys.argv[4], "info", file]
    samples = {name: [] for name in commands}
    for name, command in commands.items():  # warm the page cache
        run_once(command)
    for _ in range(runs):
        for name, command in commands.items():
            samples[name].append(run_once(command))
    file_mb = os.path.getsize(file) / (1024.0 * 1024.0)
    medians = {}
    for name, rows in samples.items():
        wall = statistics.median(r[0] for r in rows) * 1000
        cpu = statistics.median(r[1] for r in rows) * 1000
        peak = max(r[2] for r in rows)
        medians[name] = (wall, cpu)
        print(f"{name:18} wall {wall:7.1f} ms  cpu {cpu:7.1f} ms  peak {peak:6.1f} MiB ({peak / file_mb:.2f} x file)")
    ours, theirs = medians["lapscope-cli info"], medians["pugixml DOM"]
    print(f"ratio              wall {ours[0] / theirs[0]:.2f} x  cpu {ours[1] / theirs[1]:.2f} x"
          f"  (load {os.getloadavg()[0]:.2f})")


if __name__ == "__main__":
    main()
