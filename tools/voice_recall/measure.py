#!/usr/bin/env python3
"""How clearly the spoken instructions can be heard: word recall by an offline recogniser.

    python3 tools/voice_recall/measure.py --built build/debug/content [--out FILE] [--compare OTHER]
    python3 tools/voice_recall/measure.py --load FILE.json [--compare OTHER] [--markdown]

Each instruction row of content/manifests/voices/*.tsv is decoded from its built clip
(<built>/<path>.opus, 16 kHz mono through opusdec and sox), recognised by pocketsphinx with the
US English model, and scored by word recall: the share of the row's words (lower case, no
punctuation, counted as a multiset) found in what was recognised. Every clip is heard twice: by
a decoder given the whole clip at once, and by a streaming decoder fed it in small chunks as a
live decoder is (its feature normalisation learns as the audio comes). The letter clips
(Lines/Alphabet/<letter>) are heard under a grammar of the 26 letter names. Prints every row,
the means, the worst ten rows, the words heard least often, the letters, and the clips longer
than 4.5 s.

--out FILE.json writes everything (and FILE.tsv beside it, one row a line); --compare OTHER
(a .json written by --out) sets this run against that one row by row, matched by path.
--load prints a saved run without measuring; --markdown prints the figures as Markdown.
--manifests DIR names the voice manifests (default: the checkout the build belongs to).
--words W,W,... also prints those words (and --rows PATH,PATH,... those rows), word by word.
Not part of the test suite: the packages it needs are in tools/voice_recall/deps.txt.
"""
import argparse
import array
import datetime
import json
import os
import re
import subprocess
import tempfile
import sys
from collections import Counter
from concurrent.futures import ProcessPoolExecutor

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
MODEL = "/usr/share/pocketsphinx/model/en-us"
PACKAGES = ("pocketsphinx-en-us", "python3-pocketsphinx", "libpocketsphinx3", "sox")
RATE = 16000
LONG_SECONDS = 4.5          # an instruction clip longer than this is flagged
HEARD_DB = -48.0            # a 10 ms frame louder than this (dBFS, mean power) is heard
WORST_ROWS = 10
WORST_WORDS = 15
WORD_MIN_COUNT = 3          # a word must occur this often to be ranked among the worst
# The streaming decoder is fed this many samples at a time (64 ms), as a live recogniser is
# fed from a microphone, and normalises its features as it goes, not over the whole clip.
CHUNK = 1024
DECODERS = ("whole", "stream")   # the keys: "recall" (whole clip) and "recall_stream"
LETTERS = "abcdefghijklmnopqrstuvwxyz"
LETTER_PATH = "Lines/Alphabet/"
LETTER_GRAMMAR = ("#JSGF V1.0;\ngrammar letters;\npublic <letter> = "
                  + " | ".join(LETTERS) + ";\n")

# A row outside Lines/UserMessages/ instructs when it has this many words or more and one of
# its sentences starts with one of these verbs (after an optional "let's").
INSTRUCTION_WORDS = 3
VERBS = {"tap", "drag", "put", "give", "find", "take", "try", "have", "help", "build", "fix",
         "copy", "feed", "match", "spell", "count", "press", "touch", "pick", "choose", "make",
         "move", "pop", "catch", "fill", "sort", "turn", "paint", "colour", "color", "clean",
         "wash", "bring", "get", "join", "draw", "trace", "listen", "look", "drop", "fly",
         "drive", "swipe", "slide", "shake", "open", "close", "push", "pull", "stack"}

_PHONEMES = re.compile(r"\[\[.*?\]\]")     # a manifest's phoneme spans are no words
_NOT_WORD = re.compile(r"[^a-z0-9' ]+")


# ---- rows ------------------------------------------------------------------------------

def read_rows(manifest_dir):
    """(path, text, "file:line") of every voice row, in file order."""
    rows = []
    for name in sorted(os.listdir(manifest_dir)):
        if not name.endswith(".tsv"):
            continue
        with open(os.path.join(manifest_dir, name), encoding="utf-8") as f:
            for n, line in enumerate(f, 1):
                line = line.rstrip("\r\n")
                if not line.strip() or line.lstrip().startswith("#"):
                    continue
                cols = line.split("\t")
                if len(cols) < 2 or not cols[0] or not cols[1].strip():
                    print(f"{name}:{n}: skipped, expected path TAB words", file=sys.stderr)
                    continue
                rows.append((cols[0], cols[1].strip(), f"{name}:{n}"))
    return rows


