#!/usr/bin/env python3
"""Content check: the built content matches the manifests and is usable.

    check_content.py --built <dir> [--manifests content/manifests]
                     [--required tests/content/required.txt] [--scan content/scenes ...]

Fails (exit 1, one line per fault) when:
- a manifest is malformed or two rows claim one output path;
- a row has no built file; a picture in the built folder that no row makes does not load or
  is over the limit below;
- a voice line is silent, not shorter than 6 s, clips, or (three words or more) is
  faster than WPM_MAX words a minute; a sound is silent or clips;
- a picture is not a valid PNG (chunks, CRC, pixel data) of the stated size, or is larger
  than MAX_PICTURE_SIDE a side or MAX_PICTURE_PIXELS in all (a picture bomb: the game would
  decode it whole);
- a path the code fixes (required.txt) has no manifest row;
- a scene or template file (--scan) names a resource that is neither built content nor
  a template file.
"""
import argparse
import json
import os
import re
import struct
import sys
import zlib
from concurrent.futures import ThreadPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import audio  # noqa: E402
import manifest  # noqa: E402
import voices  # noqa: E402

VOICE_MAX_S = 6.0
# Words a minute over the heard part of a line (first to last audible 10 ms), for lines
# of three words or more; [[...]] phoneme spans are no words. The build aims at 120.
WPM_MAX = 135
WPM_MIN_WORDS = 3
SILENT_RMS = 0.005
# The largest picture the content may hold (the widest backgrounds are 2400 x 1080).
MAX_PICTURE_SIDE = 4096
MAX_PICTURE_PIXELS = 4096 * 2048
RESOURCE = re.compile(r"^(Lines|SoundFx|SoundFx_Patrol|Music|Textures|Games|Patients)/.*[^/]$")


def audio_stats(path):
    """-> (seconds, peak, rms, heard seconds)."""
    try:
        s = audio.stats(path)
    except audio.AudioError as e:
        raise ValueError(str(e))
    return s["seconds"], s["peak"], s["rms"], s["heard"]


def words_a_minute(words, heard):
    """Pace of a voice row's words over its heard seconds; None when it has too few words."""
    n = len(voices.spoken_words(words))
    if n < WPM_MIN_WORDS or heard <= 0:
        return None
    return n * 60 / heard


class PictureTooLarge(ValueError):
    """A picture over the content's limit; says its size."""


