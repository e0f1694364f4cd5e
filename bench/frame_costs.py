#!/usr/bin/env python3
"""CPU per frame and memory in a window, for one or more builds of the game and the peer, run in
turn (A B peer A B peer ...) so that a machine whose load drifts shifts all of them alike.

Prints, per build: CPU per frame (user + system of all threads, FRAMES frames less one, median of
RUNS) of the still main menu and of the end scene at each window size, and the peak and end
resident memory over a tour of every scene repeated five times (zibbleton --tour 10
--tour-rounds 5). The peer draws its menu at 1440 x 1080 only.
With FRAME_TIMES set to bench/frame_times.c built as a shared object, it also prints the wall
time of the game's frames in those runs (the frames after the first 20 of every run together):
median, 90th and 99th percentile and the longest.
Then, per build and size of TOUR_SIZES, the five tours' peak, and one tour of every scene at 2560 x 1600
(--tour 20): its switches and scenes with a frame over 16.7 ms.
Usage: bench/frame_costs.py ASSETS_DIR PEER_DIR NAME=BINARY [NAME=BINARY ...]   (DISPLAY set to
an Xvfb at least 2560 x 1600; env FRAMES (300), RUNS (3), SIZES ("1440x1080 2560x1600"), TOURS (1: run them),
TOUR_SIZES ("1440x1080 2560x1600"),
FRAME_TIMES (cc -O2 -shared -fPIC -o build/frame_times.so bench/frame_times.c -ldl; unset: not measured))
"""
import os
import re
import statistics
import subprocess
import sys
import tempfile

assets, peer_dir = sys.argv[1:3]
builds = [a.split("=", 1) for a in sys.argv[3:]]
frames = int(os.environ.get("FRAMES", "300"))
runs = int(os.environ.get("RUNS", "3"))
sizes = os.environ.get("SIZES", "1440x1080 2560x1600").split()
env = dict(os.environ, SDL_AUDIODRIVER="dummy")
content = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "content")
peer_assets = tempfile.mkdtemp()
for i, pic in enumerate(["Backgrounds/menu", "UI/play", "UI/settings", "UI/moreapps", "UI/contact"], 1):
    with open(f"{assets}/Textures/{pic}.png", "rb") as src, open(f"{peer_assets}/pic{i}.png", "wb") as dst:
        dst.write(src.read())
with open(f"{assets}/Music/theme.ogg", "rb") as src, open(f"{peer_assets}/music.ogg", "wb") as dst:
    dst.write(src.read())


frame_times = os.environ.get("FRAME_TIMES")
walls = {}  # (who, scene, size) -> [ms], the frames after the first 20 of each run


def timed(cmd, extra_env=None, walls_key=None):
    """(user+sys seconds, peak KiB, stdout) of one run."""
    extra = dict(extra_env or {})
    out = None
    if walls_key and frame_times:
        out = tempfile.mktemp()
        extra.update(LD_PRELOAD=frame_times, FRAME_TIMES_OUT=out)
    r = subprocess.run(["/usr/bin/time", "-f", "%U %S %M"] + cmd, env=dict(env, **extra),
                       stdout=subprocess.PIPE, stderr=subprocess.PIPE, text=True)
    u, s, m = r.stderr.strip().splitlines()[-1].split()
    if out and os.path.exists(out):
        with open(out) as f:
            walls.setdefault(walls_key, []).extend(float(l) for l in f.read().split()[19:])
        os.unlink(out)
    return float(u) + float(s), int(m), r.stdout


def game(binary, scene, size, n, data):
    return [binary, "--scene", scene, "--frames", str(n), "--size", size, "--data-dir", data,
            "--content", content, "--assets", assets]


cpu = {}  # (who, scene, size, frames) -> [seconds]
data = tempfile.mkdtemp()
for _ in range(runs):
    for scene in ["MainMenu", "GameEnd"]:
        for size in sizes:
            for n in [1, frames]:
                for name, binary in builds:
                    c, _, _ = timed(game(binary, scene, size, n, data), walls_key=(name, scene, size) if n > 1 else None)
                    cpu.setdefault((name, scene, size, n), []).append(c)
                if scene == "MainMenu" and size == "1440x1080":
                    c, m, _ = timed(["love", peer_dir], {"PEER_ASSETS": peer_assets, "FRAMES": str(n)})
                    cpu.setdefault(("peer", scene, size, n), []).append(c)
                    cpu.setdefault(("peer-mem", scene, size, n), []).append(m)


def per_frame(who, scene, size):
    a = statistics.median(cpu[(who, scene, size, frames)])
    b = statistics.median(cpu[(who, scene, size, 1)])
    return (a - b) / (frames - 1) * 1000


print(f"load average at the end: {os.getloadavg()[0]:.1f} on {os.cpu_count()} cores; "
      f"CPU per frame = ({frames} frames - 1 frame) / {frames - 1}, medians of {runs}")
for scene in ["MainMenu", "GameEnd"]:
    for size in sizes:
        row = [f"{per_frame(name, scene, size):8.2f}" for name, _ in builds]
        if scene == "MainMenu" and size == "1440x1080":
            row.append(f"{per_frame('peer', scene, size):8.2f} (peer)")
        print(f"CPU per frame, ms, {scene:9} {size:10} " + " ".join(row))
def pct(values, q):
    v = sorted(values)
    return v[min(len(v) - 1, int(len(v) * q))]


for (who, scene, size), v in sorted(walls.items(), key=lambda kv: (kv[0][1], kv[0][2], kv[0][0])):
    print(f"wall per frame, ms, {scene:9} {size:10} {who}: median {pct(v, 0.5):.2f}, 90th {pct(v, 0.9):.2f}, "
          f"99th {pct(v, 0.99):.2f}, longest {max(v):.2f} ({len(v)} frames)")
print("peer peak memory (MiB, its menu):", statistics.median(cpu[("peer-mem", "MainMenu", "1440x1080", frames)]) / 1024)

if os.environ.get("TOURS", "1") == "1":
    for size in os.environ.get("TOUR_SIZES", "1440x1080 2560x1600").split():
        for name, binary in builds:
            c, m, out = timed([binary, "--scene", "MainMenu", "--size", size, "--data-dir", tempfile.mkdtemp(),
                               "--content", content, "--assets", assets, "--tour", "10", "--tour-rounds", "5"])
            line = [l for l in out.splitlines() if l.startswith("resident memory")]
            print(f"{name}: five tours at {size}: peak {m / 1024:.1f} MiB (/usr/bin/time); {line[0] if line else ''}")
    for name, binary in builds:
        c, m, out = timed([binary, "--scene", "MainMenu", "--size", "2560x1600", "--data-dir", tempfile.mkdtemp(),
                           "--content", content, "--assets", assets, "--tour", "20"])
        over, steady_over = [], []
        for l in out.splitlines():
            hit = re.match(r"switch to (\S+) +longest frame +([\d.]+) ms, .* then frames up to +([\d.]+) ms", l)
            if hit and float(hit.group(2)) > 16.7:
                over.append(f"{hit.group(1)} {hit.group(2)}")
            if hit and float(hit.group(3)) > 16.7:
                steady_over.append(f"{hit.group(1)} {hit.group(3)}")
            if l.endswith(")") and ("switches:" in l or "after the switches" in l):
                print(f"{name}: tour at 2560x1600: {l}")
        print(f"{name}: tour at 2560x1600: switches over 16.7 ms: {len(over)} {over}; "
              f"scenes with a frame over 16.7 ms while they stay: {len(steady_over)} {steady_over}; peak {m / 1024:.1f} MiB")
