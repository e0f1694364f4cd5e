#!/usr/bin/env python3
"""How much of each instruction a listener with no context hears: a speech recogniser
(pocketsphinx with Debian's US English model, packages pocketsphinx and pocketsphinx-en-us)
transcribes every instruction row (Lines/UserMessages/), and a row's recall is the share of
its words found in the transcript. Prints the mean and the worst rows.

    python3 tools/content/recall.py [--manifests content/manifests] [--built build/debug/content]
                                    [--render] [--worst 10] [--json out.json]

--render speaks the rows afresh (into a temporary folder) instead of reading the built files,
so an older set of manifests can be measured the same way.
"""
import argparse
import json
import os
import re
import subprocess
import sys
import tempfile
from concurrent.futures import ProcessPoolExecutor

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audio  # noqa: E402
import manifest  # noqa: E402
import voices  # noqa: E402

MODEL = "/usr/share/pocketsphinx/model/en-us"
FOLDER = "Lines/UserMessages/"


def words_of(text):
    return re.findall(r"[a-z0-9']+", text.lower().replace("-", " "))


def transcribe(clip):
    with tempfile.TemporaryDirectory() as tmp, audio.readable(clip) as src:
        wav = os.path.join(tmp, "a.wav")
        subprocess.run(["sox", src, "-r", "16000", "-c", "1", "-b", "16", wav], check=True,
                       capture_output=True)
        r = subprocess.run(["pocketsphinx_continuous", "-infile", wav, "-hmm", f"{MODEL}/en-us",
                            "-lm", f"{MODEL}/en-us.lm.bin", "-dict", f"{MODEL}/cmudict-en-us.dict",
                            "-logfn", "/dev/null"], capture_output=True, text=True)
        return " ".join(line.strip() for line in r.stdout.splitlines() if line.strip())


def recall(said, heard):
    pool = words_of(heard)
    hits = 0
    for w in said:
        if w in pool:
            pool.remove(w)
            hits += 1
    return hits / len(said) if said else 1.0


def measure(job):
    path, text, options, clip, render = job
    if render:
        voices.render(text, options, clip, path)
    heard = transcribe(clip)
    return path, text, heard, recall(words_of(text), heard)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--manifests", default="content/manifests")
    ap.add_argument("--built", default="build/debug/content")
    ap.add_argument("--render", action="store_true")
    ap.add_argument("--worst", type=int, default=10)
    ap.add_argument("--json")
    ap.add_argument("-j", type=int, default=4)
    a = ap.parse_args(argv)
    if not os.path.isdir(MODEL):
        sys.exit(f"recall: no model at {MODEL} (apt-get install pocketsphinx pocketsphinx-en-us)")
    rows = [r for r in manifest.read_kind(a.manifests, "voices")
            if r.path.startswith(FOLDER)]
    with tempfile.TemporaryDirectory() as tmp:
        jobs = []
        for r in rows:
            clip = os.path.join(tmp if a.render else a.built, r.output)
            if not a.render and not os.path.exists(clip):
                print(f"recall: {r.path} is not built", file=sys.stderr)
                continue
            jobs.append((r.path, r.fields[0], getattr(r, "options", {}) or {}, clip, a.render))
        with ProcessPoolExecutor(a.j) as ex:
            results = list(ex.map(measure, jobs))
    results.sort(key=lambda x: (x[3], x[0]))
    mean = sum(x[3] for x in results) / max(1, len(results))
    words = sum(len(words_of(x[1])) for x in results)
    print(f"{len(results)} instruction rows, {words} words: mean recall {mean:.2f}")
    for path, text, heard, r in results[: a.worst]:
        print(f"  {r:.2f}  {path[len(FOLDER):]}: \"{text}\" -> \"{heard}\"")
    if a.json:
        with open(a.json, "w") as f:
            json.dump([{"path": p, "words": t, "heard": h, "recall": r} for p, t, h, r in results], f, indent=1)


if __name__ == "__main__":
    main()
