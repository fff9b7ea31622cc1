#!/usr/bin/env python3
"""Start-up time of two builds of grws to their visible main window, started alternately in one run (so
that the machine's noise falls on both), as ../shared/tools/startup-ratio times one build against an
empty window: inside a running session bus (one of its own when DBUS_SESSION_BUS_ADDRESS is unset),
optionally pinned to one core. Prints each build's median and interquartile range and whether the
first beats the second by more than the larger of the two ranges.

usage: startup_compare.py [--one-core] WITH_DIR WITHOUT_DIR DATA_FILE [pairs]
WITH_DIR and WITHOUT_DIR each hold a grws; DATA_FILE is copied beside each as calorie.dbt.
Needs an X display in DISPLAY and xdotool."""
import os, shutil, statistics as st, subprocess, sys, tempfile, time

args = sys.argv[1:]
one_core = "--one-core" in args
args = [a for a in args if not a.startswith("--")]
if not os.environ.get("DBUS_SESSION_BUS_ADDRESS"):
    os.execvp("dbus-run-session", ["dbus-run-session", "--", sys.executable, os.path.abspath(__file__)]
              + sys.argv[1:])
env = dict(os.environ, QT_QPA_PLATFORM="xcb")


def one(folder):
    t0 = time.perf_counter()
    p = subprocess.Popen(["./grws"], cwd=folder, env=env, stdout=subprocess.DEVNULL,
                         stderr=subprocess.DEVNULL,
                         preexec_fn=(lambda: os.sched_setaffinity(0, {0})) if one_core else None)
    while subprocess.run(["xdotool", "search", "--onlyvisible", "--name", "^Gramwise$"],
                         capture_output=True).returncode:
        if time.perf_counter() - t0 > 20 or p.poll() is not None:
            p.kill()
            sys.exit(f"{folder}/grws: no visible window (exit {p.poll()})")
        time.sleep(0.002)
    ms = (time.perf_counter() - t0) * 1000
    time.sleep(0.3)
    rss = int(open(f"/proc/{p.pid}/status").read().split("VmRSS:")[1].split()[0])
    p.terminate()
    p.wait()
    lock = os.path.join(folder, "calorie.dbt.lock")
    if os.path.exists(lock):
        os.remove(lock)
    return ms, rss


def iqr(values):
    q = st.quantiles(values, n=4)
    return q[2] - q[0]


work = tempfile.mkdtemp()
folders = []
for i, program in enumerate(args[:2]):
    folder = os.path.join(work, str(i))
    os.makedirs(folder)
    shutil.copy(os.path.join(program, "grws"), folder)
    shutil.copy(args[2], os.path.join(folder, "calorie.dbt"))
    folders.append(folder)
pairs = int(args[3]) if len(args) > 3 else 15
rows = [(one(folders[0]), one(folders[1])) for _ in range(pairs)]
shutil.rmtree(work)
with_ms, without_ms = [r[0][0] for r in rows], [r[1][0] for r in rows]
gain = st.median(without_ms) - st.median(with_ms)
spread = max(iqr(with_ms), iqr(without_ms))
print(f"with {st.median(with_ms):.1f} ms (IQR {iqr(with_ms):.1f}), "
      f"without {st.median(without_ms):.1f} ms (IQR {iqr(without_ms):.1f}); gain {gain:+.1f} ms, "
      f"{'pays' if gain > spread else 'does not pay'}; RSS with {st.median([r[0][1] for r in rows]):.0f} kB, "
      f"without {st.median([r[1][1] for r in rows]):.0f} kB ({'one core' if one_core else 'two cores'})")
