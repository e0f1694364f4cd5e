"""A small synthesiser of our own for the sound effects and the music.

Pure Python (standard library only). Each recipe is a function name -> samples (floats,
mono, RATE Hz) taking keyword parameters from the manifest's recipe column, e.g.
    cry f0=550,760,520 vowels=a,a,o dur=0.9
The recipes and their parameters are listed in content/README.md; `python3 synth.py`
prints them.
"""
import math
import random
import struct
import wave

RATE = 22050
TAU = 2 * math.pi

# ---------------------------------------------------------------- building blocks

NOTE_INDEX = {"C": 0, "D": 2, "E": 4, "F": 5, "G": 7, "A": 9, "B": 11}


def note_freq(name):
    """'A4' -> 440.0; accepts sharps ('F#4') and flats ('Bb3'); numbers pass through."""
    try:
        return float(name)
    except ValueError:
        pass
    n = NOTE_INDEX[name[0].upper()]
    rest = name[1:]
    while rest and rest[0] in "#b":
        n += 1 if rest[0] == "#" else -1
        rest = rest[1:]
    midi = 12 * (int(rest) + 1) + n
    return 440.0 * 2 ** ((midi - 69) / 12)


def silence(seconds):
    return [0.0] * int(seconds * RATE)


def mix_into(dst, src, start_s, gain=1.0, wrap=False):
    """Add src into dst from start_s; with wrap, what falls past the end starts over."""
    i0 = int(start_s * RATE)
    n = len(dst)
    for i, v in enumerate(src):
        j = i0 + i
        if j >= n:
            if not wrap:
                dst.extend([0.0] * (j - n + 1))
                n = len(dst)
            else:
                j %= n
        dst[j] += v * gain
    return dst


def points(text, default):
    """'550,760,520' -> [550.0, 760.0, 520.0]; note names allowed."""
    if text is None:
        return default
    return [note_freq(p) for p in str(text).split(",")]


def curve(vals, t):
    """Linear interpolation through vals spread evenly over t in 0..1."""
    if len(vals) == 1:
        return vals[0]
    x = min(max(t, 0.0), 1.0) * (len(vals) - 1)
    i = min(int(x), len(vals) - 2)
    f = x - i
    return vals[i] * (1 - f) + vals[i + 1] * f


def envelope(n, attack, release, sustain_curve=None):
    a, r = max(1, int(attack * RATE)), max(1, int(release * RATE))
    out = []
    for i in range(n):
        e = 1.0
        if i < a:
            e = i / a
        if i > n - r:
            e *= max(0.0, (n - i) / r)
        if sustain_curve:
            e *= sustain_curve(i / n)
        out.append(e)
    return out


def osc(freq_fn, n, shape="sine", harmonics=6):
    """Oscillator following freq_fn(t in 0..1) -> Hz, band-limited shapes."""
    out, ph = [], 0.0
    for i in range(n):
        f = freq_fn(i / n)
        ph += f / RATE
        ph -= int(ph)
        x = TAU * ph
        if shape == "sine":
            v = math.sin(x)
        elif shape == "tri":
            v = sum(((-1) ** k) * math.sin((2 * k + 1) * x) / (2 * k + 1) ** 2
                    for k in range(3)) * 0.81
        elif shape == "square":
            top = max(1, min(harmonics, int(RATE / 2 / max(f, 1) / 2)))
            v = sum(math.sin((2 * k + 1) * x) / (2 * k + 1) for k in range(top)) * 0.9
        else:  # saw
            top = max(1, min(harmonics, int(RATE / 2 / max(f, 1))))
            v = sum(math.sin(k * x) / k for k in range(1, top + 1)) * 0.6
        out.append(v)
    return out


def noise(n, seed=1):
    rnd = random.Random(seed)
    return [rnd.uniform(-1, 1) for _ in range(n)]


def lowpass(x, cutoff):
    a = 1 - math.exp(-TAU * cutoff / RATE)
    y, s = [], 0.0
    for v in x:
        s += a * (v - s)
        y.append(s)
    return y


