"""Voice lines: Festival (HTS voice us-slt) speaks the words, sox shapes and stores them.

Without Festival or the voice, espeak-ng speaks instead (the build says so). Either way a
line is trimmed of silence, paced, brought to one loudness and stored as Opus (Ogg), a
speech codec: OPUS_BITRATE kbit/s mono.

    python3 tools/content/voices.py --phones [PREFIX] [--language ca]   # what Festival will say, as phones
"""
import array
import json
import math
import os
import re
import shutil
import subprocess
import sys
import tempfile

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import audio  # noqa: E402

FESTIVAL_VOICE = "cmu_us_slt_arctic_hts"
# Each language's Festival voice (Debian package), the encoding Festival reads its text in
# (given UTF-8, the Catalan voice misreads "bé"), and espeak-ng's voice for the fallback.
LANGUAGES = {
    "en": {"festival": FESTIVAL_VOICE, "package": "festvox-us-slt-hts", "encoding": "utf-8",
           "espeak": "en-us+f3"},
    # The Catalan voice speaks far quicker at one HTS rate (0.55: some 215 words a minute on
    # our lines, 0.18: 134), so it starts lower and may go lower to reach the house pace.
    "ca": {"festival": "upc_ca_ona_hts", "package": "festvox-ca-ona-hts", "encoding": "latin-1",
           "espeak": "ca+f3", "rate": 0.18, "brisk": 0.4, "rates": (0.08, 1.2)},
}
# The house delivery. "rate" is the HTS speaking rate (1 = the voice's own pace, some
# 200 words a minute on our lines; below 1 it lengthens every sound and keeps the pitch).
# A line of three words or more is then measured and spoken again at the rate that
# brings it to "pace" words a minute, unless it already lies within "band".
HOUSE = {"rate": 0.55, "pace": 120, "band": (112, 128),
         "comma": 0.25, "stop": 0.40}   # least pause (s) at a comma / between sentences
# The fallback voice; "speed" is where espeak-ng's -s starts, paced like Festival's rate.
ESPEAK = {"voice": "en-us+f3", "speed": "125", "pitch": "62", "gap": "4"}
PACED_WORDS = 3         # lines of this many words or more are paced
# Numbers, letters and colour names said on their own come out clearer at a brisker rate than
# the house's slow one (the slow rate drew single sounds out until a listener lost the word).
BRISK_RATE = 0.75
BRISK_FOLDERS = ("/Lines/Numbers/", "/Lines/Alphabet/", "/Lines/Colors/")
INSTRUCTION_SECONDS = 4.5  # an instruction longer than this is reported: shorten its words
MAX_SECONDS = 5.6       # a line longer than this is sped up (tempo) to fit
LOUDNESS = -16.0        # LUFS, every voice line
PEAK_CEILING = -1.5     # dBFS; peaks that would pass it are limited (the codec adds a little)
# Opus at 24 kbit/s (variable), mono, as opusenc stores it (48 kHz): the words stay as clear
# as at 32 kbit/s (tools/voice_recall/measure.py: mean recall 0.637 at 32, 0.634 at 24, as many
# rows up as down; the band up to 16 kHz kept) in three quarters of its bytes.
OPUS_BITRATE = "24"
RATE_LIMITS = (0.35, 1.2)   # the HTS rate is kept within these
ESPEAK_SPEEDS = (80, 260)   # and espeak-ng's -s within these
# A key word (option key=) is said this much quicker than the rest of its line (sox tempo on
# the word alone, pitch kept), after a pause of KEY_PAUSE seconds. At the house's slow rate a
# word's sounds are drawn out until they no longer sound like the word ("blocks" heard as
# "blah bucks", "letter" as "led chair"); said at about the brisk rate of a lone word, with
# the pause marking where it starts, it is heard (tools/voice_recall/measure.py). The line is
# still paced as a whole, so the pause is paid for by the rest of it.
KEY_TEMPO = 1.4
KEY_PAUSE = 0.15
# Seconds of the take kept before the first sound as Festival times it. A lone letter, number
# or colour (BRISK_FOLDERS) keeps more: its first consonant starts before that time, and a
# letter is little more than that consonant ("B", "D", "P" and "T" differ in it alone).
LEAD = 0.02
BRISK_LEAD = 0.08

