#!/usr/bin/env python3
"""The page's parts (web/pack_page.py) on a small content tree: each language listed in
languages.json is one part of its own, and no other part holds its files, even where a scene
names a voice line by its tail ("Numbers/7" names "Lines/Numbers/7" and "ca/Lines/Numbers/7")."""
import gzip
import json
import os
import re
import struct
import subprocess
import sys
import tempfile
import unittest

SOURCE = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
sys.path.insert(0, os.path.join(SOURCE, "web"))
import pack_page  # noqa: E402


def write(path, data):
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "wb") as f:
        f.write(data if isinstance(data, bytes) else data.encode("utf-8"))


def read(path, mode="r"):
    with open(path, mode, **({} if "b" in mode else {"encoding": "utf-8"})) as f:
        return f.read()


def part_files(path):
    data = gzip.decompress(read(path, "rb"))
    n = struct.unpack("<I", data[4:8])[0]
    return [f[0] for f in json.loads(data[8:8 + n])]


class PackPageTest(unittest.TestCase):
    def setUp(self):
        self.tmp = tempfile.TemporaryDirectory(prefix="zb-pack-test-")
        t = self.tmp.name
        self.src, self.content, self.built, self.out = (os.path.join(t, d) for d in ("src", "content", "built", "out"))
        os.makedirs(os.path.join(self.src, "minigames"))
        write(os.path.join(self.content, "scenes", "order.txt"), "Settings\n")
        write(os.path.join(self.content, "scenes", "MainMenu.json"), json.dumps({"say": "Numbers/7"}))
        write(os.path.join(self.content, "scenes", "FirstScene.json"), "{}")
        write(os.path.join(self.content, "scenes", "Settings.json"), json.dumps({"say": "Lines/Hello"}))
        os.makedirs(os.path.join(self.content, "templates"))
        for rel in ["Lines/Numbers/7.opus", "Lines/Hello.opus", "ca/Lines/Numbers/7.opus", "ca/Lines/Hello.opus",
                    "ca/texts.tsv", "Pictures/Unnamed.png", "Desktop/icon_64.png"] + [i[0] for i in pack_page.APP_ICONS]:
            write(os.path.join(self.built, rel), rel * 10)
        listing = {"ca": {"folder": "ca", "files": ["ca/Lines/Hello.opus", "ca/Lines/Numbers/7.opus", "ca/texts.tsv"],
                          "bytes": 0}}
        write(os.path.join(self.built, "languages.json"), json.dumps(listing))

    def tearDown(self):
        self.tmp.cleanup()

    def test_split_gives_each_language_its_own_part(self):
        ns = type("A", (), {"source": self.src, "content": self.content, "built": self.built})
        built, owner, _, _, languages = pack_page.split(ns)
        self.assertEqual(languages, {"ca": "lang-ca"})
        self.assertEqual({r: p for r, p in owner.items() if p == "lang-ca"},
                         {"ca/Lines/Hello": "lang-ca", "ca/Lines/Numbers/7": "lang-ca", "ca/texts": "lang-ca"})
        self.assertEqual(owner["Lines/Numbers/7"], "start")
        self.assertEqual(owner["Lines/Hello"], "shell")
        self.assertEqual(owner["Pictures/Unnamed"], "rotation")
        self.assertNotIn("languages", built)

    def test_a_listing_that_is_not_there_or_names_no_code(self):
        os.remove(os.path.join(self.built, "languages.json"))
        self.assertEqual(pack_page.language_parts(self.built), ({}, {}))
        write(os.path.join(self.built, "languages.json"), json.dumps({"../x": {"files": ["../x/a.opus"]},
                                                                       "ca": {"files": ["ca/gone.opus"]}}))
        self.assertEqual(pack_page.language_parts(self.built), ({"ca": "lang-ca"}, {}))

    def test_the_page_index_and_worker_name_the_language_part(self):
        write(os.path.join(self.out, "index.js"), "//js")
        write(os.path.join(self.out, "index.wasm"), b"\0asm")
        write(os.path.join(self.out, "index.html"), '<html data-version=""><script id="zb-index" '
                                                    'type="application/json">{}</script></html>')
        r = subprocess.run([sys.executable, os.path.join(SOURCE, "web", "pack_page.py"), "--source", self.src,
                            "--content", self.content, "--built", self.built, "--out", self.out,
                            "--web", os.path.join(SOURCE, "web")], capture_output=True, text=True)
        self.assertEqual(r.returncode, 0, r.stderr)
        html = read(os.path.join(self.out, "index.html"))
        index = json.loads(re.search(r'type="application/json">(.*?)</script>', html, re.S).group(1))
        self.assertEqual(index["languages"], {"ca": "lang-ca"})
        self.assertEqual(index["needs"]["lang-ca"], ["lang-ca"])
        parts = {name: part_files(os.path.join(self.out, rec["url"])) for name, rec in index["parts"].items()}
        self.assertEqual(sorted(parts["lang-ca"]), ["/assets/ca/Lines/Hello.opus", "/assets/ca/Lines/Numbers/7.opus",
                                                    "/assets/ca/texts.tsv"])
        for name, files in parts.items():
            if name != "lang-ca":
                self.assertFalse([f for f in files if f.startswith("/assets/ca/") or f.endswith("languages.json")],
                                 name)
        sw = read(os.path.join(self.out, "sw.js"))
        packs = json.loads(re.search(r"const PACKS = (\{.*?\});", sw).group(1))
        shell_files = json.loads(re.search(r"const SHELL_FILES = (\[.*?\]);", sw).group(1))
        self.assertEqual(packs, {"lang-ca": index["parts"]["lang-ca"]["url"]})
        self.assertNotIn(index["parts"]["lang-ca"]["url"], shell_files)
        # The worker knows a language's part by its file name, as it knows a pack's.
        node = subprocess.run(["node", "-e", "const packOf = " + re.search(r"const packOf = (.*?);\n", sw).group(1)
                               + "; console.log(packOf('https://x/parts/lang-ca-0123456789abcdef.zbp'))"],
                              capture_output=True, text=True)
        if node.returncode == 0:
            self.assertEqual(node.stdout.strip(), "lang-ca")


if __name__ == "__main__":
    unittest.main()
