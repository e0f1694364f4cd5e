#!/usr/bin/env python3
"""The durations table of the voice lines: shortest, longest, pace and loudness by folder.

    python3 tools/content/durations.py --built build/content [--write]

Measures the built voice lines (the same measures as the content check) and prints a
Markdown table; --write puts it into content/README.md between the durations markers.
"""
import argparse
import os
import statistics
import sys
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import audio  # noqa: E402
import manifest  # noqa: E402
import voices  # noqa: E402

README = os.path.join(ROOT, "content", "README.md")
BEGIN, END = "<!-- durations:begin -->", "<!-- durations:end -->"


def group(path):
    """Lines/UserMessages/x -> UserMessages; Lines/Games/Yummy/mmm -> Games."""
    parts = path.split("/")
    return parts[1] if len(parts) > 2 else parts[0]


def measure(row, built):
    f = os.path.join(built, row.output)
    s = audio.stats(f)
    n = len(voices.spoken_words(row.fields[0]))
    wpm = n * 60 / s["heard"] if n >= 3 and s["heard"] > 0 else None
    return row, s["seconds"], wpm, audio.loudness(f), s["peak"]


def table(built, manifests):
    rows = [r for r in manifest.read_kind(manifests, "voices")
            if os.path.isfile(os.path.join(built, r.output))]
    with ThreadPoolExecutor(max_workers=4) as pool:
        got = list(pool.map(lambda r: measure(r, built), rows))
    groups = {}
    for m in got:
        groups.setdefault(group(m[0].path), []).append(m)
    out = ["| folder | lines | shortest | longest | words a minute (3+ words: lowest – median – highest) | loudness LUFS (lowest – highest) |",
           "|---|---|---|---|---|---|"]

    def line(name, ms):
        short = min(ms, key=lambda m: m[1])
        long_ = max(ms, key=lambda m: m[1])
        paces = sorted(m[2] for m in ms if m[2] is not None)
        pace = (f"{paces[0]:.0f} – {statistics.median(paces):.0f} – {paces[-1]:.0f}"
                if paces else "–")
        louds = [m[3] for m in ms]
        return (f"| {name} | {len(ms)} | {short[1]:.2f} s `{short[0].path.split('/')[-1]}` | "
                f"{long_[1]:.2f} s `{long_[0].path.split('/')[-1]}` | {pace} | "
                f"{min(louds):.1f} – {max(louds):.1f} |")

    for name in sorted(groups):
        out.append(line(name, groups[name]))
    if got:
        out.append(line("**all**", got))
    peaks = max((m[4] for m in got), default=0)
    out.append("")
    out.append(f"{len(got)} lines; highest peak {peaks:.3f} of full scale. Durations are of "
               f"the files (with 0.05 s before and 0.12 s after the voice); words a minute "
               f"count the heard part only.")
    return "\n".join(out)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--built", required=True)
    ap.add_argument("--manifests", default=os.path.join(ROOT, "content", "manifests"))
    ap.add_argument("--write", action="store_true", help="update content/README.md")
    args = ap.parse_args(argv)
    text = table(args.built, args.manifests)
    print(text)
    if args.write:
        with open(README, encoding="utf-8") as f:
            doc = f.read()
        if BEGIN not in doc or END not in doc:
            print(f"{README} has no {BEGIN} ... {END} markers", file=sys.stderr)
            return 1
        head, rest = doc.split(BEGIN, 1)
        _, tail = rest.split(END, 1)
        with open(README, "w", encoding="utf-8") as f:
            f.write(f"{head}{BEGIN}\n{text}\n{END}{tail}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
