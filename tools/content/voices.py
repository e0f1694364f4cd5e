"""Voice lines: espeak-ng speaks the words, sox trims, normalises and writes OGG Vorbis."""
import os
import subprocess
import tempfile

# The house voice: a clear, friendly English female variant, slower than the default,
# pitched a little up. A row may override any of these with its options column.
VOICE = {"voice": "en-us+f3", "speed": "125", "pitch": "62", "gap": "4"}
MAX_SECONDS = 5.6       # lines longer than this are sped up (tempo) to fit
PEAK_DB = "-1.5"        # normalised peak level
OGG_QUALITY = "3"


class VoiceError(Exception):
    pass


def settings(options):
    s = dict(VOICE)
    for k, v in options.items():
        if k not in VOICE:
            raise VoiceError(f"unknown voice option {k!r} (known: {', '.join(VOICE)})")
        s[k] = v
    return s


def _run(cmd, where):
    r = subprocess.run(cmd, capture_output=True, text=True)
    if r.returncode != 0:
        raise VoiceError(f"{where}: {' '.join(cmd[:2])} failed: {r.stderr.strip()}")
    return r


def duration(path):
    r = subprocess.run(["soxi", "-D", path], capture_output=True, text=True)
    return float(r.stdout.strip() or 0)


def render(words, options, dest, where="?"):
    s = settings(options)
    os.makedirs(os.path.dirname(dest) or ".", exist_ok=True)
    with tempfile.TemporaryDirectory() as tmp:
        raw = os.path.join(tmp, "raw.wav")
        clean = os.path.join(tmp, "clean.wav")
        _run(["espeak-ng", "-v", s["voice"], "-s", s["speed"], "-p", s["pitch"],
              "-g", s["gap"], "-w", raw, "--", words], where)
        # Trim silence at both ends (reverse trick), short fades, 44.1 kHz mono.
        trim = ["silence", "1", "0.02", "0.5%"]
        _run(["sox", raw, clean, "channels", "1", "highpass", "70", *trim, "reverse",
              *trim, "reverse", "rate", "44100"], where)
        length = duration(clean)
        if length <= 0.05:
            raise VoiceError(f"{where}: espeak-ng produced silence for {words!r}")
        effects = []
        if length > MAX_SECONDS:
            effects = ["tempo", "-s", f"{length / MAX_SECONDS:.3f}"]
        tmp_ogg = os.path.join(tmp, "out.ogg")
        _run(["sox", clean, "-C", OGG_QUALITY, tmp_ogg, *effects, "fade", "t", "0.01", "-0",
              "0.03", "pad", "0.05", "0.12", "gain", "-n", PEAK_DB], where)
        _move(tmp_ogg, dest)


def _move(src, dest):
    part = dest + ".part"
    with open(src, "rb") as a, open(part, "wb") as b:
        b.write(a.read())
    os.replace(part, dest)
