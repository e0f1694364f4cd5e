#!/usr/bin/env python3
"""Where a run's resident memory is, by kind, at its start, at its peak and at its end.

Runs the command given after "--" (the game with --tour, say) and reads /proc/PID/smaps every
few milliseconds; prints the resident size of each kind of mapping at a moment after the start
(--first, seconds: once the start scene shows), in the largest sample, and a while before the
process ends (--last-before, seconds: before it lets go of everything):
  main heap          the allocator's heap of the main thread
  thread arenas      the allocator's heaps of the other threads (64 MiB aligned)
  own mappings       blocks of 1 MiB or more mapped on their own (pictures, sounds), stacks
  window buffer      the window's shared memory (X11)
  the binary         the game's own file
  shared libraries   every other file mapped (libraries loaded later show here)
Adjacent anonymous mappings are merged by the kernel, so "own mappings" is a sum, not a count.

    bench/memory_by_kind.py [--first 1.5] [--last-before 1] -- build/release/app/zibbleton \
        --scene MainMenu --tour 10 --tour-rounds 5
"""
import os
import re
import subprocess
import sys
import time

KINDS = ["main heap", "thread arenas", "own mappings", "window buffer", "the binary", "shared libraries", "other"]
HEAD = re.compile(r"^([0-9a-f]+)-([0-9a-f]+) \S+ \S+ \S+ \S+\s*(.*)$")


def kind(start, end, name, binary):
    if name == "[heap]":
        return "main heap"
    if name.startswith("/SYSV"):
        return "window buffer"
    if name.startswith("/"):
        return "the binary" if os.path.basename(name) == binary else "shared libraries"
    if name:
        return "other"  # [stack], [vdso] ...
    if start % (64 << 20) == 0 and end - start <= (64 << 20):
        return "thread arenas"
    return "own mappings" if end - start >= (1 << 20) else "other"


def sample(pid, binary):
    sizes = dict.fromkeys(KINDS, 0)
    current = "other"
    with open(f"/proc/{pid}/smaps") as f:
        for line in f:
            m = HEAD.match(line)
            if m:
                current = kind(int(m.group(1), 16), int(m.group(2), 16), m.group(3).strip(), binary)
            elif line.startswith("Rss:"):
                sizes[current] += int(line.split()[1])
    return sizes


def main():
    if "--" not in sys.argv or sys.argv.index("--") == len(sys.argv) - 1:
        sys.exit(__doc__)
    command = sys.argv[sys.argv.index("--") + 1:]
    options = sys.argv[1:sys.argv.index("--")]
    settle = float(options[options.index("--first") + 1]) if "--first" in options else 1.5
    before_end = float(options[options.index("--last-before") + 1]) if "--last-before" in options else 1.0
    binary = os.path.basename(command[0])
    proc = subprocess.Popen(command, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    first = peak = None
    samples = []
    began = time.monotonic()
    while proc.poll() is None:
        try:
            s = sample(proc.pid, binary)
        except OSError:
            break
        if sum(s.values()) == 0:  # exiting: its mappings are gone
            break
        stamp = (time.monotonic() - began, s)
        if first is None and stamp[0] >= settle:
            first = stamp
        samples.append(stamp)
        if peak is None or sum(s.values()) > sum(peak[1].values()):
            peak = stamp
        time.sleep(0.005)
    proc.wait()
    if not first:
        sys.exit("the run ended before --first")
    last = [x for x in samples if x[0] <= samples[-1][0] - before_end][-1:] or [samples[-1]]
    last = last[0]
    print(f"{'MiB':18s} {'first':>8s} {'peak':>8s} {'last':>8s}")
    for k in KINDS:
        print(f"{k:18s} " + " ".join(f"{s[k] / 1024:8.1f}" for _, s in (first, peak, last)))
    print(f"{'total':18s} " + " ".join(f"{sum(s.values()) / 1024:8.1f}" for _, s in (first, peak, last)))
    print(f"{'at second':18s} " + " ".join(f"{t:8.2f}" for t, _ in (first, peak, last)))


if __name__ == "__main__":
    main()
