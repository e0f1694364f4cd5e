#!/usr/bin/env python3
"""Making pictures smaller: which form each kind of picture gets, and that its pixels stay
the same or within the stated difference (decoded here by a small PNG reader of our own, so
the test trusts neither the tools nor the libraries the step uses)."""
import os
import random
import shutil
import struct
import sys
import tempfile
import unittest
import zlib

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import pictures  # noqa: E402

TOOLS = all(shutil.which(t) for t in ("optipng", "pngquant"))
MEASURE = pictures._measure_python() != ""


def write_png(path, w, h, pixel):
    """RGBA picture; pixel(x, y) -> (r, g, b, a)."""
    raw = b"".join(b"\0" + bytes(c for x in range(w) for c in pixel(x, y)) for y in range(h))

    def chunk(kind, data):
        return struct.pack(">I", len(data)) + kind + data + struct.pack(">I", zlib.crc32(kind + data))
    with open(path, "wb") as f:
        f.write(b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0))
                + chunk(b"IDAT", zlib.compress(raw)) + chunk(b"IEND", b""))


def read_png(path):
    """-> (colour type, width, height, rows of alpha-applied (r, g, b, a) tuples); 8-bit and
    palette pictures of 1-8 bits, not interlaced (what the step writes)."""
    with open(path, "rb") as f:
        data = f.read()
    assert data[:8] == b"\x89PNG\r\n\x1a\n"
    at, idat, plte, trns = 8, b"", b"", b""
    while at < len(data):
        n, kind = struct.unpack(">I4s", data[at:at + 8])
        body = data[at + 8:at + 8 + n]
        if kind == b"IHDR":
            w, h, depth, ctype, _, _, interlace = struct.unpack(">IIBBBBB", body)
        elif kind == b"IDAT":
            idat += body
        elif kind == b"PLTE":
            plte = body
        elif kind == b"tRNS":
            trns = body
        at += 12 + n
    assert interlace == 0
    chans = {0: 1, 2: 3, 3: 1, 4: 2, 6: 4}[ctype]
    assert depth == 8 or ctype == 3
    bpp = max(1, chans * depth // 8)
    stride = (w * chans * depth + 7) // 8
    raw, rows, prev = zlib.decompress(idat), [], bytearray(stride)
    for y in range(h):
        f, line = raw[y * (stride + 1)], bytearray(raw[y * (stride + 1) + 1:(y + 1) * (stride + 1)])
        for i in range(stride):
            a = line[i - bpp] if i >= bpp else 0
            b, c = prev[i], (prev[i - bpp] if i >= bpp else 0)
            if f == 1:
                line[i] = (line[i] + a) & 255
            elif f == 2:
                line[i] = (line[i] + b) & 255
            elif f == 3:
                line[i] = (line[i] + (a + b) // 2) & 255
            elif f == 4:
                p = a + b - c
                pa, pb, pc = abs(p - a), abs(p - b), abs(p - c)
                line[i] = (line[i] + (a if pa <= pb and pa <= pc else b if pb <= pc else c)) & 255
        prev = line
        px = []
        for x in range(w):
            if ctype == 3:
                bit = x * depth
                i = (line[bit // 8] >> (8 - depth - bit % 8)) & ((1 << depth) - 1)
                r, g, b_ = plte[3 * i:3 * i + 3]
                al = trns[i] if i < len(trns) else 255
            else:
                v = line[x * chans:(x + 1) * chans]
                r, g, b_ = (v[0], v[0], v[0]) if chans <= 2 else v[:3]
                al = v[-1] if chans in (2, 4) else 255
            px.append(tuple((c * al + 127) // 255 for c in (r, g, b_)) + (al,))
        rows.append(px)
    return ctype, w, h, rows


def largest_difference(a, b):
    return max(abs(p - q) for ra, rb in zip(a, b) for pa, pb in zip(ra, rb) for p, q in zip(pa, pb))


def flat(x, y):
    """A flat drawing: a disc of two colours with a soft edge on a transparent canvas."""
    d = ((x - 48) ** 2 + (y - 48) ** 2) ** 0.5
    a = max(0, min(255, int((40 - d) * 255)))
    return (229, 57, 53, a) if x < 48 else (43, 29, 58, a)


def gradient(x, y):
    """A sky: a slow gradient of 1536 colours, transparent at the top rows. A palette keeps
    it within the difference and PSNR asked (largest 1, 53 dB) but would band a larger one:
    only the gradient rule keeps it lossless."""
    return (60 + y // 2, 60 + x // 4, 200 - y // 3, 0 if y < 4 else 255)


def opaque(x, y):
    return (251, 140, 0, 255) if (x // 16 + y // 16) % 2 else (42, 27, 74, 255)


_noise = random.Random(7)
NOISE = [[tuple(_noise.randrange(256) for _ in range(3)) + (255 if x else 128,) for x in range(96)]
         for y in range(96)]


@unittest.skipUnless(TOOLS and MEASURE, "optipng, pngquant, python3-numpy or python3-pil missing")
class Shrink(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def shrunk(self, pixel, name):
        folder = tempfile.mkdtemp(dir=self.tmp)
        path = os.path.join(folder, name + ".png")
        write_png(path, 96, 96, pixel)
        before, size = read_png(path)[3], os.path.getsize(path)
        pictures.shrink(path, name)
        ctype, w, h, after = read_png(path)
        self.assertEqual((w, h), (96, 96), name)
        self.assertLessEqual(os.path.getsize(path), size, name)
        self.assertEqual(os.listdir(folder), [name + ".png"], "no working files left")
        return ctype, largest_difference(before, after)

    def test_each_kind_gets_its_form(self):
        # (picture, colour type wanted, largest difference allowed)
        cases = [
            (flat, 3, pictures.PALETTE_MAX_DIFF),   # flat drawing: a palette
            (gradient, 6, 0),                       # a palette would show bands: lossless
            (opaque, 2, 0),                         # no transparency: RGB, kept opaque
            (lambda x, y: NOISE[y][x], 6, 0),       # a palette would not look the same
        ]
        for pixel, ctype, allowed in cases:
            name = pixel.__name__
            got, most = self.shrunk(pixel, name)
            self.assertEqual(got, ctype, name)
            self.assertLessEqual(most, allowed, name)

    def test_a_damaged_picture_is_reported_and_the_next_one_made(self):
        bad = os.path.join(self.tmp, "bad.png")
        with open(bad, "wb") as f:
            f.write(b"\x89PNG\r\n\x1a\n not a picture")
        with self.assertRaises(pictures.PictureError) as e:
            pictures.shrink(bad, "pictures/a.tsv:3")
        self.assertIn("pictures/a.tsv:3", str(e.exception))
        self.assertEqual(self.shrunk(flat, "flat")[0], 3)

    def test_without_the_measure_only_lossless(self):
        saved = pictures._helper[:]
        pictures._helper[:] = [""]
        try:
            got, most = self.shrunk(flat, "flat")
        finally:
            pictures._helper[:] = saved
        self.assertEqual(most, 0)
        self.assertNotEqual(got, 3)


if __name__ == "__main__":
    unittest.main()