def png_size(path):
    """Decode enough of a PNG to prove it loads; -> (width, height). A picture over the limit
    is refused from its header, and the pixel data is never inflated past the header's size."""
    with open(path, "rb") as f:
        data = f.read()
    if data[:8] != b"\x89PNG\r\n\x1a\n":
        raise ValueError("not a PNG file")
    pos, idat, ihdr, ended = 8, [], None, False
    while pos + 8 <= len(data):
        length, ctype = struct.unpack(">I4s", data[pos:pos + 8])
        body = data[pos + 8:pos + 8 + length]
        crc = data[pos + 8 + length:pos + 12 + length]
        if len(body) != length or len(crc) != 4 or \
                struct.unpack(">I", crc)[0] != zlib.crc32(ctype + body) & 0xFFFFFFFF:
            raise ValueError(f"broken {ctype!r} chunk")
        if ctype == b"IHDR":
            ihdr = struct.unpack(">IIBBBBB", body)
            w, h = ihdr[0], ihdr[1]
            if w > MAX_PICTURE_SIDE or h > MAX_PICTURE_SIDE or w * h > MAX_PICTURE_PIXELS:
                raise PictureTooLarge(f"{w}x{h}")
        elif ctype == b"IDAT":
            idat.append(body)
        elif ctype == b"IEND":
            ended = True
            break
        pos += 12 + length
    if not ihdr or not idat or not ended:
        raise ValueError("missing IHDR, IDAT or IEND")
    w, h, depth, ctype_, _, _, interlace = ihdr
    channels = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}.get(ctype_)
    if channels is None or interlace:
        raise ValueError("unexpected colour type or interlacing")
    expected = h * (1 + (w * channels * depth + 7) // 8)
    inflater = zlib.decompressobj()
    try:
        raw = inflater.decompress(b"".join(idat), expected + 1)
    except zlib.error as e:
        raise ValueError(f"damaged pixel data: {e}")
    if len(raw) > expected or inflater.unconsumed_tail:
        raise ValueError("pixel data is longer than its header says")
    if len(raw) != expected:
        raise ValueError("pixel data has the wrong length")
    return w, h


def check_row(row, built):
    path = os.path.join(built, row.output)
    if not os.path.isfile(path):
        return [f"{row.where}: {row.output!r} was not built"]
    try:
        if row.kind == "pictures":
            want = (int(row.fields[1]), int(row.fields[2]))
            try:
                got = png_size(path)
            except PictureTooLarge as e:
                return [f"{row.where}: {row.output!r} is {e}, over the limit of {MAX_PICTURE_SIDE} "
                        f"pixels a side and {MAX_PICTURE_PIXELS} in all"]
            if got != want:
                return [f"{row.where}: {row.output!r} is {got[0]}x{got[1]}, "
                        f"manifest says {want[0]}x{want[1]}"]
            return []
        secs, peak, rms, heard = audio_stats(path)
    except (ValueError, KeyError, OSError) as e:
        return [f"{row.where}: {row.output!r} does not load: {e}"]
    faults = []
    if rms < SILENT_RMS:
        faults.append(f"{row.where}: {row.output!r} is silent (RMS {rms:.4f})")
    if row.kind == "voices" and secs >= VOICE_MAX_S:
        faults.append(f"{row.where}: {row.output!r} lasts {secs:.2f} s (limit {VOICE_MAX_S} s)")
    wpm = words_a_minute(row.fields[0], heard) if row.kind == "voices" else None
    if wpm is not None and wpm > WPM_MAX:
        faults.append(f"{row.where}: {row.output!r} comes at {wpm:.0f} words a minute "
                      f"(limit {WPM_MAX}); shorten the line or slow it with speed=")
    if peak >= 0.999:
        faults.append(f"{row.where}: {row.output!r} clips (peak {peak:.3f})")
    return faults


def unlisted_picture_faults(rows, built):
    """Pictures in the built folder that no manifest row makes (left over, or dropped in by
    hand) are loaded by the game all the same: each must be a PNG within the limit."""
    listed = {r.output for r in rows}
    faults = []
    for base, _, names in os.walk(built):
        for name in sorted(names):
            if not name.endswith(".png"):
                continue
            full = os.path.join(base, name)
            rel = os.path.relpath(full, built).replace(os.sep, "/")
            if rel in listed:
                continue
            try:
                png_size(full)
            except PictureTooLarge as e:
                faults.append(f"{full}: a picture of {e} (no manifest row), over the limit of "
                              f"{MAX_PICTURE_SIDE} pixels a side and {MAX_PICTURE_PIXELS} in all")
            except (ValueError, OSError) as e:
                faults.append(f"{full}: a picture with no manifest row that does not load: {e}")
    return faults


def required_faults(rows, required_file):
    have = {r.output for r in rows}
    ext = {kind[:-1]: e for kind, e in manifest.EXTENSION.items()}
    faults = []
    with open(required_file, encoding="utf-8") as f:
        for n, line in enumerate(f, 1):
            line = line.rstrip("\n")
            if not line.strip() or line.startswith("#"):
                continue
            kind, _, path = line.partition("\t")
            if kind not in ext or not path:
                faults.append(f"{required_file}:{n}: expected voice|sound|picture<TAB>path")
            elif path + ext[kind] not in have:
                faults.append(f"{kind} {path!r} is used by the code but has no manifest row")
    return faults


def json_strings(value):
    if isinstance(value, str):
        yield value
    elif isinstance(value, dict):
        for v in value.values():
            yield from json_strings(v)
    elif isinstance(value, list):
        for v in value:
            yield from json_strings(v)


def with_parameters(doc, scan_dirs):
    """The root of the template a file gives parameters to, with them put in (None when that
    template is not found)."""
    for d in [d for s in scan_dirs for d in (s, os.path.join(s, "templates"))]:
        path = os.path.join(d, doc.get("template", "") + ".json")
        if os.path.isfile(path):
            with open(path, encoding="utf-8") as f:
                base = json.load(f)
            text = json.dumps(base.get("root", {}))
            for k, v in doc["with"].items():
                text = text.replace("{" + k + "}", json.dumps(str(v))[1:-1])
            return json.loads(text)
    return None


def scan_faults(rows, scan_dirs):
    have = {os.path.splitext(r.output)[0] for r in rows}
    files, templates = [], set()
    for d in scan_dirs:
        for base, _, names in os.walk(d):
            for name in names:
                if name.endswith(".json"):
                    full = os.path.join(base, name)
                    files.append(full)
                    rel = os.path.relpath(full, d)[:-5].replace(os.sep, "/")
                    parts = rel.split("/")
                    templates.update("/".join(parts[i:]) for i in range(len(parts)))
    faults = []
    for full in files:
        try:
            with open(full, encoding="utf-8") as f:
                doc = json.load(f)
        except (OSError, ValueError) as e:
            faults.append(f"{full}: cannot read: {e}")
            continue
        if isinstance(doc, dict) and "parameters" in doc:
            continue  # checked through each file that gives its parameters
        if isinstance(doc, dict) and isinstance(doc.get("with"), dict):
            doc = with_parameters(doc, scan_dirs) or doc
        for s in json_strings(doc):
            if RESOURCE.match(s) and s not in have and s not in templates:
                faults.append(f"{full}: names {s!r}, which is no built resource or template")
    return faults


def main(argv=None):
    ap = argparse.ArgumentParser(description="Check the built content.")
    ap.add_argument("--built", required=True)
    ap.add_argument("--manifests", default=os.path.join(ROOT, "content", "manifests"))
    ap.add_argument("--required", default=os.path.join(HERE, "required.txt"))
    ap.add_argument("--scan", action="append", default=[],
                    help="folder of scene/template JSON files to check (repeatable)")
    args = ap.parse_args(argv)

    try:
        rows = manifest.read_all(args.manifests)
    except manifest.ManifestError as e:
        print(f"FAIL {e}")
        return 1
    with ThreadPoolExecutor(max_workers=os.cpu_count() or 2) as pool:
        faults = [f for fs in pool.map(lambda r: check_row(r, args.built), rows) for f in fs]
    if args.required:
        faults += required_faults(rows, args.required)
        # Each game pack lists the paths its code fixes in a file of its own beside it.
        extra = os.path.join(os.path.dirname(args.required), "required")
        if os.path.isdir(extra):
            for name in sorted(os.listdir(extra)):
                if name.endswith(".txt"):
                    faults += required_faults(rows, os.path.join(extra, name))
    faults += unlisted_picture_faults(rows, args.built)
    faults += scan_faults(rows, [d for d in args.scan if os.path.isdir(d)])
    for f in faults:
        print(f"FAIL {f}")
    kinds = {k: sum(r.kind == k for r in rows) for k in manifest.KINDS}
    print(f"content check: {kinds['voices']} voices, {kinds['sounds']} sounds, "
          f"{kinds['pictures']} pictures, {len(faults)} faults")
    return 1 if faults else 0


if __name__ == "__main__":
    sys.exit(main())