def words(text):
    """Lower case, punctuation gone, hyphens and slashes split: "Let's go!" -> ["lets", "go"]."""
    t = _PHONEMES.sub(" ", text).lower().replace("-", " ").replace("/", " ")
    t = t.replace("\u2019", "'")
    t = _NOT_WORD.sub(" ", t).replace("'", "")
    return t.split()


def sentences(text):
    return [s for s in re.split(r"[.!?,;:]+", _PHONEMES.sub(" ", text)) if words(s)]


def is_instruction(path, text):
    """Rows under Lines/UserMessages/, and other rows of three words or more with a sentence
    that starts with a verb telling the child what to do ("Oops! Try again!")."""
    if path.startswith("Lines/UserMessages/"):
        return True
    if len(words(text)) < INSTRUCTION_WORDS:
        return False
    for s in sentences(text):
        w = words(s)
        if w[0] == "lets" and len(w) > 1:
            w = w[1:]
        if w[0] in VERBS:
            return True
    return False


def letter_of(path):
    """"Lines/Alphabet/q" -> "q"; None for any other row."""
    if path.startswith(LETTER_PATH):
        rest = path[len(LETTER_PATH):]
        if len(rest) == 1 and rest.lower() in LETTERS:
            return rest.lower()
    return None


# ---- scoring ---------------------------------------------------------------------------

def load_pronunciations(dict_path):
    """word -> set of phone strings, from the recogniser's own dictionary."""
    pron = {}
    with open(dict_path, encoding="utf-8", errors="replace") as f:
        for line in f:
            parts = line.split()
            if len(parts) < 2:
                continue
            w = re.sub(r"\(\d+\)$", "", parts[0]).replace("'", "")
            pron.setdefault(w, set()).add(" ".join(parts[1:]))
    return pron


def match(expected, heard, pron=None):
    """For each expected word, True when a recognised word accounts for it. Each recognised
    word is used once (multiset). With pron, a word spelled otherwise but said the same
    ("colour" heard as "color"), or two recognised words said as the one ("onto" heard as
    "on to"), count too, after every exact match has been taken."""
    used = [False] * len(heard)
    found = [False] * len(expected)

    def take(i, test, width=1):
        for j in range(len(heard) - width + 1):
            if not any(used[j:j + width]) and test(heard[j:j + width]):
                used[j:j + width] = [True] * width
                found[i] = True
                return

    for i, w in enumerate(expected):
        take(i, lambda h: h[0] == w)
    if pron is not None:
        for i, w in enumerate(expected):
            if not found[i] and w in pron:
                take(i, lambda h: bool(pron.get(h[0], set()) & pron[w]))
        for i, w in enumerate(expected):
            if not found[i] and w in pron:
                take(i, lambda h: any(f"{x} {y}" in pron[w] for x in pron.get(h[0], ())
                                      for y in pron.get(h[1], ())), 2)
    return found


def recall(found):
    return sum(found) / len(found) if found else 0.0


# ---- audio and recognition -------------------------------------------------------------

def decode_pcm(ogg):
    """16 kHz mono signed 16-bit samples of a clip, as bytes. No dither (-D): sox's dither is
    random, and that faint noise alone changes what the recogniser hears in some rows. Debian's
    sox reads no Opus, so an .opus clip is first decoded to a WAV by opusdec."""
    source, wav = ogg, None
    if ogg.endswith(".opus"):
        fd, wav = tempfile.mkstemp(suffix=".wav")
        os.close(fd)
        r = subprocess.run(["opusdec", "--quiet", "--float", ogg, wav], capture_output=True, timeout=120)
        if r.returncode != 0:
            os.unlink(wav)
            raise RuntimeError(f"opusdec could not decode {ogg}: {r.stderr.decode(errors='replace')[:200]}")
        source = wav
    try:
        r = subprocess.run(["sox", "-V1", source, "-D", "-t", "raw", "-r", str(RATE), "-c", "1", "-b", "16",
                            "-e", "signed-integer", "-"], capture_output=True, timeout=120)
    finally:
        if wav:
            os.unlink(wav)
    if r.returncode != 0:
        raise RuntimeError(f"sox could not decode {ogg}: {r.stderr.decode(errors='replace')[:200]}")
    return r.stdout


