#!/usr/bin/env python3
"""The built form of the scene and template files: every real file reads back as its source,
strings are kept byte for byte, and a file that does not parse stops the build at its place."""
import gzip
import json
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.dirname(os.path.dirname(HERE))
sys.path.insert(0, os.path.join(ROOT, "tools", "content"))
import scene_files  # noqa: E402

CONTENT = os.path.join(ROOT, "content")


def read_built(path):
    with open(path, "rb") as f:
        return gzip.decompress(f.read()).decode("utf-8")


class RealContent(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.out = tempfile.mkdtemp()
        scene_files.build(CONTENT, cls.out)

    @classmethod
    def tearDownClass(cls):
        shutil.rmtree(cls.out)

    def test_every_file_reads_back_as_its_source(self):
        checked = set()
        for folder in scene_files.FOLDERS:
            for d, _, files in os.walk(os.path.join(CONTENT, folder)):
                for name in files:
                    src = os.path.join(d, name)
                    rel = os.path.relpath(src, CONTENT)
                    if not scene_files.kept(folder, rel):
                        continue  # a language's texts and voice rows belong to the content build
                    built = os.path.join(self.out, rel + (".gz" if name.endswith(".json") else ""))
                    self.assertTrue(os.path.isfile(built), rel)
                    with open(src, encoding="utf-8") as f:
                        source = f.read()
                    if name.endswith(".json"):
                        text = read_built(built)
                        self.assertEqual(json.loads(text, object_pairs_hook=list),
                                         json.loads(source, object_pairs_hook=list), rel)
                        self.assertLess(len(text), len(source) + 1, rel)
                        checked.add(folder if d == os.path.join(CONTENT, folder) else "a pack's " + folder)
                    else:
                        with open(built, encoding="utf-8") as f:
                            self.assertEqual(f.read(), source, rel)
        self.assertTrue({"scenes", "a pack's scenes", "a pack's templates"} <= checked, checked)
        self.assertTrue(os.path.isfile(os.path.join(self.out, "scenes", "MainMenu.json.gz")))


class Fixture(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.mkdtemp()
        self.src = os.path.join(self.tmp, "content")
        self.out = os.path.join(self.tmp, "out")

    def tearDown(self):
        shutil.rmtree(self.tmp)

    def write(self, rel, text):
        path = os.path.join(self.src, rel)
        os.makedirs(os.path.dirname(path), exist_ok=True)
        with open(path, "w", encoding="utf-8") as f:
            f.write(text)

    def test_strings_keep_their_spaces_and_escapes(self):
        source = '{\n  "objects": [\n    {"name": "A  b", "text": "say \\"hi\\" \\\\ ",\n     "n": [1.50, -2e1, 0]}\n  ]\n}\n'
        self.write("scenes/S.json", source)
        self.write("templates/Prefabs/T.json", '{"root": {"name": "T"}}')
        scene_files.build(self.src, self.out)
        self.assertEqual(read_built(os.path.join(self.out, "scenes/S.json.gz")),
                         '{"objects":[{"name":"A  b","text":"say \\"hi\\" \\\\ ","n":[1.50,-2e1,0]}]}')
        self.assertEqual(read_built(os.path.join(self.out, "templates/Prefabs/T.json.gz")), '{"root":{"name":"T"}}')

    def test_a_file_that_does_not_parse_is_reported_at_its_place(self):
        cases = [
            ("a missing comma", '{\n  "objects": [\n    {"name": "A"}\n    {"name": "B"}\n  ]\n}\n', "Bad.json:4:5: "),
            ("cut short", '{\n  "objects": [\n', "Bad.json:3:1: "),
            ("not a JSON number", '{"objects": [], "x": NaN}', "Bad.json: NaN is not a JSON number"),
        ]
        for what, text, place in cases:
            with self.subTest(what):
                shutil.rmtree(self.tmp)
                self.write("scenes/Good.json", '{"objects": []}')
                self.write("scenes/Bad.json", text)
                with self.assertRaises(scene_files.SceneFileError) as e:
                    scene_files.build(self.src, self.out)
                self.assertIn(os.path.join(self.src, "scenes", place), str(e.exception))
                self.assertFalse(os.path.exists(os.path.join(self.out, "scenes", "Bad.json.gz")))

    def test_removed_sources_leave_no_built_file(self):
        self.write("scenes/A.json", "{}")
        self.write("scenes/B.json", "{}")
        scene_files.build(self.src, self.out)
        os.remove(os.path.join(self.src, "scenes", "B.json"))
        scene_files.build(self.src, self.out)
        self.assertEqual(sorted(os.listdir(os.path.join(self.out, "scenes"))), ["A.json.gz"])


if __name__ == "__main__":
    unittest.main()
