#!/usr/bin/env python3
"""The content build on a tiny manifest set: what it builds, rebuilds, deletes and refuses."""
import io
import os
import shutil
import sys
import tempfile
import unittest
from contextlib import redirect_stderr, redirect_stdout

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
sys.path.insert(0, HERE)
import build  # noqa: E402
import check_content  # noqa: E402
import manifest  # noqa: E402

ART = os.path.join(ROOT, "content", "art")


class TinyContent(unittest.TestCase):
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

    def run_build(self):
        log = io.StringIO()
        with redirect_stdout(log), redirect_stderr(log):
            rc = build.main(["--out", self.out, "--manifests", self.man, "--art", ART,
                             "--jobs", "2"])
        return rc, log.getvalue()

    def mtime(self, path):
        return os.stat(os.path.join(self.out, path)).st_mtime_ns

    def test_builds_checks_and_rebuilds_only_what_changed(self):
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        # Names differing only in case are two files; spaces are kept.
        for p in ("Lines/Numbers/7.ogg", "SoundFx/Cure.ogg", "SoundFx/cure.ogg",
                  "Games/Shapes/star red.png"):
            self.assertTrue(os.path.isfile(os.path.join(self.out, p)), p)
        self.assertEqual(check_content.png_size(os.path.join(self.out, "Games/Shapes/star red.png")),
                         (64, 48))
        rows = manifest.read_all(self.man)
        self.assertEqual([f for r in rows for f in check_content.check_row(r, self.out)], [])

        before = {p: self.mtime(p) for p in ("Lines/Numbers/7.ogg", "SoundFx/cure.ogg")}
        rc, log = self.run_build()
        self.assertIn("0 built", log)
        # Change one recipe, drop one picture row: only that sound is remade, the
        # dropped picture's file goes away.
        self.write("sounds", "SoundFx/Cure\ttap f=900\nSoundFx/cure\tpop f=700\n")
        self.write("pictures", "Games/Shapes/star red\tsvg:shapes/star.svg fill=red\t64\t48\n")
        rc, log = self.run_build()
        self.assertEqual(rc, 0, log)
        self.assertIn("1 built", log)
        self.assertEqual(self.mtime("Lines/Numbers/7.ogg"), before["Lines/Numbers/7.ogg"])
        self.assertNotEqual(self.mtime("SoundFx/cure.ogg"), before["SoundFx/cure.ogg"])
        self.assertFalse(os.path.exists(os.path.join(self.out, "Games/Shapes/dark.png")))

    def test_faults_are_reported_with_their_row(self):
        self.write("sounds", "SoundFx/Cure\ttap\n", name="b.tsv")
        rc, log = self.run_build()
        self.assertEqual(rc, 1)
        self.assertIn("already claimed at sounds/a.tsv:1", log)

        os.remove(os.path.join(self.man, "sounds", "b.tsv"))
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
        os.remove(os.path.join(self.out, "Lines/Numbers/7.ogg"))
        rows = manifest.read_all(self.man)
        faults = [f for r in rows for f in check_content.check_row(r, self.out)]
        self.assertEqual(len(faults), 2, faults)
        self.assertTrue(any("64x48, manifest says 64x64" in f for f in faults))
        self.assertTrue(any("was not built" in f for f in faults))


if __name__ == "__main__":
    unittest.main()