def heard_seconds(pcm):
    """From the first to the last 10 ms frame above HEARD_DB: the clip without its silences
    at either end."""
    a = array.array("h")
    a.frombytes(pcm[: len(pcm) // 2 * 2])
    n = RATE // 100
    floor = n * (32768.0 ** 2) * 10 ** (HEARD_DB / 10)
    loud = [i for i in range(0, len(a), n) if sum(x * x for x in a[i:i + n]) > floor]
    return min((loud[-1] + n - loud[0]) / RATE, len(a) / RATE) if loud else 0.0


def import_pocketsphinx():
    try:
        import pocketsphinx
    except ImportError:
        # Debian's binding lives with the system Python; another python3 of the same version
        # (pyenv, a venv) can load it from there.
        sys.path.append("/usr/lib/python3/dist-packages")
        import pocketsphinx
    return pocketsphinx


class Recogniser:
    def __init__(self, model=MODEL):
        ps = import_pocketsphinx()
        self.dict = os.path.join(model, "cmudict-en-us.dict")
        self.lm = os.path.join(model, "en-us.lm.bin")
        self.hmm = os.path.join(model, "en-us")
        for p in (self.dict, self.lm, self.hmm):
            if not os.path.exists(p):
                raise SystemExit(f"{p} is missing: apt-get install $(cat {HERE}/deps.txt)")
        config = ps.Decoder.default_config()
        config.set_string("-hmm", self.hmm)
        config.set_string("-lm", self.lm)
        config.set_string("-dict", self.dict)
        config.set_string("-logfn", os.devnull)
        self.ps, self.config = ps, config

    def hear(self, pcm, stream=False, grammar=None):
        """What the recogniser makes of a clip. stream: fed CHUNK samples at a time, as a live
        decoder is; otherwise the whole clip at once. grammar: a JSGF grammar in place of the
        language model (the letter names)."""
        # A fresh decoder for every clip: one decoder carries what it learnt of the previous
        # clips (the cepstral mean) into the next, so a row's result would depend on the rows
        # before it, and two runs with different rows could not be compared.
        d = self.ps.Decoder(self.config)
        if grammar:
            d.set_jsgf_string("grammar", grammar)
            d.set_search("grammar")
        d.start_utt()
        if stream:
            step = CHUNK * 2
            for i in range(0, len(pcm), step):
                d.process_raw(pcm[i:i + step], False, False)
        else:
            d.process_raw(pcm, False, True)
        d.end_utt()
        h = d.hyp()
        return h.hypstr if h is not None else ""


# ---- a run -----------------------------------------------------------------------------

def default_manifests(built):
    """<checkout>/build/<preset>/content -> <checkout>/content/manifests/voices when it exists."""
    checkout = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(built))))
    candidate = os.path.join(checkout, "content", "manifests", "voices")
    if os.path.isdir(candidate):
        return candidate
    return os.path.join(ROOT, "content", "manifests", "voices")


def versions():
    out = {}
    for p in PACKAGES:
        r = subprocess.run(["dpkg-query", "-W", "-f", "${Version}", p], capture_output=True, text=True)
        out[p] = r.stdout.strip() if r.returncode == 0 else "not installed"
    return out


def git_head(folder):
    """The checkout's last commit, and whether the manifests have changes not committed yet."""
    r = subprocess.run(["git", "-C", folder, "log", "-1", "--format=%h %s"],
                       capture_output=True, text=True)
    if r.returncode != 0:
        return ""
    st = subprocess.run(["git", "-C", folder, "status", "--porcelain", "--", "."],
                        capture_output=True, text=True)
    dirty = " (+ manifest changes not committed)" if st.stdout.strip() else ""
    return r.stdout.strip() + dirty


_worker = None


def _hear_file(ogg, grammar=None):
    """(whole-clip text, streamed text, pcm length, sound length) of one clip, in a worker
    process."""
    global _worker
    if _worker is None:
        _worker = Recogniser()
    pcm = decode_pcm(ogg)
    return (_worker.hear(pcm, False, grammar), _worker.hear(pcm, True, grammar),
            len(pcm) / (2 * RATE), heard_seconds(pcm))


def scored(path, text, where, expected, heard_text, stream_text, seconds, sound, pron):
    """A measured row: what each decoder heard of the expected words."""
    heard, streamed = words(heard_text), words(stream_text)
    exact, alike = match(expected, heard), match(expected, heard, pron)
    in_stream, stream_alike = match(expected, streamed), match(expected, streamed, pron)
    return {"path": path, "text": text, "where": where, "heard": heard_text,
            "heard_stream": stream_text, "words": expected, "found": exact,
            "found_alike": alike, "found_stream": in_stream, "found_stream_alike": stream_alike,
            "recall": recall(exact), "recall_alike": recall(alike), "recall_stream": recall(in_stream),
            "recall_stream_alike": recall(stream_alike),
            "seconds": seconds, "heard_seconds": sound}


