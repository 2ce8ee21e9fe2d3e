#!/usr/bin/env python3
"""Instructions per tween step in the steady state, counted by callgrind.

    bench/tween_step_instructions.py [build/bench/tween_bench]

Runs BM_TweenUpdate (10,000 mixed tweens) under callgrind twice, for a short and a longer
time, and divides the difference in TweenSystem::run's inclusive instruction count by the
difference in its calls times 10,000: what the first frame (where every tween begins) and
the set-up cost cancel out of. Needs valgrind.
"""
import os
import re
import subprocess
import sys
import tempfile

TWEENS = 10000
RUN = "TweenSystem::run(float)"


def profile(bench, seconds, out):
    subprocess.run(["valgrind", "--tool=callgrind", f"--callgrind-out-file={out}", bench,
                    "--benchmark_filter=BM_TweenUpdate", f"--benchmark_min_time={seconds}"],
                   check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    names, calls, callee = {}, 0, None
    with open(out) as f:
        for line in f:
            m = re.match(r"(c?fn)=\((\d+)\)(?: (.*))?", line)
            if m:
                kind, key, name = m.groups()
                if name:
                    names[key] = name.strip()
                if kind == "cfn":
                    callee = names.get(key, "")
                continue
            if line.startswith("calls=") and callee and RUN in callee:
                calls += int(line.split("=")[1].split()[0])
    report = subprocess.run(["callgrind_annotate", "--inclusive=yes", out], check=True,
                            capture_output=True, text=True).stdout
    row = next(l for l in report.splitlines() if RUN in l)
    return calls, int(row.split()[0].replace(",", ""))


def main():
    bench = sys.argv[1] if len(sys.argv) > 1 else "build/bench/tween_bench"
    with tempfile.TemporaryDirectory() as tmp:
        c1, i1 = profile(bench, 0.01, os.path.join(tmp, "short.out"))
        c2, i2 = profile(bench, 0.3, os.path.join(tmp, "long.out"))
    if c2 <= c1:
        sys.exit("the longer run made no more frames; try again")
    print(f"instructions per tween step: {(i2 - i1) / ((c2 - c1) * TWEENS):.1f} "
          f"({c2 - c1} steady frames of {TWEENS} tweens)")


if __name__ == "__main__":
    main()