# Options of the third manifest column (key=value, values with spaces in quotes).
OPTIONS = {
    "speed": "words a minute for this line (both engines)",
    "pitch": "semitones up (+) or down (-) from the house voice (both engines)",
    "pause": "least pause at a comma, seconds (Festival)",
    "festival": "words Festival says instead of the row's words",
    "espeak": "words espeak-ng says instead of the row's words",
    "key": "words said briskly after a short pause, to be heard (Festival)",
    "voice": "espeak-ng voice (fallback only)",
    "gap": "pause between words, 10 ms units (both engines)",
}

_PHONEMES = re.compile(r"\[\[.*?\]\]")
_LETTER = re.compile(r"^([A-Za-z])[.!?]?$")


class VoiceError(Exception):
    pass


def spoken_words(text):
    """The words a line says, for its pace: [[...]] phoneme spans are no words."""
    return [w for w in _PHONEMES.sub(" ", text).split() if any(c.isalnum() for c in w)]


def check_options(options, where="?"):
    """Refuses unknown options and values that are no numbers, naming the row."""
    out = {}
    for k, v in options.items():
        if k not in OPTIONS:
            raise VoiceError(f"{where}: unknown voice option {k!r} (known: {', '.join(OPTIONS)})")
        if k in ("speed", "pitch", "pause", "gap"):
            try:
                float(v)
            except ValueError:
                raise VoiceError(f"{where}: {k}={v!r} is not a number")
        out[k] = v
    for k, lo, hi, unit in (("speed", 60, 200, "words a minute"), ("pitch", -12, 12, "semitones"),
                            ("pause", 0, 2, "seconds"), ("gap", 0, 50, "10 ms units")):
        if k in out and not lo <= float(out[k]) <= hi:
            raise VoiceError(f"{where}: {k}={out[k]} is outside {lo}..{hi} {unit}")
    return out


# ---- choosing the engine -------------------------------------------------------------

def detect_engine(festival="festival", language="en"):
    """-> ("festival", None) or ("espeak", why Festival cannot be used)."""
    if not shutil.which(festival):
        return "espeak", "Festival is not installed"
    voice = LANGUAGES[language]["festival"]
    try:
        r = subprocess.run([festival, "--batch", f"(voice_{voice})",
                            "(print 'zb-voice-ok)"], capture_output=True, text=True, timeout=60)
    except (OSError, subprocess.SubprocessError) as e:
        return "espeak", f"Festival does not run ({e})"
    if "zb-voice-ok" not in r.stdout:
        return "espeak", f"Festival has no voice {voice} ({LANGUAGES[language]['package']})"
    return "festival", None


def engine_key(engine, language="en"):
    """What the built lines depend on besides the row and the code: the engine and its
    settings, so a machine that gains Festival rebuilds its voice lines."""
    key = {"engine": engine, "house": HOUSE, "espeak": ESPEAK,
           "loudness": LOUDNESS, "peak": PEAK_CEILING}
    if language != "en":
        key["language"] = LANGUAGES[language]
    return json.dumps(key, sort_keys=True)


# ---- Festival ------------------------------------------------------------------------

def _scheme_string(text):
    return '"' + text.replace("\\", "\\\\").replace('"', '\\"') + '"'