def measure(built, manifest_dir, pron, jobs=1):
    """-> (instruction rows, letter rows, rows without a clip)."""
    todo, missing = [], []
    for path, text, where in read_rows(manifest_dir):
        letter = letter_of(path)
        if letter is None and (not is_instruction(path, text) or not words(text)):
            continue
        # A voice line is Opus (.opus) since the content build moved to it; older builds hold .ogg.
        ogg = next((f for f in (os.path.join(built, path + ext) for ext in (".opus", ".ogg")) if os.path.isfile(f)), "")
        if ogg:
            todo.append((path, text, where, ogg, letter))
        else:
            missing.append({"path": path, "text": text, "where": where})
    # Every clip has a decoder of its own, so the result is the same however many run at once.
    with ProcessPoolExecutor(max_workers=max(1, jobs)) as pool:
        futures = [pool.submit(_hear_file, t[3], LETTER_GRAMMAR if t[4] else None) for t in todo]
        rows, letters = [], []
        for (path, text, where, ogg, letter), fut in zip(todo, futures):
            try:
                heard_text, stream_text, seconds, sound = fut.result()
            except (RuntimeError, subprocess.TimeoutExpired) as e:
                print(f"{where}: {e}", file=sys.stderr)
                missing.append({"path": path, "text": text, "where": where})
                continue
            expected = [letter] if letter else words(text)
            r = scored(path, text, where, expected, heard_text, stream_text, seconds, sound, pron)
            (letters if letter else rows).append(r)
    return rows, letters, missing


def word_table(rows, key="found"):
    """word -> [heard, said] over all rows."""
    table = {}
    for r in rows:
        for w, f in zip(r["words"], r[key]):
            t = table.setdefault(w, [0, 0])
            t[0] += int(f)
            t[1] += 1
    return table


def worst_words(table, n=WORST_WORDS, min_count=WORD_MIN_COUNT):
    ranked = [(h / s, -s, w) for w, (h, s) in table.items() if s >= min_count]
    return [(w, table[w][0], table[w][1]) for _, _, w in sorted(ranked)[:n]]


def mean(values):
    values = list(values)
    return sum(values) / len(values) if values else 0.0


def is_whole(text):
    """A whole sentence starts with a capital and ends with . ! or ?; the parts said before
    and after a number ("Let's count! Drag", "logs onto the fire!") do not."""
    t = _PHONEMES.sub(" ", text).strip().strip('"\u201d')
    return bool(t) and t[0].isupper() and t[-1] in ".!?"


def is_full(row):
    return is_whole(row["text"])


def summary(rows):
    full = [r for r in rows if is_full(r)]
    parts = [r for r in rows if not is_full(r)]
    return {"rows": len(rows),
            "full_rows": len(full), "mean_recall_full": mean(r["recall"] for r in full),
            "part_rows": len(parts), "mean_recall_parts": mean(r["recall"] for r in parts),
            "mean_recall": mean(r["recall"] for r in rows),
            "mean_recall_alike": mean(r["recall_alike"] for r in rows),
            "mean_recall_stream": mean(r.get("recall_stream", 0.0) for r in rows),
            "mean_recall_full_stream": mean(r.get("recall_stream", 0.0) for r in full),
            "words": sum(len(r["words"]) for r in rows),
            "words_heard": sum(sum(r["found"]) for r in rows),
            "long": sum(1 for r in rows if r["seconds"] > LONG_SECONDS),
            "longest": max((r["seconds"] for r in rows), default=0.0)}


def letter_summary(letters):
    """Letters heard as themselves, by each decoder."""
    return {"letters": len(letters),
            "heard": sum(1 for r in letters if r["recall"] == 1.0),
            "heard_stream": sum(1 for r in letters if r.get("recall_stream") == 1.0)}


def watched(rows, names, key="found"):
    """word -> [heard, said] for the named words only (every one of them, said or not)."""
    table = word_table(rows, key)
    return [(w, *table.get(w, [0, 0])) for w in names]


# ---- printing --------------------------------------------------------------------------

