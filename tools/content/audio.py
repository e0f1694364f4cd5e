"""Measuring audio files: peak, RMS, the span that is heard, and loudness (ITU-R BS.1770).

sox decodes (and, for loudness, applies the K-weighting filters); the sums are done here.
Debian's sox has no Opus reader, so an .opus file (the voice lines) is first decoded to a
float WAV at 48 kHz with opusdec, as the game decodes it.
Shared by the voice build, the content check and the durations table, so all three
measure a line the same way.
"""
import array
import math
import operator
import contextlib
import os
import subprocess
import tempfile

# A 10 ms frame counts as heard when its RMS is above this (dBFS). Speech is normalised
# to about -16 LUFS, so this is some 30 dB under the voice: breaths and fades drop out.
HEARD_DB = -48.0
FRAME_S = 0.01


class AudioError(Exception):
    pass


OPUS_RATE = 48000


@contextlib.contextmanager
def readable(path):
    """A path sox can read: the file itself, or for .opus a decoded WAV kept while in use."""
    if not path.lower().endswith(".opus"):
        yield path
        return
    with tempfile.TemporaryDirectory() as tmp:
        wav = os.path.join(tmp, "d.wav")
        try:
            r = subprocess.run(["opusdec", "--quiet", "--float", "--rate", str(OPUS_RATE), path, wav],
                               capture_output=True, text=True)
        except OSError as e:
            raise AudioError(f"opusdec cannot run: {e}")
        if r.returncode != 0 or not os.path.isfile(wav):
            raise AudioError(r.stderr.strip() or "opusdec cannot read it")
        yield wav


def decode(path, effects=(), rate=None):
    """-> (samples as floats in -1..1, sample rate). Mono, 32-bit float from sox."""
    with readable(path) as src:
        return _decode(src, effects, rate)


def _decode(path, effects=(), rate=None):
    if rate is None:
        r = subprocess.run(["soxi", "-r", path], capture_output=True, text=True)
        if r.returncode != 0 or not r.stdout.strip():
            raise AudioError(r.stderr.strip() or "sox cannot read it")
        rate = int(float(r.stdout.strip()))
    r = subprocess.run(["sox", path, "-t", "raw", "-e", "floating-point", "-b", "32",
                        "-c", "1", "-r", str(rate), "-", *effects], capture_output=True)
    if r.returncode != 0:
        raise AudioError(r.stderr.decode(errors="replace").strip() or "sox cannot read it")
    a = array.array("f")
    a.frombytes(r.stdout[: len(r.stdout) // 4 * 4])
    return a, rate


def k_weighting(rate):
    """The two BS.1770 biquads (high shelf, high pass) for this sample rate, as sox
    `biquad b0 b1 b2 a0 a1 a2` arguments."""
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20)
    vb = vh ** 0.4996667741545416
    a0 = 1 + k / q + k * k
    shelf = [(vh + vb * k / q + k * k) / a0, 2 * (k * k - vh) / a0,
             (vh - vb * k / q + k * k) / a0, 1.0, 2 * (k * k - 1) / a0,
             (1 - k / q + k * k) / a0]
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1 + k / q + k * k
    highpass = [1.0, -2.0, 1.0, 1.0, 2 * (k * k - 1) / a0, (1 - k / q + k * k) / a0]
    return shelf, highpass


def _energy(a, start, n):
    part = a[start:start + n]
    return sum(map(operator.mul, part, part))


def loudness(path):
    """Integrated loudness in LUFS (400 ms blocks, 75 % overlap, absolute and relative
    gates). A file shorter than one block is measured as one block."""
    with readable(path) as src:
        return _loudness(src)


def _loudness(path):
    rate = int(float(subprocess.run(["soxi", "-r", path], capture_output=True,
                                    text=True).stdout.strip() or 0))
    if rate <= 0:
        raise AudioError("sox cannot read it")
    effects = []
    for coeffs in k_weighting(rate):
        effects += ["biquad", *[f"{c:.12g}" for c in coeffs]]
    a, rate = _decode(path, effects, rate)
    step = int(rate * 0.1)
    quarters = [_energy(a, i, step) for i in range(0, len(a), step)]
    if not quarters:
        raise AudioError("no samples")
    blocks = []
    if len(quarters) < 4:
        blocks.append(sum(quarters) / max(1, len(a)))
    for i in range(len(quarters) - 3):
        blocks.append(sum(quarters[i:i + 4]) / (4 * step))

    def lufs(ms):
        return -0.691 + 10 * math.log10(ms) if ms > 0 else -200.0

    gated = [b for b in blocks if lufs(b) > -70]
    if not gated:
        return -200.0
    relative = lufs(sum(gated) / len(gated)) - 10
    gated = [b for b in gated if lufs(b) > relative]
    return lufs(sum(gated) / len(gated))


def stats(path):
    """-> dict: seconds, peak (0..1), rms, heard (seconds from the first to the last
    10 ms frame above HEARD_DB)."""
    a, rate = decode(path)
    if not a:
        raise AudioError("no samples")
    n = max(1, int(rate * FRAME_S))
    floor = n * 10 ** (HEARD_DB / 10)
    loud = [i for i in range(0, len(a), n) if _energy(a, i, n) > floor]
    heard = (loud[-1] + n - loud[0]) / rate if loud else 0.0
    total = _energy(a, 0, len(a))
    return {"seconds": len(a) / rate, "peak": max(max(a), -min(a)),
            "rms": math.sqrt(total / len(a)), "heard": min(heard, len(a) / rate)}
