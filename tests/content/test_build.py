#!/usr/bin/env python3
"""The content build on a tiny manifest set: what it builds, rebuilds, deletes and refuses."""
import io
import json
import os
import shutil
import sys
import tempfile
import struct
import unittest
import zlib
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, HERE)
import build  # noqa: E402
import check_content  # noqa: E402
import audio  # noqa: E402
import manifest  # noqa: E402
import voices  # noqa: E402

ART = os.path.join(ROOT, "content", "art")
FESTIVAL = voices.detect_engine()[0] == "festival"


class Fixture(unittest.TestCase):
    """A tiny manifest set in a temporary folder."""

    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.man = os.path.join(self.tmp, "manifests")
        self.out = os.path.join(self.tmp, "out")
        for kind in manifest.KINDS:
            os.makedirs(os.path.join(self.man, kind))
        self.write("voices", "Lines/Numbers/7\tSeven!\n")
        self.write("sounds", "SoundFx/Cure\ttap f=900\nSoundFx/cure\tpop\n")
        self.write("pictures", "Games/Shapes/star red\tsvg:shapes/star.svg fill=red\t64\t48\n"
                               "Games/Shapes/dark\tsvg:shapes/star.svg silhouette=shadow\t32\t32\n")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, kind, text, name="a.tsv"):
        with open(os.path.join(self.man, kind, name), "w", encoding="utf-8") as f:
            f.write(text)

    def run_build(self, *extra):
        log = io.StringIO()
        with redirect_stdout(log), redirect_stderr(log):
            rc = build.main(["--out", self.out, "--manifests", self.man, "--art", ART,
                             "--jobs", "2", *extra])
        return rc, log.getvalue()

    def mtime(self, path):
        return os.stat(os.path.join(self.out, path)).st_mtime_ns