# Phrase breaks from punctuation only: a big break after . ! ? : ; and a small one at a
# comma (the voice's own model drops most of them, so commas ran on).
_SCRIPT = """
(voice_{voice})
(Parameter.set 'Phrase_Method 'cart_tree)
(set! phrase_cart_tree
 '((lisp_token_end_punc in ("?" "." ":" "!" ";"))
   ((BB))
   ((lisp_token_end_punc in (","))
    ((B))
    ((n.name is 0) ((BB)) ((NB))))))
(set! hts_engine_params (append hts_engine_params (list (list "-r" {rate:.4f}))))
{letter}
;; A sound-word of consonants only ("Mmm", "Shh", "Hmm") is said as a word, not spelled
;; letter by letter as Festival does with such tokens; all capitals ("TV") stay spelled.
(set! zb_token_to_words token_to_words)
(define (token_to_words token name)
  (if (and (string-matches name "[A-Za-z]+")
           (not (string-matches name ".*[AEIOUYaeiouy].*"))
           (> (length name) 1)
           (not (string-matches name "[A-Z]+")))
      (list (downcase name))
      (zb_token_to_words token name)))
(set! zb_utt (utt.synth (Utterance Text {text})))
(utt.save.wave zb_utt {wav} 'riff)
(mapcar
 (lambda (s)
   (format t "SEG %s %.3f %s %s\\n" (item.name s) (item.feat s 'end)
           (item.feat s 'p.R:SylStructure.parent.parent.pbreak)
           (item.feat s 'R:SylStructure.parent.parent.name)))
 (utt.relation.items zb_utt 'Segment))
(mapcar
 (lambda (tk)
   (let ((parts (mapcar item.name (item.daughters tk))))
     (format t "TOKEN %s\\t%l\\n" (item.name tk) parts)))
 (utt.relation.items zb_utt 'Token))
"""


def _festival(text, rate, wav, where, language="en"):
    """Speaks text into wav. -> (segments [(phone, end, break, word)], spelled tokens)."""
    letter = ""
    lang = LANGUAGES[language]
    m = _LETTER.match(text.strip()) if language == "en" else None
    if m:
        # A lone letter is its name: the lexicon's noun entry ("A" is "ey", not "uh").
        c = m.group(1).lower()
        letter = f'(lex.add.entry (list "{c}" nil (nth 2 (lex.lookup "{c}" \'n))))'
    script = _SCRIPT.format(voice=lang["festival"], rate=rate, letter=letter,
                            text=_scheme_string(text), wav=_scheme_string(wav))
    path = wav + ".scm"
    try:
        data = script.encode(lang["encoding"])
    except UnicodeEncodeError as e:
        raise VoiceError(f"{where}: {text!r} has a letter the voice cannot read "
                         f"({lang['encoding']}): {text[e.start:e.end]!r}")
    with open(path, "wb") as f:
        f.write(data)
    try:
        r = subprocess.run(["festival", "--batch", path], capture_output=True, text=True,
                           timeout=120, encoding=lang["encoding"], errors="replace")
    except subprocess.TimeoutExpired:
        raise VoiceError(f"{where}: Festival did not finish")
    if r.returncode != 0 or not os.path.isfile(wav):
        err = (r.stderr.strip() or r.stdout.strip())[-300:]
        raise VoiceError(f"{where}: Festival failed on {text!r}: {err}")
    segs, spelled = [], []
    for line in r.stdout.splitlines():
        if line.startswith("SEG "):
            _, name, end, brk, word = (line + " ").split(" ", 4)
            segs.append((name, float(end), brk, word.strip()))
        elif line.startswith("TOKEN "):
            name, _, parts = line[6:].partition("\t")
            letters = [p for p in parts.strip("()").replace('"', "").split() if p.isalpha()]
            if len(letters) > 1 and all(len(p) == 1 for p in letters) and len(name) > 1:
                spelled.append(name)
    return segs, spelled


def _pauses(segs, comma, stop):
    """sox `pad` arguments that lengthen the pauses inside a line to at least comma / stop
    seconds, inserted in the middle of the voice's own pause."""
    pads = []
    start = 0.0
    for i, (name, end, brk, *_) in enumerate(segs):
        if name == "pau" and 0 < i < len(segs) - 1:
            want = comma if brk == "B" else stop
            extra = want - (end - start)
            if extra > 0.005:
                pads.append(f"{extra:.3f}@{(start + end) / 2:.3f}")
        start = end
    return pads


# ---- espeak-ng -----------------------------------------------------------------------

def _espeak(text, opts, speed, wav, where):
    pitch = float(ESPEAK["pitch"]) + 4 * float(opts.get("pitch", 0))
    cmd = ["espeak-ng", "-v", opts.get("voice", ESPEAK["voice"]), "-s", str(round(speed)),
           "-p", str(int(min(99, max(0, pitch)))), "-g", str(int(float(opts.get("gap", ESPEAK["gap"])))),
           "-w", wav, "--", text]
    _run(cmd, where)


