#!/usr/bin/env python3
"""The content build: every voice line, sound, the music and the pictures.

    python3 tools/content/build.py --out build/content [--jobs N] [--only PREFIX]

Reads content/manifests/{voices,sounds,pictures}/*.tsv and writes
<out>/<resource path>.opus (voices), .ogg (sounds, music) or .png. Incremental: a row is
rebuilt only when its row text, its input files or the tool code it uses changed (hashes kept in <out>/.stamps.json).
Outputs of rows that were removed from the manifests are deleted. Needs no network once
tools/content/node_modules exists; without it, runs `npm ci` there once.
"""
import argparse
import hashlib
import json
import math
import os
import shutil
import subprocess
import sys
import tempfile
import time
from concurrent.futures import ProcessPoolExecutor, as_completed

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, HERE)

import audio  # noqa: E402
import languages  # noqa: E402
import manifest  # noqa: E402
import pictures  # noqa: E402
import synth  # noqa: E402
import voices  # noqa: E402

STAMPS = ".stamps.json"
EMOJI_DIR = os.path.join(HERE, "node_modules", "@twemoji", "svg")
# What a page or a package needs of each language: its folder's files and bytes.
LANGUAGE_LIST = "languages.json"
TOOL_FILES = {"voices": ["voices.py", "audio.py"], "sounds": ["synth.py", "audio.py"], "pictures": ["pictures.py"]}
# Effects are brought to one loudness, under the voice lines (voices.LOUDNESS, -16 LUFS), so a
# chime or a spray never drowns a word; their peaks stay at or below PEAK_CEILING (and below a
# row's own "level=", in dB, where it asks for a quieter sound). Music keeps its peak level.
EFFECTS_LOUDNESS = -20.0  # LUFS
PEAK_CEILING = -1.0       # dBFS


def file_hash(path, cache={}):
    if path not in cache:
        h = hashlib.sha256()
        with open(path, "rb") as f:
            h.update(f.read())
        cache[path] = h.hexdigest()
    return cache[path]


def row_key(row, art_dir, engine="festival"):
    """Hash of everything the row's output depends on."""
    h = hashlib.sha256()
    h.update(row.kind.encode())
    h.update("\t".join(row.fields).encode())
    for t in TOOL_FILES[row.kind]:
        h.update(file_hash(os.path.join(HERE, t)).encode())
    if row.kind == "voices":
        h.update(voices.engine_key(engine, row.language or "en").encode())
    if row.kind == "pictures":
        for f in pictures.input_files(row.fields[0], art_dir, EMOJI_DIR, row.where):
            if not os.path.isfile(f):
                raise pictures.PictureError(f"{row.where}: missing source file {f}")
            h.update(file_hash(f).encode())
    return h.hexdigest()


def effect_gain(wav, samples, level):
    """dB that bring an effect to EFFECTS_LOUDNESS, its peak kept under the ceiling."""
    peak = max((abs(v) for v in samples), default=0.0)
    if peak <= 0:
        return 0.0
    peak_db = 20 * math.log10(peak)
    gain = EFFECTS_LOUDNESS - audio.loudness(wav)
    return min(gain, min(PEAK_CEILING, level) - peak_db)