def smooth(x, cutoff, passes=2):
    """Steeper low-pass: the one-pole filter run several times (softens noise)."""
    for _ in range(passes):
        x = lowpass(x, cutoff)
    return x


def highpass(x, cutoff):
    low = lowpass(x, cutoff)
    return [a - b for a, b in zip(x, low)]


class Bandpass:
    """RBJ band-pass biquad with a centre that may change per sample."""

    def __init__(self, q):
        self.q = q
        self.x1 = self.x2 = self.y1 = self.y2 = 0.0

    def step(self, x, f):
        w = TAU * min(f, RATE * 0.45) / RATE
        alpha = math.sin(w) / (2 * self.q)
        a0 = 1 + alpha
        b0, b2 = alpha / a0, -alpha / a0
        a1, a2 = -2 * math.cos(w) / a0, (1 - alpha) / a0
        y = b0 * x + b2 * self.x2 - a1 * self.y1 - a2 * self.y2
        self.x2, self.x1 = self.x1, x
        self.y2, self.y1 = self.y1, y
        return y


# Formants (Hz) of a small, bright voice.
VOWELS = {
    "a": (900, 1400, 3000), "o": (560, 950, 2900), "u": (380, 900, 2600),
    "e": (560, 2000, 2900), "i": (340, 2600, 3400), "m": (300, 1200, 2600),
    "w": (350, 700, 2500), "r": (500, 1300, 1700),
}


def bell(freq, dur, amp=1.0, bright=1.0):
    """A soft bell / celesta note: a few inharmonic partials with their own decays."""
    n = int(dur * RATE)
    parts = ((1.0, 1.0, 1.0), (2.0, 0.35 * bright, 1.8), (3.01, 0.12 * bright, 3.0),
             (5.4, 0.05 * bright, 5.0))
    out = [0.0] * n
    for ratio, a, speed in parts:
        f = freq * ratio
        if f >= RATE / 2:
            continue
        k = TAU * f / RATE
        step = math.exp(-speed * 4.0 / dur / RATE)
        g = a
        for i in range(n):
            out[i] += g * math.sin(k * i)
            g *= step
    att = int(0.004 * RATE)
    for i in range(min(att, n)):
        out[i] *= i / att
    return [v * amp for v in out]


def pluck(freq, dur, amp=1.0, shape="tri", decay=3.0):
    n = int(dur * RATE)
    tone = osc(lambda t: freq, n, shape)
    return [v * amp * math.exp(-decay * i / RATE) * min(1.0, i / (0.005 * RATE))
            * min(1.0, (n - i) / (0.02 * RATE)) for i, v in enumerate(tone)]


def finish(x, fade=0.01):
    """Peak-normalise to 0.9 and fade both ends so nothing clicks."""
    peak = max((abs(v) for v in x), default=0.0) or 1.0
    n, f = len(x), max(1, int(fade * RATE))
    return [v / peak * 0.9 * min(1.0, i / f, (n - 1 - i) / f) for i, v in enumerate(x)]


# ---------------------------------------------------------------- recipes

def r_tone(f="A5", dur=0.3, shape="sine", glide=None, attack=0.005, release=0.1, vib=0,
           vibdepth=0.0):
    """A plain tone, optionally gliding: tone f=440 glide=880 dur=0.4 shape=tri."""
    dur = float(dur)
    f0 = note_freq(f)
    f1 = note_freq(glide) if glide else f0
    vib, depth = float(vib), float(vibdepth)
    n = int(dur * RATE)
    fn = lambda t: (f0 * (f1 / f0) ** t) * (1 + depth * math.sin(TAU * vib * t * dur))
    env = envelope(n, float(attack), float(release))
    return [a * b for a, b in zip(osc(fn, n, shape), env)]


def r_chime(notes="C6,E6,G6,C7", step=0.08, dur=1.4, bright=1.0):
    """Rising bell arpeggio with a shimmer: the magic chime."""
    out = silence(float(dur))
    ns = points(notes, [])
    for i, f in enumerate(ns):
        mix_into(out, bell(f, float(dur) - i * float(step), 0.8, float(bright)),
                 i * float(step))
        mix_into(out, bell(f * 2, 0.5, 0.12, 0.5), i * float(step) + 0.02)
    return out


