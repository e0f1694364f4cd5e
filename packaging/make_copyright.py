#!/usr/bin/env python3
"""Writes the package's machine-readable copyright file: the template with the installed
pictures that come from the emoji set (manifest rows with an `emoji:` layer) filled in.

usage: make_copyright.py TEMPLATE MANIFEST_DIR ASSETS_PREFIX OUT
"""
import pathlib
import sys


def emoji_pictures(manifests):
    paths = []
    for tsv in sorted(pathlib.Path(manifests).glob("*.tsv")):
        for line in tsv.read_text(encoding="utf-8").splitlines():
            if not line.strip() or line.startswith("#"):
                continue
            cols = line.split("\t")
            if len(cols) > 1 and "emoji:" in cols[1]:
                paths.append(cols[0])
    return sorted(set(paths))


def main():
    template, manifests, prefix, out = sys.argv[1:5]
    # A space cannot stand in a Files field: `?` matches it.
    files = [" " + f"{prefix}/{p}.png".replace(" ", "?") for p in emoji_pictures(manifests)]
    if not files:
        sys.exit("make_copyright.py: no picture from the emoji set in " + manifests)
    text = pathlib.Path(template).read_text(encoding="utf-8").replace("@EMOJI_FILES@", "\n".join(files))
    pathlib.Path(out).write_text(text, encoding="utf-8")


if __name__ == "__main__":
    main()
