#!/usr/bin/env python3
"""The game against the peer program in a window, side by side under one Xvfb display.

Prints the medians and the ratios of: process start to exit after the first presented frame,
peak memory, CPU per steady frame (600 frames less one), the longest frame of a scene switch,
and where the game's start-up goes (zibbleton --startup-times). Needs hyperfine, love, Xvfb.
Usage: bench/window_figures.py GAME_BINARY PEER_DIR ASSETS_DIR   (DISPLAY set to the Xvfb)
"""
import json
import os
import re
import statistics
import subprocess
import sys
import tempfile

game, peer_dir, assets = sys.argv[1:4]
size = os.environ.get("ZB_WINDOW", "1440x1080")
runs = int(os.environ.get("ZB_RUNS", "30"))
env = dict(os.environ, SDL_AUDIODRIVER="dummy")
data = tempfile.mkdtemp()
peer_assets = tempfile.mkdtemp()

# The peer draws the game's own menu pictures.
for i, pic in enumerate(["Backgrounds/menu", "UI/play", "UI/settings", "UI/moreapps", "UI/contact"], 1):
    with open(f"{assets}/Textures/{pic}.png", "rb") as src, open(f"{peer_assets}/pic{i}.png", "wb") as dst:
        dst.write(src.read())
with open(f"{assets}/Music/theme.ogg", "rb") as src, open(f"{peer_assets}/music.ogg", "wb") as dst:
    dst.write(src.read())
env["PEER_ASSETS"] = peer_assets


def game_cmd(frames):
    return [game, "--frames", str(frames), "--scene", "MainMenu", "--data-dir", data, "--size", size]


def peer_cmd():
    return ["love", peer_dir]


def run_env(frames):
    return dict(env, FRAMES=str(frames))


def first_frame():
    out = os.path.join(data, "hyperfine.json")
    subprocess.run(["hyperfine", "-N", "-w", "3", "-r", str(runs), "--export-json", out,
                    " ".join(peer_cmd()), " ".join(game_cmd(1))],
                   env=run_env(1), check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
    with open(out) as f:
        res = json.load(f)["results"]
    return [statistics.median(r["times"]) * 1000 for r in res]


def timed(cmd, frames):
    """(user+sys seconds, peak KiB) of one run."""
    r = subprocess.run(["/usr/bin/time", "-f", "%U %S %M"] + cmd, env=run_env(frames),
                       stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True)
    u, s, m = r.stderr.strip().splitlines()[-1].split()
    return float(u) + float(s), int(m)


def median_of(cmd, frames, n):
    cpu, mem = zip(*[timed(cmd, frames) for _ in range(n)])
    return statistics.median(cpu), statistics.median(mem)


def startup_table(n=10):
    steps = {}
    order = []
    for _ in range(n):
        r = subprocess.run(game_cmd(1) + ["--startup-times"], env=env, capture_output=True, text=True)
        for line in r.stderr.splitlines():
            m = re.match(r"\s*([\d.]+) ms\s+\+\s*([\d.-]+)\s+(.*)", line)
            if m:
                name = m.group(3)
                if name not in steps:
                    order.append(name)
                steps.setdefault(name, []).append(float(m.group(2)))
    return [(name, statistics.median(steps[name])) for name in order]


peer_ms, game_ms = first_frame()
peer_cpu1, peer_mem = median_of(peer_cmd(), 1, 5)
game_cpu1, game_mem = median_of(game_cmd(1), 1, 5)
peer_cpu600, _ = median_of(peer_cmd(), 600, 3)
game_cpu600, _ = median_of(game_cmd(600), 600, 3)
peer_frame = (peer_cpu600 - peer_cpu1) / 599 * 1000
game_frame = (game_cpu600 - game_cpu1) / 599 * 1000
tour = subprocess.run([game, "--scene", "MainMenu", "--data-dir", data, "--size", size, "--tour", "20"],
                      env=env, capture_output=True, text=True).stdout
summary = [l for l in tour.splitlines() if "switches:" in l]
longest = re.search(r"longest frame of a switch ([\d.]+) ms \(median of switches ([\d.]+)", summary[0]) if summary else None
held = [int(h) for h in re.findall(r"held (\d+) frames", tour)]
after = re.search(r"after the switches: longest frame ([\d.]+) ms \(median of scenes ([\d.]+)", tour)

print(f"window {size}, medians; machine load at the time: {os.getloadavg()[0]:.1f}")
print(f"{'what':58} {'game':>10} {'peer':>10} {'ratio':>6}")
print(f"{'process start to exit after the first frame (ms, ' + str(runs) + ' runs)':58} {game_ms:10.1f} {peer_ms:10.1f} {game_ms / peer_ms:6.2f}")
print(f"{'peak memory (MiB, 5 runs)':58} {game_mem / 1024:10.1f} {peer_mem / 1024:10.1f} {game_mem / peer_mem:6.2f}")
print(f"{'CPU per steady frame (ms, 600 frames less 1, 3 runs)':58} {game_frame:10.2f} {peer_frame:10.2f} {game_frame / peer_frame:6.2f}")
if longest:
    print(f"longest frame of a scene switch: {longest.group(1)} ms over {len(held)} switches "
          f"(median switch {longest.group(2)} ms; old picture held {statistics.median(held):.0f} frames at the median, {max(held)} at most)")
if after:
    print(f"longest frame while a scene stays (the tour's frames after each switch): {after.group(1)} ms "
          f"(median over the scenes {after.group(2)} ms)")
help_json = os.path.join(data, "help.json")
subprocess.run(["hyperfine", "-N", "-w", "3", "-r", str(runs), "--export-json", help_json, f"{game} --help"],
               check=True, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL)
with open(help_json) as f:
    help_ms = statistics.median(json.load(f)["results"][0]["times"]) * 1000
print(f"process start to main, libraries loaded (the whole of `zibbleton --help`): {help_ms:.1f} ms")
print("where the game's start-up goes (median of 10 runs, ms; from main):")
for name, ms in startup_table():
    print(f"  {ms:7.1f}  {name}")