def build_row(kind, path, fields, options, where, dest, art_dir, engine="festival", language=""):
    """Runs in a worker process. Returns (output, error text or None, notes)."""
    notes = []
    try:
        if kind == "voices":
            made = voices.render(fields[0], options, dest, where, engine, language or "en")
            notes = [f"{where}: {n}" for n in made["notes"]]
            if language:
                # A line of another language is checked as it is stored: sound above the
                # silence, and no sample at full scale.
                if made["heard"] <= 0.05:
                    os.unlink(dest)
                    raise RuntimeError(f"{where}: the line is empty ({made['heard']:.2f} s heard)")
                if made["peak"] >= 0.999:
                    os.unlink(dest)
                    raise RuntimeError(f"{where}: the line clips (peak {made['peak']:.3f})")
        elif kind == "sounds":
            words = fields[0].split()
            level = "-9" if words[0] == "music" else "-3"
            for w in [w for w in words if w.startswith("level=")]:
                level = w[len("level="):]
                words.remove(w)
            float(level)  # a number of dB, reported with the row's place if not
            samples = synth.make(" ".join(words), where)
            os.makedirs(os.path.dirname(dest), exist_ok=True)
            with tempfile.TemporaryDirectory() as tmp:
                wav = os.path.join(tmp, "s.wav")
                ogg = os.path.join(tmp, "s.ogg")
                synth.write_wav(samples, wav)
                if words[0] == "music":
                    gain = ["gain", "-n", level]
                else:
                    gain = ["gain", f"{effect_gain(wav, samples, float(level)):.2f}"]
                r = subprocess.run(["sox", wav, "-C", "3", ogg, *gain],
                                   capture_output=True, text=True)
                if r.returncode != 0:
                    raise RuntimeError(f"{where}: sox failed: {r.stderr.strip()}")
                with open(ogg, "rb") as a, open(dest + ".part", "wb") as b:
                    b.write(a.read())
                os.replace(dest + ".part", dest)
        else:
            pictures.render(fields[0], int(fields[1]), int(fields[2]), dest, art_dir,
                            EMOJI_DIR, where)
        return path, None, notes
    except Exception as e:  # reported with the row's place, the build goes on
        return path, str(e), notes


def write_language_list(out, codes, outputs):
    """<out>/languages.json: each language's folder with its files and bytes, so the page
    fetches only the chosen language's part. Written only when it changes."""
    listing = {}
    for c in codes:
        files = sorted(f for f in outputs if f.startswith(c + "/"))
        listing[c] = {"folder": c, "files": files,
                      "bytes": sum(os.path.getsize(os.path.join(out, f)) for f in files
                                   if os.path.isfile(os.path.join(out, f)))}
    text = json.dumps(listing, indent=1, sort_keys=True) + "\n"
    dest = os.path.join(out, LANGUAGE_LIST)
    try:
        with open(dest, encoding="utf-8") as f:
            if f.read() == text:
                return
    except OSError:
        pass
    with open(dest + ".part", "w", encoding="utf-8") as f:
        f.write(text)
    os.replace(dest + ".part", dest)


