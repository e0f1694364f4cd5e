"""Languages besides English: what a language's table and voice rows leave in English.

The game shows a text in a language by its English words as the key (exactly, or by a key
with places {1}..{9} that stand for parts set from code, each looked up in turn or kept where
it has no two letters in a row); a text with no two letters in a row needs no entry. The same
rules as platform/core/language.cpp, so the build reports what the
game would fall back on.

    python3 tools/content/languages.py [--content content]   # what each language lacks
"""
import argparse
import json
import os
import re
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)
import manifest  # noqa: E402

_PLACE = re.compile(r"\{([1-9])\}")


_TWO_LETTERS = re.compile(r"[A-Za-z\u00c0-\u00d6\u00d8-\u00f6\u00f8-\u024f]{2}")
DEEPEST = 8


def needs_no_entry(text):
    return not _TWO_LETTERS.search(text)


def _patterns(table):
    out = []
    for key, words in table.items():
        if _PLACE.search(key):
            parts = _PLACE.split(key)
            rx = "".join(re.escape(p) if i % 2 == 0 else "(.+?)" for i, p in enumerate(parts))
            out.append(re.compile("^" + rx + "$"))
    return out


def _found(table, patterns, text, depth):
    if text in table:
        return True
    if depth >= DEEPEST:
        return False
    for rx in patterns:
        m = rx.match(text)
        if m and all(_found(table, patterns, g, depth + 1) or needs_no_entry(g) for g in m.groups()):
            return True
    return False


def has(table, text, patterns=None):
    if not text or needs_no_entry(text):
        return True
    return _found(table, patterns if patterns is not None else _patterns(table), text, 0)


def shown_texts(content_dir):
    """{text: first file naming it} of every "text" field in the scene and template files."""
    found = {}

    def walk(o, where):
        if isinstance(o, dict):
            for k, v in o.items():
                if k == "text" and isinstance(v, str):
                    found.setdefault(v, where)
                else:
                    walk(v, where)
        elif isinstance(o, list):
            for x in o:
                walk(x, where)

    for folder in ("scenes", "templates"):
        for dirpath, _, files in os.walk(os.path.join(content_dir, folder)):
            for name in sorted(files):
                if name.endswith(".json"):
                    file = os.path.join(dirpath, name)
                    with open(file, encoding="utf-8") as f:
                        walk(json.load(f), os.path.relpath(file, content_dir))
    return found


def missing(content_dir, code, english_voice_paths):
    """-> (texts shown in English {text: file}, voice paths spoken in English [path])."""
    langs = os.path.join(content_dir, "languages")
    table = manifest.read_texts(langs, code)
    pats = _patterns(table)
    texts = {t: w for t, w in shown_texts(content_dir).items() if not has(table, t, pats)}
    voiced = {r.path for r in manifest.read_language_voices(langs, code)}
    return texts, sorted(p for p in english_voice_paths if p not in voiced)


def main():
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--content", default=os.path.join(ROOT, "content"))
    args = ap.parse_args()
    english = [r.path for r in manifest.read_kind(os.path.join(args.content, "manifests"), "voices")]
    bad = 0
    for code in manifest.languages(os.path.join(args.content, "languages")):
        texts, voices = missing(args.content, code, english)
        for t, where in sorted(texts.items()):
            print(f"{code}: no words for {t!r} ({where})")
        for p in voices:
            print(f"{code}: no voice row for {p}")
        bad += len(texts) + len(voices)
    return 1 if bad else 0


if __name__ == "__main__":
    sys.exit(main())