# ---- the line ------------------------------------------------------------------------

def _run(cmd, where):
    try:
        r = subprocess.run(cmd, capture_output=True, text=True, timeout=120)
    except (OSError, subprocess.SubprocessError) as e:
        raise VoiceError(f"{where}: {cmd[0]} failed: {e}")
    if r.returncode != 0:
        raise VoiceError(f"{where}: {' '.join(cmd[:2])} failed: {r.stderr.strip()[-300:]}")
    return r


def _clean(raw, out, extra, where):
    """Trim silence at both ends (reverse trick), apply extra effects, 44.1 kHz mono."""
    trim = ["silence", "1", "0.02", "0.5%"]
    _run(["sox", "-D", raw, out, "channels", "1", "highpass", "70", *extra, *trim, "reverse",
          *trim, "reverse", "rate", "44100"], where)


def _pace(words, heard):
    return len(words) * 60 / heard if heard > 0 else 0.0


def _paced(take, start, limits, opts, count, clean, where):
    """take(rate) speaks the line into clean at an engine rate (Festival's HTS rate,
    espeak-ng's -s). A line of PACED_WORDS words or more (or one with speed=) is spoken
    again until its pace lies in the band; one too long to fit MAX_SECONDS at that pace
    is aimed at the pace that just fits. -> (words a minute, what the last take returned)."""
    target = float(opts.get("speed", HOUSE["pace"]))
    paced = "speed" in opts or len(count) >= PACED_WORDS
    if count:  # the heard part may take nearly all of MAX_SECONDS
        target = max(target, len(count) * 60 / (MAX_SECONDS - 0.1))
    if "speed" in opts:
        lo, hi = target - 4, target + 4
    elif target > HOUSE["pace"]:  # as calm as the line's length allows
        lo, hi = target - 8, target
    else:
        lo, hi = HOUSE["band"]
    rate, tried = start, []
    for attempt in range(4):
        got = take(rate)
        wpm = _pace(count, audio.stats(clean)["heard"])
        if os.environ.get("ZB_VOICE_TRACE"):
            print(f"{where}: rate {rate:.3f} -> {wpm:.0f} words a minute", file=sys.stderr)
        tried.append((rate, wpm))
        if not paced or not count or lo <= wpm <= hi or attempt == 3:
            break
        if len(tried) >= 2 and abs(tried[-1][1] - tried[-2][1]) > 1:
            (r1, w1), (r2, w2) = tried[-2:]
            new = r2 + (target - w2) * (r2 - r1) / (w2 - w1)
        else:
            new = rate * (target / wpm) ** 1.3
        new = min(limits[1], max(limits[0], new))
        if abs(new - rate) < 0.003 * start:
            break
        rate = new
    return wpm, got


def _word(name):
    """A word as the key= option and Festival's words are compared: lower case, letters and
    digits only, a possessive's "'s" gone (Festival's word for "colour's" is "colour")."""
    w = name.lower().replace("\u2019", "'")
    return re.sub(r"[^a-z0-9]", "", re.sub(r"'s$", "", w))


def key_words(opts):
    """The words of the key= option."""
    return {w for w in (_word(x) for x in re.split(r"[\s,]+", opts.get("key", ""))) if w}


def _spans(segs):
    """[(word, start, end)] of the words said, in order, from Festival's segments."""
    spans, start, last = [], 0.0, None
    for name, end, _, word in segs:
        if name == "pau":
            last = None
        elif last is not None and word == last:
            spans[-1][2] = end
        else:
            spans.append([word, start, end])
            last = word
        start = end
    return spans