class TinyContent(Fixture):
    def test_builds_checks_and_rebuilds_only_what_changed(self):
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        # Names differing only in case are two files; spaces are kept.
        for p in ("Lines/Numbers/7.opus", "SoundFx/Cure.ogg", "SoundFx/cure.ogg",
                  "Games/Shapes/star red.png"):
            self.assertTrue(os.path.isfile(os.path.join(self.out, p)), p)
        self.assertEqual(check_content.png_size(os.path.join(self.out, "Games/Shapes/star red.png")),
                         (64, 48))
        rows = manifest.read_all(self.man)
        self.assertEqual([f for r in rows for f in check_content.check_row(r, self.out)], [])

        before = {p: self.mtime(p) for p in ("Lines/Numbers/7.opus", "SoundFx/cure.ogg")}
        rc, log = self.run_build()
        self.assertIn("0 built", log)
        # Change one recipe, drop one picture row: only that sound is remade, the
        # dropped picture's file goes away.
        self.write("sounds", "SoundFx/Cure\ttap f=900\nSoundFx/cure\tpop f=700\n")
        self.write("pictures", "Games/Shapes/star red\tsvg:shapes/star.svg fill=red\t64\t48\n")
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        self.assertIn("1 built", log)
        self.assertEqual(self.mtime("Lines/Numbers/7.opus"), before["Lines/Numbers/7.opus"])
        self.assertNotEqual(self.mtime("SoundFx/cure.ogg"), before["SoundFx/cure.ogg"])
        self.assertFalse(os.path.exists(os.path.join(self.out, "Games/Shapes/dark.png")))

    def test_faults_are_reported_with_their_row(self):
        self.write("sounds", "SoundFx/Cure\ttap\n", name="b.tsv")
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("already claimed at sounds/a.tsv:1", log)
        # A voice on a sound's path: two files (.opus, .ogg) the game would find by one path.
        os.remove(os.path.join(self.man, "sounds", "b.tsv"))
        self.write("voices", "SoundFx/Cure\tCure.\n", name="b.tsv")
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("sounds/a.tsv:1: 'SoundFx/Cure.ogg' already claimed at voices/b.tsv:1", log)
        os.remove(os.path.join(self.man, "voices", "b.tsv"))

        self.write("pictures", "Games/x\tsvg:shapes/nothing.svg\t10\t10\n", name="b.tsv")
        self.write("sounds", "SoundFx/y\tno_such_recipe\n", name="b.tsv")
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("pictures/b.tsv:1", log)
        self.assertIn("unknown recipe 'no_such_recipe'", log)
        # The good rows are still built.
        self.assertTrue(os.path.isfile(os.path.join(self.out, "SoundFx/Cure.ogg")))

    def test_check_catches_a_wrong_size_and_a_missing_file(self):
        self.assertEqual(self.run_build()[0], 0)
        self.write("pictures", "Games/Shapes/star red\tsvg:shapes/star.svg fill=red\t64\t64\n")
        os.remove(os.path.join(self.out, "Lines/Numbers/7.opus"))
        rows = manifest.read_all(self.man)
        faults = [f for r in rows for f in check_content.check_row(r, self.out)]
        self.assertEqual(len(faults), 2, faults)
        self.assertTrue(any("64x48, manifest says 64x64" in f for f in faults))
        self.assertTrue(any("was not built" in f for f in faults))


    def test_check_refuses_a_picture_bomb_naming_file_and_place(self):
        def chunk(kind, body):
            return struct.pack(">I", len(body)) + kind + body + struct.pack(">I", zlib.crc32(kind + body) & 0xFFFFFFFF)

        def png(w, h, raw):
            ihdr = struct.pack(">IIBBBBB", w, h, 8, 6, 0, 0, 0)
            return b"\x89PNG\r\n\x1a\n" + chunk(b"IHDR", ihdr) + chunk(b"IDAT", zlib.compress(raw, 9)) + chunk(b"IEND", b"")

        self.write("pictures", "Games/Shapes/bomb\tsvg:shapes/star.svg\t32\t32\n", name="bomb.tsv")
        rows = manifest.read_all(self.man)
        row = [r for r in rows if r.output == "Games/Shapes/bomb.png"][0]
        cases = [  # (file, listed in a manifest, fault)
            (png(16384, 16384, b"\0" * 64), True, "bomb.tsv:1: 'Games/Shapes/bomb.png' is 16384x16384, over the limit"),
            (png(32, 32, b"\0" * (16 << 20)), True, "pixel data is longer than its header says"),
            (png(16384, 16384, b"\0" * 64), False, "Games/Shapes/stray.png: a picture of 16384x16384 (no manifest row), over the limit"),
        ]
        os.makedirs(os.path.join(self.out, "Games/Shapes"), exist_ok=True)
        for data, listed, fault in cases:
            with self.subTest(fault=fault):
                name = "bomb" if listed else "stray"
                with open(os.path.join(self.out, f"Games/Shapes/{name}.png"), "wb") as f:
                    f.write(data)
                faults = check_content.check_row(row, self.out) if listed else \
                    check_content.unlisted_picture_faults(rows, self.out)
                self.assertEqual(len(faults), 1, faults)
                self.assertIn(fault, faults[0])