def r_tune(notes="C5:1,E5:1,G5:2", beat=0.18, instrument="bell", bass=None, tail=0.6):
    """A short melody: notes=NOTE:beats,... (R for a rest); instrument bell|pluck|square;
    bass=NOTE:beats,... plays an oom-pah bass under it."""
    beat = float(beat)

    def voice(seq, inst, amp):
        t, out = 0.0, [0.0]
        for item in seq.split(","):
            name, _, beats = item.partition(":")
            length = float(beats or 1) * beat
            if name != "R":
                f = note_freq(name)
                if inst == "bell":
                    s = bell(f, length + 0.5, amp)
                elif inst == "square":
                    s = pluck(f, length * 0.95, amp, "square", 4.0)
                else:
                    s = pluck(f, length + 0.2, amp, "tri", 5.0)
                mix_into(out, s, t)
            t += length
        return out

    out = voice(notes, instrument, 0.7)
    if bass:
        mix_into(out, voice(bass, "pluck", 0.45), 0.0)
    out.extend(silence(float(tail)))
    return lowpass(out, 6000)


def r_cry(f0="500", vowels="a", dur=0.6, repeat=1, gap=0.08, vib=5.5, vibdepth=0.02,
          breath=0.08, attack=0.03, release=0.12, nasal=0.0, seed=3):
    """A voice-like cry (formant synthesis): animal calls, giggles, cartoon screams.
    f0 and vowels are comma lists spread over each syllable (vowels: a o u e i m w r)."""
    dur, gap, repeat = float(dur), float(gap), int(repeat)
    fs, vs = points(f0, [500.0]), [VOWELS[v] for v in vowels.split(",")]
    vib, depth, breath, nasal = float(vib), float(vibdepth), float(breath), float(nasal)
    out = []
    for k in range(repeat):
        n = int(dur * RATE)
        src = osc(lambda t: curve(fs, t) * (1 + depth * math.sin(TAU * vib * t * dur)), n,
                  "saw", 24)
        air = noise(n, int(seed) + k)
        filt = [Bandpass(8), Bandpass(10), Bandpass(12)]
        env = envelope(n, float(attack), float(release))
        syl = []
        for i in range(n):
            t = i / n
            forms = [curve([v[j] for v in vs], t) for j in range(3)]
            x = src[i] + breath * air[i]
            y = (filt[0].step(x, forms[0]) + 0.6 * filt[1].step(x, forms[1])
                 + 0.25 * filt[2].step(x, forms[2]))
            syl.append(y * env[i])
        if nasal:
            low = lowpass(syl, 600)
            syl = [a * (1 - nasal) + b * nasal * 3 for a, b in zip(syl, low)]
        out.extend(syl)
        if k < repeat - 1:
            out.extend(silence(gap))
    return lowpass(out, 7000)


def r_pop(f="900", to="260", dur=0.12):
    """A soft bubble pop."""
    n = int(float(dur) * RATE)
    f0, f1 = note_freq(f), note_freq(to)
    body = osc(lambda t: f0 * (f1 / f0) ** (t ** 0.5), n, "sine")
    click = lowpass(noise(int(0.006 * RATE), 7), 3000)
    out = [v * math.exp(-30 * i / RATE) for i, v in enumerate(body)]
    mix_into(out, click, 0.0, 0.3)
    return out


def r_tap(f="1300", dur=0.07):
    """A soft UI click: a short sine blip over a tiny low thump."""
    n = int(float(dur) * RATE)
    f0 = note_freq(f)
    out = [math.sin(TAU * f0 * i / RATE) * math.exp(-70 * i / RATE) for i in range(n)]
    thump = [math.sin(TAU * 180 * i / RATE) * math.exp(-90 * i / RATE) for i in range(n)]
    return [a * 0.7 + b * 0.5 for a, b in zip(out, thump)]