def _delivery(segs, start, end, keys, gap):
    """Where the line is cut and what each piece gets: -> [(from, to, tempo, silence before)]
    in the take's own time. A key word is a piece of its own at KEY_TEMPO after KEY_PAUSE;
    gap seconds of silence go in at every word boundary the voice runs through."""
    spans = _spans(segs)
    cuts = {}   # time -> silence (s) inserted there
    fast = []
    for i, (word, a, b) in enumerate(spans):
        joined = i > 0 and abs(spans[i - 1][2] - a) < 1e-6   # no pause between the two words
        if _word(word) in keys:
            fast.append((a, b))
            cuts[a] = max(cuts.get(a, 0.0), KEY_PAUSE if i > 0 else 0.0)
            cuts.setdefault(b, 0.0)
        elif joined and gap > 0:
            cuts[a] = max(cuts.get(a, 0.0), gap)
    points = sorted(t for t in cuts if start < t < end)
    pieces, prev, pause = [], start, 0.0
    for t in points + [end]:
        tempo = KEY_TEMPO if any(a - 1e-6 <= prev and t <= b + 1e-6 for a, b in fast) else 1.0
        pieces.append((prev, t, tempo, pause))
        prev, pause = t, cuts.get(t, 0.0)
    return pieces


def _cut_and_join(raw, pieces, effects, clean, where):
    """Cuts raw into pieces, each given its tempo and the silence before it, with 5 ms fades
    at the cuts (no click), and joins them into clean with the line's effects."""
    d = os.path.dirname(clean)
    files = []
    for n, (a, b, tempo, pause) in enumerate(pieces):
        part = os.path.join(d, f"piece{n}.wav")
        fx = ["trim", f"{a:.3f}", f"={b:.3f}"]
        if abs(tempo - 1.0) > 1e-3:
            fx += ["tempo", "-s", f"{tempo:.3f}"]
        fx += ["fade", "t", "0.005" if n else "0", "-0", "0.005" if n < len(pieces) - 1 else "0"]
        if pause > 0:
            fx += ["pad", f"{pause:.3f}", "0"]
        _run(["sox", "-D", raw, part, "channels", "1", *fx], where)
        files.append(part)
    _run(["sox", "-D", *files, clean, "highpass", "70", *effects, "rate", "44100"], where)


def _take(text, rate, shift, comma, raw, clean, where, keys=frozenset(), gap=0.0, lead=LEAD,
          language="en"):
    """One take at about this rate, trimmed to the voice by Festival's own timing (a
    threshold would cut the weak end of "F" or "bus"), pauses lengthened. The voice now
    and then overflows on a loud vowel ("F", "N" alone); such a take is spoken again at a
    rate a few per cent off, which moves the overflow away. keys: words said briskly after a
    short pause; gap: seconds of silence between words that run together."""
    for nudge in (1.0, 1.06, 0.94, 1.12):
        segs, spelled = _festival(text, rate * nudge, raw, where, language)
        if audio.stats(raw)["peak"] < 0.999:
            break
    clipped = [] if audio.stats(raw)["peak"] < 0.999 else [
        "the voice clips on this line at every rate tried; other words may help (festival=)"]
    missing = keys - {_word(w) for w, _, _ in _spans(segs)}
    if missing:
        raise VoiceError(f"{where}: key={' '.join(sorted(missing))} is not a word the line says")
    voiced = [i for i, s in enumerate(segs) if s[0] != "pau"]
    effects = list(shift)
    if not voiced:
        _run(["sox", "-D", raw, clean, "channels", "1", "highpass", "70", *effects, "rate", "44100"], where)
        return segs, spelled, clipped
    first = segs[voiced[0] - 1][1] if voiced[0] > 0 else 0.0
    start = max(0.0, first - lead)
    end = segs[voiced[-1]][1] + 0.05
    if keys or gap > 0:
        pieces = _delivery(segs, start, end, keys, gap)
        # The pauses at punctuation: lengthened as in any line, at the middle of each pause.
        for pad in _pauses([(n, e, b) for n, e, b, _ in segs], comma, HOUSE["stop"]):
            extra, _, at = pad.partition("@")
            at = float(at)
            for i, (a, b, tempo, pause) in enumerate(pieces):
                if a < at < b:
                    pieces[i:i + 1] = [(a, at, tempo, pause), (at, b, tempo, float(extra))]
                    break
        _cut_and_join(raw, pieces, effects, clean, where)
        return segs, spelled, clipped
    effects += ["trim", f"{start:.3f}", f"={end:.3f}"]
    pads = _pauses([(n, e - start, b) for n, e, b, _ in segs], comma, HOUSE["stop"])
    if pads:
        effects += ["pad", *pads]
    _run(["sox", "-D", raw, clean, "channels", "1", "highpass", "70", *effects, "rate", "44100"],
         where)
    return segs, spelled, clipped