def print_report(run):
    rows = run["rows"]
    s = run["summary"]
    print(f"built:     {run['built']}")
    print(f"manifests: {run['manifests']}  ({run['checkout_head']})")
    print(f"recogniser: pocketsphinx, model {MODEL} ({', '.join(f'{k} {v}' for k, v in run['versions'].items())})")
    print()
    print(f"{'recall':>6} {'alike':>5} {'stream':>6} {'secs':>5} {'sound':>5}  path | said -> heard | streamed")
    for r in sorted(rows, key=lambda r: r["path"]):
        flag = " LONG" if r["seconds"] > LONG_SECONDS else ""
        print(f"{r['recall']:6.2f} {r['recall_alike']:5.2f} {r.get('recall_stream', 0):6.2f} {r['seconds']:5.2f} "
              f"{r.get('heard_seconds', 0):5.2f}{flag:5} "
              f"{r['path']} | {r['text']} -> {r['heard']} | {r.get('heard_stream', '')}")
    print()
    print(f"rows: {s['rows']}   words: {s['words_heard']} of {s['words']} heard")
    print(f"mean recall: {s['mean_recall']:.3f}   (same-sounding spellings counted: {s['mean_recall_alike']:.3f})"
          f"   streaming decoder: {s['mean_recall_stream']:.3f}")
    print(f"  whole instructions: {s['full_rows']} rows, mean {s['mean_recall_full']:.3f}"
          f"   streaming: {s['mean_recall_full_stream']:.3f}")
    print(f"  parts said before or after a number: {s['part_rows']} rows, mean {s['mean_recall_parts']:.3f}")
    print()
    print(f"worst {WORST_ROWS} whole instructions:")
    for r in worst_rows([r for r in rows if is_full(r)]):
        print(f"  {r['recall']:.2f}  {r['path']}  \"{r['text']}\" -> \"{r['heard']}\"")
    print()
    print(f"worst {WORST_ROWS} rows of all:")
    for r in worst_rows(rows):
        print(f"  {r['recall']:.2f}  {r['path']}  \"{r['text']}\" -> \"{r['heard']}\"")
    print()
    print(f"worst words (said {WORD_MIN_COUNT} times or more): heard / said")
    for w, h, n in worst_words(word_table(rows)):
        print(f"  {w:12} {h:3} / {n:<3} {h / n:.2f}")
    print()
    long_rows = sorted((r for r in rows if r["seconds"] > LONG_SECONDS), key=lambda r: -r["seconds"])
    print(f"clips longer than {LONG_SECONDS} s: {len(long_rows)} (longest {s['longest']:.2f} s)"
          f"   clip / sound without the silence at its ends:")
    for r in long_rows:
        print(f"  {r['seconds']:.2f} / {r.get('heard_seconds', 0):.2f}  {r['path']}  \"{r['text']}\"")
    letters = run.get("letters", [])
    if letters:
        ls = letter_summary(letters)
        print()
        print(f"letters under a grammar of the {len(LETTERS)} letter names: {ls['heard']} of {ls['letters']}"
              f" heard as themselves, streaming decoder {ls['heard_stream']}")
        for r in letters:
            if r["recall"] < 1 or r.get("recall_stream", 0) < 1:
                print(f"  {r['path']}  heard \"{r['heard']}\", streamed \"{r.get('heard_stream', '')}\"")
    if run["missing"]:
        print()
        print(f"rows without a built clip: {len(run['missing'])}")
        for m in run["missing"]:
            print(f"  {m['where']}  {m['path']}")


def worst_rows(rows, n=WORST_ROWS):
    return sorted(rows, key=lambda r: (r["recall"], -len(r["words"]), r["path"]))[:n]


