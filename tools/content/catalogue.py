#!/usr/bin/env python3
"""Writes the picture catalogue, a Markdown table of every picture the manifests define (its
resource path, size, what it is made from and its manifest), into the build folder.

    python3 tools/content/catalogue.py [--out build/picture-catalogue.md]
"""
import argparse
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import manifest  # noqa: E402


def table(rows):
    out = ["| resource path | size | made from | manifest |", "|---|---|---|---|"]
    for r in rows:
        src = r.fields[0].replace("|", "\\|")
        out.append(f"| `{r.path}` | {r.fields[1]}x{r.fields[2]} | `{src}` | "
                   f"{r.where.split(':')[0].split('/')[-1]} |")
    return "\n".join(out)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", default=os.path.join(ROOT, "build", "picture-catalogue.md"))
    ap.add_argument("--manifests", default=os.path.join(ROOT, "content", "manifests"))
    args = ap.parse_args(argv)
    rows = manifest.read_kind(args.manifests, "pictures")
    os.makedirs(os.path.dirname(os.path.abspath(args.out)), exist_ok=True)
    with open(args.out, "w", encoding="utf-8") as f:
        f.write("# Picture catalogue\n\nEvery picture the manifests define.\n\n" + table(rows) + "\n")
    print(f"catalogue: {len(rows)} pictures -> {args.out}")


if __name__ == "__main__":
    main()