def ensure_node_modules():
    if os.path.isdir(EMOJI_DIR):
        return
    print("content: node_modules missing, running npm ci in tools/content", flush=True)
    subprocess.run(["npm", "ci", "--no-audit", "--no-fund"], cwd=HERE, check=True)


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    ap.add_argument("--out", required=True, help="output folder (the built content)")
    ap.add_argument("--manifests", default=os.path.join(ROOT, "content", "manifests"))
    ap.add_argument("--art", default=os.path.join(ROOT, "content", "art"))
    ap.add_argument("--languages", default=None,
                    help="languages besides English (<code>/texts.tsv, <code>/voices/*.tsv); "
                         "default: languages/ beside the manifests folder")
    ap.add_argument("--jobs", type=int, default=os.cpu_count() or 2)
    ap.add_argument("--only", default="", help="build only rows whose path starts so")
    ap.add_argument("--force", action="store_true", help="rebuild every row")
    ap.add_argument("--engine", choices=("auto", "festival", "espeak"), default="auto",
                    help="voice engine (auto: Festival when it and its voice are installed)")
    args = ap.parse_args(argv)

    started = time.time()
    if args.languages is None:
        args.languages = os.path.join(os.path.dirname(os.path.abspath(args.manifests)), "languages")
    try:
        rows = manifest.read_all(args.manifests)
        codes = manifest.languages(args.languages)
        tables = {c: manifest.read_texts(args.languages, c) for c in codes}
        for c in codes:
            rows += manifest.read_language_voices(args.languages, c)
    except manifest.ManifestError as e:
        print(f"content: {e}", file=sys.stderr)
        return 1
    if any(r.kind == "pictures" for r in rows):
        ensure_node_modules()
    out = os.path.abspath(args.out)
    os.makedirs(out, exist_ok=True)
    stamp_file = os.path.join(out, STAMPS)
    try:
        with open(stamp_file, encoding="utf-8") as f:
            old = json.load(f)
    except (OSError, ValueError):
        old = {}

    engines = {}
    for lang in sorted({r.language or "en" for r in rows if r.kind == "voices"}):
        engine = args.engine
        if engine == "auto":
            engine, why = voices.detect_engine("festival", lang)
            if why:
                package = voices.LANGUAGES[lang]["package"]
                which = "" if lang == "en" else f"{lang} "
                print(f"content: WARNING: {why}; {which}voice lines fall back to espeak-ng "
                      f"(install festival {package} for the real voice)", flush=True)
        elif engine == "festival" and voices.detect_engine("festival", lang)[1]:
            print(f"content: {voices.detect_engine('festival', lang)[1]}", file=sys.stderr)
            return 1
        engines[lang] = engine
    engine = engines.get("en", args.engine)
    new, todo, errors, notes = {}, [], [], []
    for r in rows:
        try:
            key = row_key(r, args.art, engines.get(r.language or "en", engine))
        except Exception as e:
            errors.append(str(e))
            continue
        dest = os.path.join(out, r.output)
        new[r.output] = key
        if args.force or old.get(r.output) != key or not os.path.isfile(dest):
            if r.path.startswith(args.only) or r.output.startswith(args.only):
                todo.append((r, dest))
            elif r.output in old:
                new[r.output] = old[r.output]
            else:
                del new[r.output]

    # Each language's table of shown texts, copied beside its voices when it changed.
    for c in codes:
        src = os.path.join(args.languages, c, "texts.tsv")
        if os.path.isfile(src):
            rel = f"{c}/texts.tsv"
            new[rel] = file_hash(src)
            dest = os.path.join(out, rel)
            if old.get(rel) != new[rel] or not os.path.isfile(dest):
                os.makedirs(os.path.dirname(dest), exist_ok=True)
                shutil.copyfile(src, dest + ".part")
                os.replace(dest + ".part", dest)

    # Outputs no row claims any more.
    for stale in sorted(set(old) - set(new) - {STAMPS}):
        if args.only and not stale.startswith(args.only):
            new[stale] = old[stale]
            continue
        try:
            os.unlink(os.path.join(out, stale))
        except OSError:
            pass

    failed = set()
    # Slow rows (music, long synth recipes) first so the pool stays busy.
    todo.sort(key=lambda rd: (rd[0].kind != "sounds", rd[0].kind != "voices"))
    if todo:
        with ProcessPoolExecutor(max_workers=max(1, args.jobs)) as pool:
            futs = [pool.submit(build_row, r.kind, r.output, r.fields, r.options, r.where,
                                dest, args.art, engines.get(r.language or "en", engine),
                                r.language) for r, dest in todo]
            for fut in as_completed(futs):
                path, err, row_notes = fut.result()
                notes += row_notes
                if err:
                    errors.append(err)
                    failed.add(path)
    for r, _ in todo:
        if r.output in failed:
            new.pop(r.output, None)

    tmp = stamp_file + ".part"
    with open(tmp, "w", encoding="utf-8") as f:
        json.dump(new, f, indent=0, sort_keys=True)
    os.replace(tmp, stamp_file)

    write_language_list(out, codes, new)
    english_voices = [r.path for r in rows if r.kind == "voices" and not r.language]
    for c in codes:
        try:
            texts, spoken = languages.missing(os.path.dirname(args.languages), c, english_voices)
        except (OSError, ValueError, manifest.ManifestError) as e:
            errors.append(f"languages/{c}: {e}")
            continue
        size = sum(os.path.getsize(os.path.join(out, f)) for f in new
                   if f.startswith(c + "/") and os.path.isfile(os.path.join(out, f)))
        print(f"content: {c}: {len(tables[c])} texts, "
              f"{sum(1 for r in rows if r.language == c)} voice lines, {size / 1e6:.2f} MB")
        for t, where in sorted(texts.items()):
            print(f"content: WARNING: {c}: no words for {t!r} ({where}): shown in English")
        for p in spoken:
            print(f"content: WARNING: {c}: no voice row for {p}: spoken in English")

    counts = {k: sum(1 for r in rows if r.kind == k) for k in manifest.KINDS}
    print(f"content: {len(todo) - len(failed)} built, {len(rows) - len(todo)} up to date "
          f"({counts['voices']} voices, {counts['sounds']} sounds, "
          f"{counts['pictures']} pictures) in {time.time() - started:.1f} s")
    if counts["voices"]:
        print(f"content: voice lines spoken by {engine}")
    for n in sorted(notes):
        print(f"content: note: {n}")
    for e in errors:
        print(f"content: error: {e}", file=sys.stderr)
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