def print_compare(before, after):
    """before and after are runs (dicts as written by --out)."""
    b = {r["path"]: r for r in before["rows"]}
    a = {r["path"]: r for r in after["rows"]}
    common = sorted(set(b) & set(a))
    print(f"comparison: before {before['built']} ({before.get('checkout_head', '')})")
    print(f"            after  {after['built']} ({after.get('checkout_head', '')})")
    print()
    print(f"{'before':>6} {'after':>6} {'secs b':>6} {'secs a':>6}  path")
    for p in common:
        rb, ra = b[p], a[p]
        if rb["text"] == ra["text"] and abs(rb["recall"] - ra["recall"]) < 1e-9:
            continue
        print(f"{rb['recall']:6.2f} {ra['recall']:6.2f} {rb['seconds']:6.2f} {ra['seconds']:6.2f}  {p}")
        if rb["text"] != ra["text"]:
            print(f"{'':29}was \"{rb['text']}\" -> \"{rb['heard']}\"")
            print(f"{'':29}now \"{ra['text']}\" -> \"{ra['heard']}\"")
    print()
    mb = mean(b[p]["recall"] for p in common)
    ma = mean(a[p]["recall"] for p in common)
    print(f"rows in both: {len(common)}   mean recall {mb:.3f} -> {ma:.3f}")
    print(f"all rows: {before['summary']['rows']} rows, mean {before['summary']['mean_recall']:.3f}"
          f" -> {after['summary']['rows']} rows, mean {after['summary']['mean_recall']:.3f}")
    fb = mean(b[p]["recall"] for p in common if is_full(b[p]))
    fa = mean(a[p]["recall"] for p in common if is_full(a[p]))
    print(f"whole instructions in both: mean recall {fb:.3f} -> {fa:.3f}")
    print(f"same-sounding spellings counted: {before['summary']['mean_recall_alike']:.3f}"
          f" -> {after['summary']['mean_recall_alike']:.3f}")
    sb = mean(b[p].get("recall_stream", 0.0) for p in common)
    sa = mean(a[p].get("recall_stream", 0.0) for p in common)
    print(f"streaming decoder, rows in both: mean recall {sb:.3f} -> {sa:.3f}")
    lb, la = letter_summary(before.get("letters", [])), letter_summary(after.get("letters", []))
    if lb["letters"] or la["letters"]:
        print(f"letters heard: {lb['heard']} / {lb['letters']} -> {la['heard']} / {la['letters']}"
              f"   streaming: {lb['heard_stream']} / {lb['letters']} -> {la['heard_stream']} / {la['letters']}")
    print(f"clips over {LONG_SECONDS} s: {before['summary']['long']} -> {after['summary']['long']}"
          f"   longest {before['summary']['longest']:.2f} -> {after['summary']['longest']:.2f} s")
    only_b, only_a = sorted(set(b) - set(a)), sorted(set(a) - set(b))
    if only_b:
        print(f"only before: {', '.join(only_b)}")
    if only_a:
        print(f"only after: {', '.join(only_a)}")
    print()
    wb, wa = word_table(before["rows"]), word_table(after["rows"])
    names = [w for w, _, _ in worst_words(wb)]
    names += [w for w, _, _ in worst_words(wa) if w not in names]
    print("words: heard / said, before -> after")
    for w in names:
        hb, sb = wb.get(w, [0, 0])
        ha, sa = wa.get(w, [0, 0])
        print(f"  {w:12} {hb:3} / {sb:<3} -> {ha:3} / {sa:<3}")


def short(path):
    return path.replace("Lines/UserMessages/", "")


def _tally(t):
    return f"{t[0]} / {t[1]}"


def print_watched(run, before, names, paths, md):
    """The named words (heard / said, and in brackets with same-sounding spellings counted)
    and rows (recall), by each decoder, before -> after."""
    runs = ([("before", before)] if before else []) + [("after" if before else "now", run)]
    if names:
        cols = []
        for label, r in runs:
            for dec in DECODERS:
                key = "found" if dec == "whole" else "found_stream"
                if not all(key in x for x in r["rows"]):
                    continue    # a run saved before the streaming decoder was measured
                alike = key + "_alike" if all(key + "_alike" in x for x in r["rows"]) else key
                cols.append((f"{label} {dec}", watched(r["rows"], names, key), watched(r["rows"], names, alike)))
        if md:
            print("| word | " + " | ".join(c for c, _, _ in cols) + " |\n|---|" + "---|" * len(cols))
        else:
            print("words, heard / said (same-sounding spellings counted): " + ", ".join(c for c, _, _ in cols))
        for i, w in enumerate(names):
            cells = [f"{_tally(t[i][1:])} ({t2[i][1]})" for _, t, t2 in cols]
            print(f"| {w} | " + " | ".join(cells) + " |" if md else f"  {w:12} " + "   ".join(f"{c:>11}" for c in cells))
        print()
    if paths:
        have = [(label, r, dec) for label, r in runs for dec in DECODERS
                if dec == "whole" or all("recall_stream" in x for x in r["rows"])]
        cols = [f"{label} {dec}" for label, _, dec in have]
        if md:
            print("| row | said | " + " | ".join(cols) + " |\n|---|---|" + "---|" * len(cols))
        else:
            print("rows, recall: " + ", ".join(cols))
        for p in paths:
            got = [({x["path"]: x for x in r["rows"]}.get(p), dec) for _, r, dec in have]
            text = next((g["text"] for g, _ in reversed(got) if g), "?")
            cells = [f"{g['recall' if dec == 'whole' else 'recall_stream']:.2f}" if g else "-"
                     for g, dec in got]
            if md:
                print(f"| {short(p)} | {text} | " + " | ".join(cells) + " |")
            else:
                print(f"  {short(p)} \"{text}\"  " + "  ".join(cells))
        print()


