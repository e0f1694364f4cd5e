#!/usr/bin/env python3
"""Rewrites the picture catalogue table in content/README.md from the picture manifests.

    python3 tools/content/catalogue.py
"""
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import manifest  # noqa: E402

README = os.path.join(ROOT, "content", "README.md")
BEGIN, END = "<!-- catalogue:begin -->", "<!-- catalogue:end -->"


def table(rows):
    out = ["| resource path | size | made from | manifest |", "|---|---|---|---|"]
    for r in rows:
        src = r.fields[0].replace("|", "\\|")
        out.append(f"| `{r.path}` | {r.fields[1]}x{r.fields[2]} | `{src}` | "
                   f"{r.where.split(':')[0].split('/')[-1]} |")
    return "\n".join(out)


def main():
    rows = manifest.read_kind(os.path.join(ROOT, "content", "manifests"), "pictures")
    with open(README, encoding="utf-8") as f:
        text = f.read()
    a, b = text.index(BEGIN) + len(BEGIN), text.index(END)
    text = text[:a] + "\n" + table(rows) + "\n" + text[b:]
    with open(README, "w", encoding="utf-8") as f:
        f.write(text)
    print(f"catalogue: {len(rows)} pictures")


if __name__ == "__main__":
    main()
