#!/usr/bin/env python3
"""The page's content parts hold what their scenes ask for.

Splits the built content as the page build does (web/pack_page.py), then starts every scene of
the game headless with only the parts that scene waits for on the page (the main menu with the
start part alone) and reports every picture or sound the scene asked for that those parts do
not hold, with the part it is in. Misses the scene has with all the content too are not the
split's and are left to the content check.
  parts_check.py --game build/debug/app/zibbleton --built build/debug/content --source .
"""
import argparse
import concurrent.futures
import os
import re
import subprocess
import sys
import tempfile

MISSING = re.compile(r"resources: no (picture|sound) '([^']+)'")


def run(game, scene, assets, content, data):
    out = subprocess.run([game, "--headless", "--scene", scene, "--seconds", "6", "--seed", "1",
                          "--assets", assets, "--content", content, "--data-dir", data],
                         capture_output=True, text=True, timeout=120)
    return {m.group(2) for m in MISSING.finditer(out.stdout + out.stderr)}


def main():
    ap = argparse.ArgumentParser()
    ap.add_argument("--game", required=True)
    ap.add_argument("--built", required=True)
    ap.add_argument("--source", required=True)
    ap.add_argument("--jobs", type=int, default=4)
    args = ap.parse_args()
    sys.path.insert(0, os.path.join(args.source, "web"))
    import pack_page

    content = os.path.join(args.source, "content")
    ns = argparse.Namespace(source=args.source, content=content, built=args.built)
    built, owner, scene_part, packs, _ = pack_page.split(ns)
    needs = {p: pack_page.ORDER[:pack_page.ORDER.index(p) + 1] if p in pack_page.ORDER else pack_page.ORDER + [p]
             for p in pack_page.ORDER + packs}

    with tempfile.TemporaryDirectory(prefix="zb-parts-") as tmp:
        stages = {}
        for part, parts in needs.items():
            stage = os.path.join(tmp, "assets-" + part)
            for r, rel in built.items():
                if owner[r] in parts:
                    dst = os.path.join(stage, rel)
                    os.makedirs(os.path.dirname(dst), exist_ok=True)
                    os.symlink(os.path.abspath(os.path.join(args.built, rel)), dst)
            os.makedirs(stage, exist_ok=True)
            stages[part] = stage
        def check(i, scene, part):
            missed = run(args.game, scene, stages[part], content, os.path.join(tmp, f"data-{i}-a"))
            if missed:  # again with all the content: what is missing there too is not the split's
                missed -= run(args.game, scene, os.path.abspath(args.built), content, os.path.join(tmp, f"data-{i}-b"))
            return [f"{scene} (waits for {'+'.join(needs[part])}): asks for '{r}', which is in the part "
                    f"'{owner.get(r, '?')}'" for r in sorted(missed)]
        with concurrent.futures.ThreadPoolExecutor(args.jobs) as pool:
            jobs = [pool.submit(check, i, scene, part) for i, (scene, part) in enumerate(sorted(scene_part.items()))]
            problems = [p for j in jobs for p in j.result()]
    for p in problems:
        print(p)
    print(f"{len(scene_part)} scenes started with only their parts: {len(problems)} misses")
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