class VoiceLines(Fixture):
    """What the voice build makes of a line: engine, pace, pauses, loudness, options."""

    def faults(self):
        return [f for r in manifest.read_all(self.man) for f in check_content.check_row(r, self.out)]

    def test_fallback_is_announced_and_the_engine_is_part_of_the_key(self):
        self.write("pictures", "")
        self.write("sounds", "")
        real = build.voices.detect_engine
        build.voices.detect_engine = lambda *a: ("espeak", "Festival is not installed")
        try:
            rc, log = self.run_build()
        finally:
            build.voices.detect_engine = real
        self.assertEqual(rc, 0, log)
        self.assertIn("WARNING: Festival is not installed; voice lines fall back to espeak-ng", log)
        self.assertIn("spoken by espeak", log)
        self.assertEqual(self.faults(), [])
        if FESTIVAL:  # the machine gains Festival: the line is spoken again, once
            self.assertIn("1 built", self.run_build()[1])
            rc, log = self.run_build()
            self.assertIn("0 built", log)
            self.assertNotIn("WARNING", log)

    @unittest.skipUnless(FESTIVAL, "Festival with the us-slt voice is not installed")
    def test_paced_paused_and_one_loudness(self):
        self.write("pictures", "")
        self.write("sounds", "")
        # A quick monosyllabic line, a line with a comma, a lone letter, a line asked to
        # come fast, and a phoneme row without words for Festival.
        self.write("voices", "Lines/a\tPut all the eggs in the nest!\n"
                             "Lines/b\tOkay, maybe next time!\n"
                             "Lines/c\tB.\n"
                             "Lines/d\tPut each toy in the chest of its colour!\tspeed=190\n"
                             "Lines/e\t[[m::::]] Yum!\n")
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("voices/a.tsv:5: [[...]] is espeak-ng phoneme input", log)
        faults = self.faults()
        self.assertEqual(len(faults), 2, faults)
        self.assertIn("voices/a.tsv:4: 'Lines/d.opus' comes at", faults[0])
        self.assertIn("'Lines/e.opus' was not built", faults[1])
        for name in "abc":
            path = os.path.join(self.out, f"Lines/{name}.opus")
            self.assertAlmostEqual(audio.loudness(path), voices.LOUDNESS, delta=0.6, msg=name)
            self.assertLess(audio.stats(path)["peak"], 0.95, name)
        for name, words in (("a", 7), ("b", 4)):
            heard = audio.stats(os.path.join(self.out, f"Lines/{name}.opus"))["heard"]
            self.assertTrue(110 <= words * 60 / heard <= 130, (name, words * 60 / heard))

    @unittest.skipUnless(FESTIVAL, "Festival with the us-slt voice is not installed")
    def test_what_festival_says(self):
        for text, phones in (("A.", "ey"), ("W.", "d ah b ah l y uw"),
                             ("Mmm! Yum!", "m | y ah m"), ("Tap, then go.", "t ae p | dh eh n g ow")):
            self.assertEqual(voices.phones(text), phones, text)
        self.assertIn("spelled: TV", voices.phones("TV"))

    def test_option_faults_name_the_row(self):
        self.write("pictures", "")
        self.write("sounds", "")
        for options, message in (("pitch=70", "pitch=70 is outside -12..12 semitones"),
                                 ("colour=red", "unknown voice option 'colour'"),
                                 ("speed=fast", "speed='fast' is not a number")):
            self.write("voices", f"Lines/x\tHello!\t{options}\n")
            rc, log = self.run_build("--engine", "espeak")
            self.assertEqual(rc, 1, options)
            self.assertIn(f"voices/a.tsv:1: {message}", log)
        self.write("voices", 'Lines/x\tHello!\tfestival="Hi there\n')
        rc, log = self.run_build()
        self.assertIn("voices/a.tsv:1: option column: No closing quotation", log)

    def test_key_words_and_gaps_cut_the_take_where_the_words_are(self):
        # "Tap the | blocks" with Festival's timing: a pause after "Tap", "the" runs into "blocks".
        segs = [("pau", 0.20, "", "0"), ("t", 0.30, "", "tap"), ("ae", 0.45, "", "tap"), ("p", 0.50, "", "tap"),
                ("pau", 0.70, "B", "0"), ("dh", 0.80, "", "the"), ("ax", 0.90, "", "the"),
                ("b", 1.00, "", "blocks"), ("l", 1.10, "", "blocks"), ("aa", 1.30, "", "blocks"),
                ("k", 1.40, "", "blocks"), ("s", 1.50, "", "blocks"), ("pau", 1.80, "", "0")]
        pieces = voices._delivery(segs, 0.18, 1.55, {"blocks"}, 0.08)
        self.assertEqual([(round(a, 2), round(b, 2), t, round(p, 2)) for a, b, t, p in pieces],
                         [(0.18, 0.9, 1.0, 0.0),                       # "Tap", its pause, "the": no gap after a pause
                          (0.9, 1.5, voices.KEY_TEMPO, voices.KEY_PAUSE),  # the key word, quicker, after a pause
                          (1.5, 1.55, 1.0, 0.0)])
        plain = voices._delivery(segs, 0.18, 1.55, set(), 0.08)
        self.assertEqual([(round(a, 2), round(p, 2)) for a, _, _, p in plain], [(0.18, 0.0), (0.9, 0.08)])
        self.assertEqual(voices.key_words({"key": "Blocks, sign's"}), {"blocks", "sign"})

    @unittest.skipUnless(FESTIVAL, "Festival with the us-slt voice is not installed")
    def test_key_words_paced_and_named_when_the_line_lacks_them(self):
        self.write("pictures", "")
        self.write("sounds", "")
        self.write("voices", "Lines/a\tTap the red blocks to break them!\tkey=blocks gap=8\n"
                             "Lines/b\tTap the red blocks!\tkey=bricks\n")
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("voices/a.tsv:2: key=bricks is not a word the line says", log)
        path = os.path.join(self.out, "Lines/a.opus")
        info = audio.stats(path)
        self.assertTrue(112 <= 7 * 60 / info["heard"] <= 128, 7 * 60 / info["heard"])
        self.assertAlmostEqual(audio.loudness(path), voices.LOUDNESS, delta=0.6)
        self.assertLess(info["peak"], 0.95)

    def test_words_counted_for_the_pace(self):
        for text, n in (("[[m::::]] Yum!", 1), ("Let's count! Tap", 3), ("Tap the x-ray, then go!", 5),
                        ("One o'clock!", 2), ("- !", 0)):
            self.assertEqual(len(voices.spoken_words(text)), n, text)