def render(words, options, dest, where="?", engine="festival", language="en"):
    """Speaks one row into dest (.opus) in a language of LANGUAGES. options: the parsed option column.
    -> dict of what was made: engine, seconds, heard, wpm, lufs, peak, notes."""
    opts = check_options(options, where)
    count = spoken_words(words)
    text = opts.get(engine, words)
    notes = []
    os.makedirs(os.path.dirname(dest) or ".", exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        clean = os.path.join(tmp, "clean.wav")
        semitones = float(opts.get("pitch", 0))
        shift = ["pitch", f"{semitones * 100:.0f}"] if semitones and engine == "festival" else []
        if engine == "festival":
            if _PHONEMES.search(text):
                raise VoiceError(f"{where}: [[...]] is espeak-ng phoneme input; give this row "
                                 f"festival=\"...\" words for Festival")
            comma = float(opts.get("pause", HOUSE["comma"]))
            brisk = len(count) < PACED_WORDS and "speed" not in opts and any(
                f in dest.replace(os.sep, "/") for f in BRISK_FOLDERS)
            keys = key_words(opts)
            gap = float(opts.get("gap", 0)) / 100
            lead = BRISK_LEAD if brisk else LEAD
            lang = LANGUAGES[language]
            wpm, (segs, spelled, clipped) = _paced(
                lambda rate: _take(text, rate, shift, comma, raw, clean, where, keys, gap, lead, language),
                lang.get("brisk", BRISK_RATE) if brisk else lang.get("rate", HOUSE["rate"]),
                lang.get("rates", RATE_LIMITS), opts, count, clean, where)
            notes += clipped
            if spelled:
                notes.append(f"Festival spells {', '.join(spelled)} letter by letter")
        else:
            if language != "en" and "voice" not in opts:
                opts = dict(opts, voice=LANGUAGES[language]["espeak"])

            def take(speed):
                _espeak(text, opts, speed, raw, where)
                _clean(raw, clean, [], where)
            _paced(take, float(ESPEAK["speed"]), ESPEAK_SPEEDS, opts, count, clean, where)
        info = audio.stats(clean)
        if info["heard"] <= 0.05:
            raise VoiceError(f"{where}: {engine} produced silence for {text!r}")
        tempo = []
        if info["seconds"] > MAX_SECONDS:
            tempo = ["tempo", "-s", f"{info['seconds'] / MAX_SECONDS:.3f}"]
            if info["seconds"] > MAX_SECONDS * 1.02:
                notes.append(f"sped up {info['seconds'] / MAX_SECONDS:.2f}x to fit {MAX_SECONDS} s")
        shaped = os.path.join(tmp, "shaped.wav")
        _run(["sox", "-D", clean, "-b", "24", shaped, *tempo, "fade", "t", "0.01", "-0", "0.03",
              "pad", "0.05", "0.12"], where)
        tmp_opus = os.path.join(tmp, "out.opus")
        _level(shaped, os.path.join(tmp, "level.wav"), tmp_opus, where)
        out = audio.stats(tmp_opus)
        if "/Lines/UserMessages/" in dest.replace(os.sep, "/") and out["seconds"] > INSTRUCTION_SECONDS:
            notes.append(f"an instruction of {out['seconds']:.2f} s, over {INSTRUCTION_SECONDS} s: shorten its words")
        out.update(engine=engine, lufs=audio.loudness(tmp_opus),
                   wpm=_pace(count, out["heard"]), words=len(count), notes=notes)
        _move(tmp_opus, dest)
    return out


def _limit(samples, rate, ceiling):
    """A look-ahead peak limiter: the gain ramps down over the 5 ms before a peak that
    would pass the ceiling and recovers over some 60 ms after it. Works on 1 ms blocks."""
    n = max(1, rate // 1000)
    need = [min(1.0, ceiling / max(1e-9, max(map(abs, samples[i:i + n]))))
            for i in range(0, len(samples), n)]
    ahead, back = 5, 60
    gains, g = [], 1.0
    for i in range(len(need)):
        # The gain here that reaches each coming block's need in a straight line.
        want = min(need[j] + (1.0 - need[j]) * (j - i) / (ahead + 1)
                   for j in range(i, min(len(need), i + ahead + 1)))
        g = want if want < g else min(want, g + (1.0 - g) / back)
        gains.append(g)
    out = array.array("f", samples)
    for b, g in enumerate(gains):
        if g < 1.0:
            nxt = gains[b + 1] if b + 1 < len(gains) else g
            for j in range(b * n, min(len(out), b * n + n)):
                k = g + (nxt - g) * (j - b * n) / n
                x = out[j] * (k if nxt < g else g)  # falling: glide; recovering: hold
                out[j] = max(-ceiling, min(ceiling, x))
    return out


def _level(src, work, opus, where):
    """One loudness for every line: gain to LOUDNESS; where that would put a peak over
    PEAK_CEILING, the peak limiter holds it down (a few dB at most for speech) rather
    than turning the line down below the others."""
    original, rate = audio.decode(src)
    gain = first = LOUDNESS - audio.loudness(src)
    ceiling = 10 ** (PEAK_CEILING / 20)
    for _ in range(4):  # the limiter costs a peaky line some loudness: make it up
        scale = 10 ** (gain / 20)
        samples = array.array("f", (x * scale for x in original))
        if max(samples, default=0) > ceiling or -min(samples, default=0) > ceiling:
            samples = _limit(samples, rate, ceiling)
        _write(samples, rate, work, where)
        miss = LOUDNESS - audio.loudness(work)
        if abs(miss) < 0.2:
            break
        gain = min(gain + miss, first + 6.0)  # never more than 6 dB into the limiter
    _run(["opusenc", "--quiet", "--bitrate", OPUS_BITRATE, "--vbr", "--downmix-mono", work, opus], where)


def _write(samples, rate, wav, where):
    try:
        r = subprocess.run(["sox", "-D", "-t", "raw", "-e", "floating-point", "-b", "32", "-c", "1",
                            "-r", str(rate), "-", "-b", "24", wav], input=samples.tobytes(),
                           capture_output=True, timeout=120)
    except (OSError, subprocess.SubprocessError) as e:
        raise VoiceError(f"{where}: sox failed: {e}")
    if r.returncode != 0:
        raise VoiceError(f"{where}: sox failed: {r.stderr.decode(errors='replace')[-300:]}")


def _move(src, dest):
    part = dest + ".part"
    shutil.copyfile(src, part)
    os.replace(part, dest)


def phones(text, language="en"):
    """What Festival says for text: phones, '|' at pauses."""
    with tempfile.TemporaryDirectory() as tmp:
        segs, spelled = _festival(text, HOUSE["rate"], os.path.join(tmp, "p.wav"), "?", language)
    out = " ".join("|" if s[0] == "pau" else s[0] for s in segs[1:-1])
    return out + (f"   (spelled: {', '.join(spelled)})" if spelled else "")


if __name__ == "__main__":
    import manifest
    root = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
    args = sys.argv[1:]
    language = "en"
    if "--language" in args:
        i = args.index("--language")
        language = args[i + 1] if i + 1 < len(args) else ""
        del args[i:i + 2]
    if args[:1] != ["--phones"] or language not in LANGUAGES:
        print(__doc__)
        sys.exit(2)
    prefix = args[1] if len(args) > 1 else ""
    rows = (manifest.read_kind(os.path.join(root, "content", "manifests"), "voices") if language == "en"
            else manifest.read_language_voices(os.path.join(root, "content", "languages"), language))
    for row in rows:
        if row.path.startswith(prefix):
            text = row.options.get("festival", row.fields[0])
            print(f"{row.path}\t{text}\t{phones(text, language)}")
