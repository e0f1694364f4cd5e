"""Reading the content manifests (plain TSV files under content/manifests/).

Shared by the content build and the content check, so both read the rows the same way.
"""
import os
import re
import shlex
from dataclasses import dataclass, field

KINDS = ("voices", "sounds", "pictures")
# Voices are Opus (a speech codec), sounds and music Ogg Vorbis, pictures PNG.
EXTENSION = {"voices": ".opus", "sounds": ".ogg", "pictures": ".png"}
COLUMNS = {"voices": (2, 3), "sounds": (2, 2), "pictures": (4, 4)}
_BAD_PATH = re.compile(r"(^/|^\s|\s$|//|\.\.|\\|\.(png|ogg|opus|wav|json)$)")


class ManifestError(Exception):
    pass


@dataclass
class Row:
    kind: str           # "voices", "sounds" or "pictures"
    path: str           # resource path, no extension, spaces kept
    fields: list        # the columns after the path
    where: str          # "file:line" for messages
    options: dict = field(default_factory=dict)
    language: str = ""  # a language's voice line ("ca"): built under <out>/<language>/

    @property
    def output(self):
        return (self.language + "/" if self.language else "") + self.path + EXTENSION[self.kind]


def parse_options(words, where):
    """key=value words -> dict (values kept as text)."""
    out = {}
    for w in words:
        if "=" not in w:
            raise ManifestError(f"{where}: expected key=value, got {w!r}")
        k, v = w.split("=", 1)
        out[k] = v
    return out


def read_kind(manifest_dir, kind):
    folder = os.path.join(manifest_dir, kind)
    rows = []
    if not os.path.isdir(folder):
        return rows
    for name in sorted(os.listdir(folder)):
        if not name.endswith(".tsv"):
            continue
        file = os.path.join(folder, name)
        with open(file, encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\r\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                where = f"{kind}/{name}:{n}"
                cols = line.split("\t")
                lo, hi = COLUMNS[kind]
                if not lo <= len(cols) <= hi:
                    raise ManifestError(
                        f"{where}: expected {lo} columns separated by TAB, got {len(cols)}")
                path = cols[0]
                if not path or _BAD_PATH.search(path):
                    raise ManifestError(f"{where}: bad resource path {path!r}")
                fields = [c.strip() for c in cols[1:]]
                if any(not c for c in fields[: lo - 1]):
                    raise ManifestError(f"{where}: empty column")
                row = Row(kind, path, fields, where)
                if kind == "voices" and len(fields) > 1:
                    # Values with spaces are quoted: festival="Mm, yum!"
                    try:
                        words = shlex.split(fields[1])
                    except ValueError as e:
                        raise ManifestError(f"{where}: option column: {e}")
                    row.options = parse_options(words, where)
                if kind == "pictures":
                    for c in fields[1:3]:
                        if not c.isdigit() or not 1 <= int(c) <= 4096:
                            raise ManifestError(f"{where}: bad size {c!r}")
                rows.append(row)
    return rows


def read_all(manifest_dir):
    """All rows of every kind; raises ManifestError when two rows claim one output."""
    rows = []
    for kind in KINDS:
        rows += read_kind(manifest_dir, kind)
    seen = {}
    for r in rows:
        # A voice and a sound are both clips the game finds by path alone (.opus or .ogg):
        # one path may be only one of them.
        key = (r.path, "clip") if r.kind in ("voices", "sounds") else r.output
        other = seen.get(key)
        if other:
            raise ManifestError(f"{r.where}: {r.output!r} already claimed at {other.where}")
        seen[key] = r
    return rows


# Languages besides English: content/languages/<code>/texts.tsv (shown texts, keyed by the
# English words) and content/languages/<code>/voices/*.tsv (voice rows with the English paths).
LANGUAGE_CODE = re.compile(r"^[a-z]{2,3}$")


def languages(languages_dir):
    """The language codes that have a folder, sorted."""
    if not os.path.isdir(languages_dir):
        return []
    return sorted(c for c in os.listdir(languages_dir)
                  if LANGUAGE_CODE.match(c) and os.path.isdir(os.path.join(languages_dir, c)))


def read_language_voices(languages_dir, code):
    """A language's voice rows; raises ManifestError on a path claimed twice."""
    rows = read_kind(os.path.join(languages_dir, code), "voices")
    seen = {}
    for r in rows:
        r.language = code
        r.where = f"languages/{code}/{r.where}"
        if r.path in seen:
            raise ManifestError(f"{r.where}: {r.path!r} already claimed at {seen[r.path].where}")
        seen[r.path] = r
    return rows


def read_texts(languages_dir, code):
    """A language's table of shown texts: {english: words}; raises ManifestError naming the
    line of a malformed or repeated row."""
    file = os.path.join(languages_dir, code, "texts.tsv")
    out = {}
    if not os.path.isfile(file):
        return out
    with open(file, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\r\n")
            if not line.strip() or line.startswith("#"):
                continue
            where = f"languages/{code}/texts.tsv:{n}"
            cols = line.split("\t")
            if len(cols) != 2 or not cols[0] or not cols[1].strip():
                raise ManifestError(f"{where}: expected the English text, one TAB, its words")
            if cols[0] in out:
                raise ManifestError(f"{where}: {cols[0]!r} has a row already")
            out[cols[0]] = cols[1]
    return out