def r_hop(count=2, low="300", high="950", dur=0.22, gap=0.1):
    """Springy hops (boing) - a bunny bouncing."""
    out = []
    f0, f1 = note_freq(low), note_freq(high)
    for k in range(int(count)):
        n = int(float(dur) * RATE)
        fn = lambda t: f0 + (f1 - f0) * math.sin(math.pi * t * 0.9) * (1 + 0.08 * math.sin(TAU * 14 * t))
        env = envelope(n, 0.01, 0.08)
        out.extend(a * b for a, b in zip(osc(fn, n, "tri"), env))
        out.extend(silence(float(gap)))
    return out


def r_whoosh(dur=2.0, low=500, high=2500, seed=5, sparkle=0.0, amp=1.0):
    """Airy filtered noise sweeping low -> high -> low; sparkle adds tinkling bells."""
    dur = float(dur)
    n = int(dur * RATE)
    src = noise(n, int(seed))
    bp = Bandpass(1.4)
    lo, hi = float(low), float(high)
    env = envelope(n, dur * 0.25, dur * 0.4)
    out = [bp.step(src[i], lo + (hi - lo) * math.sin(math.pi * i / n)) * env[i] * float(amp)
           for i in range(n)]
    out = smooth(out, hi * 1.3)
    rnd = random.Random(int(seed))
    for k in range(int(float(sparkle) * dur)):
        f = note_freq(rnd.choice(["E6", "G6", "B6", "D7", "E7"]))
        mix_into(out, bell(f, 0.5, 0.25, 0.3), rnd.uniform(0, dur - 0.5))
    return out


def r_fireworks(bursts=3, dur=2.6, seed=11):
    """Friendly fireworks: a rising whistle, soft pops and a sprinkle of crackles."""
    rnd = random.Random(int(seed))
    dur = float(dur)
    out = silence(dur)
    for b in range(int(bursts)):
        t0 = 0.1 + b * (dur - 1.0) / max(1, int(bursts))
        rise = r_tone(f=rnd.uniform(700, 900), glide=rnd.uniform(1500, 1900), dur=0.35,
                      attack=0.05, release=0.1)
        mix_into(out, [v * 0.25 for v in rise], t0)
        boom_n = int(0.4 * RATE)
        boom = smooth(noise(boom_n, int(seed) + b), 500, 3)
        boom = [v * math.exp(-9 * i / RATE) * 6 * min(1.0, i / (0.01 * RATE))
                for i, v in enumerate(boom)]
        mix_into(out, boom, t0 + 0.35)
        for _ in range(14):
            c = smooth(noise(int(0.012 * RATE), rnd.randint(0, 9999)), 3500)
            c = [v * math.exp(-300 * i / RATE) for i, v in enumerate(c)]
            mix_into(out, c, t0 + 0.45 + rnd.uniform(0, 0.7), rnd.uniform(0.2, 0.5))
        mix_into(out, bell(note_freq(rnd.choice(["G6", "C7", "E7"])), 0.6, 0.12, 0.4),
                 t0 + 0.4)
    return out


def r_ring(rings=2, f1=880, f2=1175, ring=0.8, gap=0.35, rate=18):
    """A toy telephone: two tones warbling quickly, in rings."""
    out = []
    a, b, r = float(f1), float(f2), float(rate)
    for k in range(int(rings)):
        n = int(float(ring) * RATE)
        ph, s = 0.0, []
        for i in range(n):
            t = i / RATE
            f = a if math.sin(TAU * r * t) >= 0 else b
            ph += f / RATE
            s.append(math.sin(TAU * ph) * 0.8 + 0.2 * math.sin(2 * TAU * ph))
        env = envelope(n, 0.01, 0.05)
        out.extend(x * e for x, e in zip(s, env))
        out.extend(silence(float(gap)))
    return lowpass(out, 5000)