class Languages(Fixture):
    """A language beside the manifests: its voices under its folder, its texts copied, what it
    lacks reported, a letter its voice cannot read refused with the row."""

    def lang(self, name, text):
        path = os.path.join(self.tmp, "languages", "ca", name)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_a_language_is_built_beside_english_and_reports_what_it_lacks(self):
        self.write("voices", "Lines/Numbers/7\tSeven!\nLines/Numbers/8\tEight!\n")
        self.lang("voices/a.tsv", "Lines/Numbers/7\tSet, bé!\n")
        self.lang("texts.tsv", "Settings\tConfiguració\n")
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        self.assertTrue(os.path.isfile(os.path.join(self.out, "ca/Lines/Numbers/7.opus")))
        self.assertIn("no voice row for Lines/Numbers/8", log)
        with open(os.path.join(self.out, "ca/texts.tsv"), encoding="utf-8") as f:
            self.assertEqual(f.read(), "Settings\tConfiguració\n")
        with open(os.path.join(self.out, "languages.json"), encoding="utf-8") as f:
            listing = json.load(f)
        self.assertEqual(listing["ca"]["files"], ["ca/Lines/Numbers/7.opus", "ca/texts.tsv"])
        self.assertGreater(listing["ca"]["bytes"], 1000)
        # Unchanged, nothing is made again; an English-only change leaves the language alone.
        before = self.mtime("ca/Lines/Numbers/7.opus")
        self.write("voices", "Lines/Numbers/7\tSeven!\nLines/Numbers/8\tEight.\n")
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        self.assertIn("1 built", log)
        self.assertEqual(self.mtime("ca/Lines/Numbers/7.opus"), before)

    def test_a_letter_the_voice_cannot_read_is_refused_with_its_row(self):
        self.lang("voices/a.tsv", "Lines/Numbers/7\tSet \u20ac!\n")
        rc, log = self.run_build("--only", "ca/")
        self.assertEqual(rc, 1)
        self.assertIn("languages/ca/voices/a.tsv:1", log)
        self.assertIn("cannot read", log)


if __name__ == "__main__":
    unittest.main()
