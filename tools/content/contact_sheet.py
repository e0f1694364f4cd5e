#!/usr/bin/env python3
"""One PNG showing every built picture with its resource path, in manifest order.

    python3 tools/content/contact_sheet.py --built build/debug/content [--out FILE]

Writes <built>/../contact-sheet.png (in the build folder) unless --out names another file.

Uses ImageMagick's montage. Run the content build first.
"""
import argparse
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import manifest  # noqa: E402


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--built", required=True)
    ap.add_argument("--manifests", default=os.path.join(ROOT, "content", "manifests"))
    ap.add_argument("--out", help="default: contact-sheet.png in the build folder the content belongs to")
    ap.add_argument("--tile", type=int, default=104, help="thumbnail size in pixels")
    ap.add_argument("--columns", type=int, default=18)
    args = ap.parse_args()
    if not args.out:
        args.out = os.path.normpath(os.path.join(args.built, os.pardir, "contact-sheet.png"))

    rows = [r for r in manifest.read_kind(args.manifests, "pictures")]
    cmd = ["montage", "-background", "#8f7bb8", "-fill", "#1b1030", "-font", "DejaVu-Sans",
           "-pointsize", "9"]
    missing = 0
    for r in rows:
        png = os.path.join(args.built, r.output)
        if not os.path.isfile(png):
            missing += 1
            continue
        label = r.path.split("/", 1)[-1]  # drop the top folder to keep labels short
        cmd += ["-label", label, png]
    t = args.tile
    cmd += ["-geometry", f"{t}x{t}+4+4", "-tile", f"{args.columns}x", "+dither", "-colors", "160",
            "-depth", "8", args.out]
    os.makedirs(os.path.dirname(args.out), exist_ok=True)
    subprocess.run(cmd, check=True)
    print(f"contact sheet: {len(rows) - missing} pictures -> {args.out} "
          f"({os.path.getsize(args.out) // 1024} KiB)" + (f", {missing} not built" if missing else ""))
    return 1 if missing else 0


if __name__ == "__main__":
    sys.exit(main())
