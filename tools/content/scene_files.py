#!/usr/bin/env python3
"""The built form of the scene and template files.

    python3 tools/content/scene_files.py --source content --out build/scene-files

Reads <source>/scenes, <source>/templates and each language's own templates
(<source>/languages/<code>/templates) and writes the same folders into --out: each
name.json as name.json.gz (the same JSON text with the layout between its tokens left out,
gzip compressed), every other file (the order files) as it is. Each source file is checked
first, the way the game reads it; a file that does not parse stops the build with its path,
line and column, so the line numbers a content error names always refer to the source file.
Files in --out that no source file stands for any more are removed. A file whose built form
has not changed is not written again.
"""
import argparse
import gzip
import json
import os
import sys

FOLDERS = ("scenes", "templates", "languages")


def kept(folder, rel):
    """Of a language's folder only its own templates (languages/<code>/templates/...)."""
    parts = rel.replace(os.sep, "/").split("/")
    return folder != "languages" or (len(parts) > 3 and parts[2] == "templates")


class SceneFileError(Exception):
    pass


def _no_constant(name):
    raise ValueError(f"{name} is not a JSON number")


def check(text, where):
    """Parses the source text as the game does (NaN and Infinity are not JSON); raises
    SceneFileError naming the place."""
    try:
        json.loads(text, parse_constant=_no_constant)
    except json.JSONDecodeError as e:
        raise SceneFileError(f"{where}:{e.lineno}:{e.colno}: {e.msg}") from None
    except ValueError as e:
        raise SceneFileError(f"{where}: {e}") from None


def compact(text):
    """The JSON text without the white space between its tokens; strings are kept byte for byte."""
    out = []
    i, n = 0, len(text)
    while i < n:
        c = text[i]
        if c == '"':
            j = i + 1
            while j < n and text[j] != '"':
                j += 2 if text[j] == "\\" else 1
            out.append(text[i:j + 1])
            i = j + 1
        elif c in " \t\r\n":
            i += 1
        else:
            j = i
            while j < n and text[j] not in ' \t\r\n"':
                j += 1
            out.append(text[i:j])
            i = j
    return "".join(out)


def built_bytes(text):
    # mtime=0: the same source always gives the same bytes (reproducible packages).
    return gzip.compress(compact(text).encode("utf-8"), compresslevel=9, mtime=0)


def _write_if_changed(path, data):
    try:
        with open(path, "rb") as f:
            if f.read() == data:
                return False
    except OSError:
        pass
    os.makedirs(os.path.dirname(path), exist_ok=True)
    tmp = path + ".tmp"
    with open(tmp, "wb") as f:
        f.write(data)
    os.replace(tmp, path)
    return True


def build(source, out):
    """Writes the built form of source's scene and template folders into out. Returns the
    number of files written; raises SceneFileError for the first file that does not parse."""
    wanted = set()
    written = 0
    errors = []
    for folder in FOLDERS:
        top = os.path.join(source, folder)
        for dirpath, dirnames, filenames in os.walk(top):
            dirnames.sort()
            for name in sorted(filenames):
                src = os.path.join(dirpath, name)
                rel = os.path.relpath(src, source)
                if not kept(folder, rel):
                    continue
                with open(src, "rb") as f:
                    data = f.read()
                if name.endswith(".json"):
                    try:
                        text = data.decode("utf-8")
                    except UnicodeDecodeError as e:
                        errors.append(f"{src}: not UTF-8 text (byte {e.start})")
                        continue
                    try:
                        check(text, src)
                    except SceneFileError as e:
                        errors.append(str(e))
                        continue
                    rel += ".gz"
                    data = built_bytes(text)
                wanted.add(rel)
                written += _write_if_changed(os.path.join(out, rel), data)
    if errors:
        raise SceneFileError("\n".join(errors))
    for folder in FOLDERS:
        for dirpath, _, filenames in os.walk(os.path.join(out, folder)):
            for name in filenames:
                path = os.path.join(dirpath, name)
                if os.path.relpath(path, out) not in wanted:
                    os.remove(path)
    return written


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--source", required=True, help="the content folder (scenes/, templates/)")
    ap.add_argument("--out", required=True, help="where the built scenes/ and templates/ go")
    ap.add_argument("--stamp", help="a file touched when the build succeeded")
    args = ap.parse_args()
    try:
        build(args.source, args.out)
    except SceneFileError as e:
        print(e, file=sys.stderr)
        return 1
    if args.stamp:
        with open(args.stamp, "w") as f:
            f.write("")
    return 0


if __name__ == "__main__":
    sys.exit(main())