def r_engine(dur=1.4, f="55", honks=2, horn="A4,C#5"):
    """An engine rumble followed by a friendly two-tone horn."""
    dur = float(dur)
    n = int(dur * RATE)
    base = note_freq(f)
    rum = osc(lambda t: base * (1 + 0.3 * t) * (1 + 0.05 * math.sin(TAU * 9 * t * dur)), n,
              "saw", 10)
    rum = lowpass(rum, 400)
    env = envelope(n, 0.15, 0.3, lambda t: 0.8 + 0.2 * math.sin(TAU * 7 * t * dur))
    out = [a * b * 0.9 for a, b in zip(rum, env)]
    notes = points(horn, [440.0, 554.0])
    t = dur * 0.55
    for k in range(int(honks)):
        for fq in notes:
            hn = int(0.28 * RATE)
            h = osc(lambda _t: fq, hn, "saw", 12)
            h = lowpass(h, 1800)
            he = envelope(hn, 0.02, 0.06)
            mix_into(out, [a * b * 0.8 for a, b in zip(h, he)], t)
            t += 0.3
    return out


def r_whistle(dur=0.9, f="2100", trill=28, depth=0.06, blows=1, gap=0.15):
    """A pea whistle: a high tone with a fast trill and a little breath."""
    out = []
    for k in range(int(blows)):
        d = float(dur)
        n = int(d * RATE)
        f0 = note_freq(f)
        fn = lambda t: f0 * (1 + float(depth) * math.sin(TAU * float(trill) * t * d))
        tone = osc(fn, n, "sine")
        air = smooth(highpass(noise(n, 9 + k), 1500), 5000)
        env = envelope(n, 0.03, 0.12)
        out.extend((a + 0.05 * b) * e for a, b, e in zip(tone, air, env))
        out.extend(silence(float(gap)))
    return out


def r_blender(dur=2.0, f="90"):
    """A small kitchen blender whirring up and down."""
    dur = float(dur)
    n = int(dur * RATE)
    base = note_freq(f)
    spin = lambda t: base * (0.6 + 0.8 * math.sin(math.pi * min(1.0, t * 1.3)))
    motor = smooth(osc(spin, n, "saw", 14), 1200)
    swish = smooth(highpass(noise(n, 4), 300), 1400)
    env = envelope(n, 0.2, 0.35)
    return [(a * 0.8 + b * 0.35) * e for a, b, e in zip(motor, swish, env)]