def print_markdown(run, before=None):
    """The figures of a run (and its change from before) as Markdown, for docs/VOICE_RECALL.md."""
    rows, s = run["rows"], run["summary"]
    full = [r for r in rows if is_full(r)]
    parts = [r for r in rows if not is_full(r)]
    head = run.get("checkout_head", "").split(" ")[0]
    dirty = " with manifest changes not committed" if "not committed" in run.get("checkout_head", "") else ""
    print(f"Measured {run.get('when', '?')} (checkout at {head}{dirty}).\n")
    print("| | rows | whole clip | streaming | whole clip, same-sounding spellings counted |\n|---|---|---|---|---|")
    for name, group in (("all instruction rows", rows), ("whole instructions", full),
                        ("parts said around a number", parts)):
        print(f"| {name} | {len(group)} | {mean(r['recall'] for r in group):.3f} "
              f"| {mean(r.get('recall_stream', 0.0) for r in group):.3f} "
              f"| {mean(r['recall_alike'] for r in group):.3f} |")
    ls = letter_summary(run.get("letters", []))
    if ls["letters"]:
        print(f"| letters under the letter-name grammar | {ls['letters']} | {ls['heard']} | {ls['heard_stream']} | |")
    over = sum(1 for r in rows if r.get("heard_seconds", 0) > LONG_SECONDS)
    print(f"\nWords: {s['words_heard']} of {s['words']} heard. Clips longer than {LONG_SECONDS} s: "
          f"{s['long']} of {s['rows']} (longest {s['longest']:.2f} s; {over} are over {LONG_SECONDS} s "
          f"even without the silence at their ends).\n")
    print("Worst ten whole instructions:\n\n| recall | streaming | row | said | heard |\n|---|---|---|---|---|")
    for r in worst_rows(full):
        print(f"| {r['recall']:.2f} | {r.get('recall_stream', 0.0):.2f} | {short(r['path'])} | {r['text']} | {r['heard']} |")
    print()
    print(f"Worst words (said {WORD_MIN_COUNT} times or more), whole clip:\n\n| word | heard / said | streaming |\n|---|---|---|")
    ws = word_table(rows, "found_stream") if all("found_stream" in r for r in rows) else {}
    for w, h, n in worst_words(word_table(rows)):
        print(f"| {w} | {h} / {n} | {_tally(ws[w]) if w in ws else '-'} |")
    letters = run.get("letters", [])
    missed = [r for r in letters if r["recall"] < 1 or r.get("recall_stream", 0) < 1]
    if missed:
        print("\nLetters not heard as themselves:\n\n| letter | whole clip heard | streaming heard |\n|---|---|---|")
        for r in missed:
            print(f"| {r['text']} | {r['heard'] or '(nothing)'} | {r.get('heard_stream') or '(nothing)'} |")
    if before is None:
        return
    b = {r["path"]: r for r in before["rows"]}
    a = {r["path"]: r for r in rows}
    common = sorted(set(b) & set(a))
    whole = [p for p in common if is_full(b[p]) and is_full(a[p])]
    print(f"\nAgainst the run of {before.get('when', '?')} (checkout at "
          f"{before.get('checkout_head', '').split(' ')[0]}), rows matched by path:\n")
    print("| | rows | before, whole clip | after, whole clip | before, streaming | after, streaming |"
          "\n|---|---|---|---|---|---|")
    for name, group in (("rows in both", common), ("whole instructions in both", whole)):
        print(f"| {name} | {len(group)} | {mean(b[p]['recall'] for p in group):.3f} "
              f"| {mean(a[p]['recall'] for p in group):.3f} "
              f"| {mean(b[p].get('recall_stream', 0.0) for p in group):.3f} "
              f"| {mean(a[p].get('recall_stream', 0.0) for p in group):.3f} |")
    lb = letter_summary(before.get("letters", []))
    if lb["letters"] or ls["letters"]:
        print(f"| letters | {ls['letters']} | {lb['heard']} | {ls['heard']} | {lb['heard_stream']} | {ls['heard_stream']} |")
    cb = sum(1 for p in common if b[p]["seconds"] > LONG_SECONDS)
    ca = sum(1 for p in common if a[p]["seconds"] > LONG_SECONDS)
    print(f"| clips over {LONG_SECONDS} s | {len(common)} | {cb} | {ca} | | |")
    changed = [p for p in common if b[p]["text"] != a[p]["text"]]
    if changed:
        print(f"\nReworded rows ({len(changed)}):\n\n| row | before | after | said before | said after |"
              f"\n|---|---|---|---|---|")
        for p in sorted(changed, key=lambda p: a[p]["recall"] - b[p]["recall"]):
            print(f"| {short(p)} | {b[p]['recall']:.2f} | {a[p]['recall']:.2f} | {b[p]['text']} | {a[p]['text']} |")
    only_b, only_a = sorted(set(b) - set(a)), sorted(set(a) - set(b))
    if only_b or only_a:
        print(f"\nOnly before: {', '.join(map(short, only_b)) or 'none'}. "
              f"Only after: {', '.join(map(short, only_a)) or 'none'}.")


