#!/usr/bin/env bash
# The benchmark suite: start-up and peak memory of the program against a minimal Qt Widgets program (and,
# for information, against the same window with one label), then the frame benchmarks (console output; the median of five repetitions), then one table against
# the aims.
#   bench/run.sh BUILD_DIR [benchmark options...]
# BENCH_STARTUP_RUNS (default 20) sets how many start-ups of each program are timed, alternating.
# The numbers are a report, not a gate: the script fails only when a program fails.
set -euo pipefail

if [ $# -lt 1 ]; then
  echo "usage: bench/run.sh BUILD_DIR [benchmark options...]" >&2
  exit 2
fi
build=$1; shift
bin=$build/bench
for p in startup_brisvane startup_minimal startup_label brisvane_bench; do
  if [ ! -x "$bin/$p" ]; then
    echo "missing $bin/$p: build $build first (./dev bench builds it)" >&2
    exit 1
  fi
done
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
runs=${BENCH_STARTUP_RUNS:-20}

results=$(mktemp)
trap 'rm -f "$results"' EXIT

python3 - "$bin" "$runs" "$results" "$@" <<'PY'
import json
import os
import statistics
import subprocess
import sys
import time

bin_dir, runs, results_path, bench_options = sys.argv[1], int(sys.argv[2]), sys.argv[3], sys.argv[4:]
FRAME_MS = 1000 / 240
STARTUP_AIM, MEMORY_AIM, FRAME_SHARE_AIM = 1.3, 1.2, 0.02


def start_once(program):
    """Wall time from process start to exit in ms, and the peak resident memory in KiB."""
    begin = time.perf_counter()
    done = subprocess.run([os.path.join(bin_dir, program)], capture_output=True, text=True)
    elapsed = (time.perf_counter() - begin) * 1000
    if done.returncode != 0:
        sys.exit(f"{program} failed ({done.returncode}):\n{done.stderr}")
    for line in done.stdout.splitlines():
        if line.startswith("VmHWM:"):
            return elapsed, int(line.split()[1])
    sys.exit(f"{program} printed no VmHWM:\n{done.stdout}")


load = open("/proc/loadavg").read().split()[:3]
print(f"== Machine: {os.cpu_count()} cores, load average {' '.join(load)} (other work skews the numbers)")
print(f"== Start-up to the first frame, {runs} runs of each program, alternating", flush=True)
programs = ["startup_brisvane", "startup_minimal", "startup_label"]
for program in programs:  # one untimed start each: libraries and fonts into the page cache
    start_once(program)
samples = {program: [] for program in programs}
for i in range(runs):
    for program in (programs if i % 2 == 0 else list(reversed(programs))):
        samples[program].append(start_once(program))
median_ms = {p: statistics.median(t for t, _ in s) for p, s in samples.items()}
median_mib = {p: statistics.median(m for _, m in s) / 1024 for p, s in samples.items()}
for p in programs:
    times = sorted(t for t, _ in samples[p])
    print(f"{p:18} median {median_ms[p]:6.1f} ms  (min {times[0]:.1f}, max {times[-1]:.1f})"
          f"  VmHWM {median_mib[p]:.1f} MiB")

print("\n== Frame benchmarks", flush=True)
# Five repetitions, of which the median counts: one run alone moves with the other work on the machine.
# Options given to this script come later and win.
bench = subprocess.run([os.path.join(bin_dir, "brisvane_bench"), "--benchmark_format=console",
                        "--benchmark_repetitions=5", "--benchmark_report_aggregates_only=true",
                        f"--benchmark_out={results_path}", "--benchmark_out_format=json", *bench_options])
if bench.returncode != 0:
    sys.exit(f"brisvane_bench failed ({bench.returncode})")
benchmarks = {}
with open(results_path, encoding="utf-8") as f:
    for b in json.load(f)["benchmarks"]:
        name = b.get("run_name", b["name"]).split("/")[0]
        if b.get("run_type") == "aggregate":
            if b.get("aggregate_name") == "median":
                benchmarks[name] = b
        else:
            benchmarks.setdefault(name, b)


def verdict(value, aim):
    if value <= aim:
        return "met"
    return f"missed by {(value / aim - 1) * 100:.0f} %"


rows = []
b, m = median_ms["startup_brisvane"], median_ms["startup_minimal"]
rows.append(("Start-up to first frame", f"{b:.1f} ms", f"{m:.1f} ms", f"{b / m:.2f}", f"<= {STARTUP_AIM}",
             verdict(b / m, STARTUP_AIM)))
b, m = median_mib["startup_brisvane"], median_mib["startup_minimal"]
rows.append(("Peak resident memory", f"{b:.1f} MiB", f"{m:.1f} MiB", f"{b / m:.2f}", f"<= {MEMORY_AIM}",
             verdict(b / m, MEMORY_AIM)))
# Information, no aim: against the window with one label, the floor of any window that shows text.
b, m = median_ms["startup_brisvane"], median_ms["startup_label"]
rows.append(("  against one label", f"{b:.1f} ms", f"{m:.1f} ms", f"{b / m:.2f}", "", ""))
b, m = median_mib["startup_brisvane"], median_mib["startup_label"]
rows.append(("  memory against one label", f"{b:.1f} MiB", f"{m:.1f} MiB", f"{b / m:.2f}", "", ""))
b, m = median_ms["startup_label"], median_ms["startup_minimal"]
rows.append(("  one label's start-up", f"{b:.1f} ms", f"{m:.1f} ms", f"{b / m:.2f}", f"<= {STARTUP_AIM}",
             verdict(b / m, STARTUP_AIM)))
b, m = median_mib["startup_label"], median_mib["startup_minimal"]
rows.append(("  one label's memory", f"{b:.1f} MiB", f"{m:.1f} MiB", f"{b / m:.2f}", f"<= {MEMORY_AIM}",
             verdict(b / m, MEMORY_AIM)))
for name, label in [("BM_DrawScales", "Full redraw (DrawScales)"), ("BM_DragStep", "One drag step"),
                    ("BM_AcceptedExit", "One accepted exit")]:
    bm = benchmarks.get(name)
    if bm is None or "frame_share" not in bm:
        rows.append((label, "not run", "", "", "", ""))
        continue
    share = bm["frame_share"]
    rows.append((label, f"{share * FRAME_MS:.3f} ms", f"{FRAME_MS:.2f} ms frame", f"{share * 100:.1f} %",
                 f"<= {FRAME_SHARE_AIM * 100:.0f} %", verdict(share, FRAME_SHARE_AIM)))

header = ("Measure", "Brisvane", "Against", "Ratio/share", "Aim", "Verdict")
widths = [max(len(r[i]) for r in rows + [header]) for i in range(len(header))]
print()
print(f"== Brisvane against its aims (start-up: median of {runs}; frame: 240 Hz, {FRAME_MS:.2f} ms)")
for row in [header, tuple("-" * w for w in widths)] + rows:
    print("  ".join(cell.ljust(w) for cell, w in zip(row, widths)).rstrip())
PY