def r_music(bpm=96, bars=16):
    """The background loop: a gentle minor-key tune with music box, soft pad and bass.
    The length is exactly bars x 4 beats; note tails wrap to the start so it loops."""
    bpm, bars = float(bpm), int(bars)
    beat = 60.0 / bpm
    total = bars * 4 * beat
    out = [0.0] * int(round(total * RATE))
    # Chords, one per bar: (bass root, pad triad)
    prog = [("A2", "A3,C4,E4"), ("F2", "F3,A3,C4"), ("C3", "C4,E4,G4"), ("E2", "E3,G#3,B3"),
            ("A2", "A3,C4,E4"), ("D3", "D4,F4,A4"), ("E2", "E3,G#3,B3"), ("A2", "A3,C4,E4")]
    melody = [
        # bar by bar: (note, beats); playful, a little spooky, no big leaps
        [("E5", 1), ("A5", 1), ("C6", 1), ("B5", 1)],
        [("A5", 1.5), ("F5", 0.5), ("A5", 1), ("C6", 1)],
        [("G5", 1), ("E5", 1), ("G5", 1), ("C6", 1)],
        [("B5", 2), ("G#5", 1), ("E5", 1)],
        [("E5", 1), ("A5", 1), ("C6", 1), ("E6", 1)],
        [("D6", 1.5), ("C6", 0.5), ("A5", 1), ("F5", 1)],
        [("E5", 1), ("G#5", 1), ("B5", 1), ("D6", 1)],
        [("C6", 1), ("B5", 0.5), ("G#5", 0.5), ("A5", 2)],
    ]
    answer = [  # second half: lower, sparser variation
        [("C5", 1), ("E5", 1), ("A5", 2)],
        [("F5", 1), ("A5", 1), ("C6", 2)],
        [("E5", 1), ("G5", 1), ("C6", 1), ("G5", 1)],
        [("G#5", 1), ("B5", 1), ("E6", 2)],
        [("A5", 0.5), ("B5", 0.5), ("C6", 1), ("E6", 1), ("C6", 1)],
        [("D6", 1), ("A5", 1), ("F5", 2)],
        [("E5", 1), ("B5", 1), ("G#5", 1), ("E5", 1)],
        [("A5", 3), ("R", 1)],
    ]
    lines = (melody + answer)[:bars] if bars <= 16 else (melody + answer) * (bars // 16)
    for bar in range(bars):
        t0 = bar * 4 * beat
        root, triad = prog[bar % len(prog)]
        # bass: root on 1 and 3, fifth-ish on 2 and 4 (soft pluck)
        rf = note_freq(root)
        for k, mult in enumerate((1, 1.5, 1, 1.5)):
            mix_into(out, pluck(rf * mult, beat * 0.9, 0.32, "tri", 4.0), t0 + k * beat,
                     wrap=True)
        # pad: soft triad swelling over the bar
        pn = int(4 * beat * RATE)
        env = envelope(pn, beat * 1.2, beat * 1.5)
        for f in points(triad, []):
            tone = osc(lambda t, f=f: f * (1 + 0.003 * math.sin(TAU * 0.7 * t * 4 * beat)), pn,
                       "tri")
            mix_into(out, [a * e * 0.06 for a, e in zip(tone, env)], t0, wrap=True)
        # melody: music box
        t = t0
        for name, beats in lines[bar]:
            if name != "R":
                mix_into(out, bell(note_freq(name), beat * beats + 0.8, 0.33, 0.7), t,
                         wrap=True)
            t += beats * beat
        # light tick on the off-beats (a soft wooden knock)
        for k in range(4):
            knock = [math.sin(TAU * 1600 * i / RATE) * math.exp(-120 * i / RATE)
                     * min(1.0, i / (0.003 * RATE)) for i in range(int(0.05 * RATE))]
            mix_into(out, knock, t0 + (k + 0.5) * beat, 0.05, wrap=True)
    return lowpass_loop(out, 5500)


def lowpass_loop(x, cutoff):
    """lowpass() for a loop: the filter runs over the loop twice so its state at the start
    is the state at the end, and the join stays seamless."""
    return lowpass(x + x, cutoff)[len(x):]


RECIPES = {name[2:]: fn for name, fn in globals().items() if name.startswith("r_")}


def make(recipe_text, where="?"):
    """'cry f0=500 dur=0.4' -> samples; raises ValueError with the row's place."""
    words = recipe_text.split()
    if not words or words[0] not in RECIPES:
        raise ValueError(f"{where}: unknown recipe {words[0] if words else ''!r} "
                         f"(known: {', '.join(sorted(RECIPES))})")
    kwargs = {}
    for w in words[1:]:
        k, eq, v = w.partition("=")
        if not eq:
            raise ValueError(f"{where}: expected key=value, got {w!r}")
        kwargs[k] = v
    try:
        samples = RECIPES[words[0]](**kwargs)
    except TypeError as e:
        raise ValueError(f"{where}: {e}")
    return finish(samples) if words[0] != "music" else samples_for_loop(samples)


def samples_for_loop(x):
    """Peak-normalise a loop without fades (its ends must join)."""
    peak = max((abs(v) for v in x), default=0.0) or 1.0
    return [v / peak * 0.9 for v in x]


def write_wav(samples, path):
    with wave.open(path, "wb") as w:
        w.setnchannels(1)
        w.setsampwidth(2)
        w.setframerate(RATE)
        w.writeframes(b"".join(struct.pack("<h", int(max(-1, min(1, v)) * 32000))
                               for v in samples))


if __name__ == "__main__":
    import inspect
    for name, fn in sorted(RECIPES.items()):
        sig = ", ".join(f"{p.name}={p.default}" for p in inspect.signature(fn).parameters.values())
        print(f"{name}: {sig}\n    {(fn.__doc__ or '').strip().splitlines()[0]}")