# ---- files -----------------------------------------------------------------------------

def write_out(run, out):
    stem = out[:-5] if out.endswith(".json") else out
    with open(stem + ".json", "w", encoding="utf-8") as f:
        json.dump(run, f, indent=1, ensure_ascii=False)
        f.write("\n")
    with open(stem + ".tsv", "w", encoding="utf-8") as f:
        f.write("path\trecall\trecall_alike\trecall_stream\tseconds\theard_seconds\ttext\theard\theard_stream\n")
        for r in sorted(run["rows"] + run.get("letters", []), key=lambda r: r["path"]):
            f.write(f"{r['path']}\t{r['recall']:.3f}\t{r['recall_alike']:.3f}\t{r.get('recall_stream', 0):.3f}"
                    f"\t{r['seconds']:.2f}\t{r.get('heard_seconds', 0):.2f}"
                    f"\t{r['text']}\t{r['heard']}\t{r.get('heard_stream', '')}\n")
    return stem + ".json", stem + ".tsv"


def load_run(path):
    with open(path, encoding="utf-8") as f:
        run = json.load(f)
    run["summary"] = summary(run["rows"])    # figures added since the file was written show too
    run.setdefault("letters", [])
    return run


def main(argv=None):
    ap = argparse.ArgumentParser(description=__doc__.split("\n")[0])
    ap.add_argument("--built", help="the built content folder (build/debug/content)")
    ap.add_argument("--load", help="print a .json from an earlier --out instead of measuring")
    ap.add_argument("--manifests", help="the voice manifests (default: the build's checkout)")
    ap.add_argument("--out", help="write FILE.json and FILE.tsv")
    ap.add_argument("--compare", help="a .json from an earlier --out: print before -> after")
    ap.add_argument("--jobs", type=int, default=2, help="clips recognised at once (default 2)")
    ap.add_argument("--markdown", action="store_true",
                    help="print the figures (and the comparison) as Markdown only")
    ap.add_argument("--words", default="", help="words to print word by word (comma separated)")
    ap.add_argument("--rows", default="", help="row paths to print row by row (comma separated)")
    args = ap.parse_args(argv)
    if args.load:
        run = load_run(args.load)
        show(run, args)
        return 0
    if not args.built:
        ap.error("--built (or --load) is needed")
    if not os.path.isdir(args.built):
        raise SystemExit(f"{args.built}: no such folder")
    manifest_dir = args.manifests or default_manifests(args.built)
    rec = Recogniser()      # fails early, with the install line, when the model is missing
    pron = load_pronunciations(rec.dict)
    rows, letters, missing = measure(args.built, manifest_dir, pron, args.jobs)
    if not rows:
        raise SystemExit(f"no instruction clips found under {args.built}")
    run = {"built": os.path.abspath(args.built), "manifests": os.path.abspath(manifest_dir),
           "checkout_head": git_head(manifest_dir),
           "when": datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC"),
           "versions": versions(), "model": MODEL, "summary": summary(rows),
           "rows": rows, "letters": letters, "missing": missing}
    if args.out:
        j, t = write_out(run, args.out)
        print(f"wrote {j} and {t}\n", file=sys.stderr)
    show(run, args)
    return 0


def show(run, args):
    before = load_run(args.compare) if args.compare else None
    names = [w for w in (x.strip().lower() for x in args.words.split(",")) if w]
    paths = [p for p in (x.strip() for x in args.rows.split(",")) if p]
    if args.markdown:
        print_markdown(run, before)
        print()
        print_watched(run, before, names, paths, True)
        return
    print_report(run)
    if before is not None:
        print()
        print_compare(before, run)
    if names or paths:
        print()
        print_watched(run, before, names, paths, False)


if __name__ == "__main__":
    sys.exit(main())
