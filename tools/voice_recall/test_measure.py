#!/usr/bin/env python3
"""The recall measure's scoring and row choice (no recogniser needed).

    python3 tools/voice_recall/test_measure.py
"""
import contextlib
import io
import json
import os
import sys
import tempfile
import unittest

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import measure  # noqa: E402


class Words(unittest.TestCase):
    def test_normalised(self):
        for text, want in [
            ("Let's count! Drag", ["lets", "count", "drag"]),
            ("Put the doctor\u2019s tools in their places.", ["put", "the", "doctors", "tools", "in", "their", "places"]),
            ("Drag the food onto the x-ray.", ["drag", "the", "food", "onto", "the", "x", "ray"]),
            ("[[m::::]] Yum!", ["yum"]),
            ("  \"Tap\",  ", ["tap"]),
        ]:
            self.assertEqual(measure.words(text), want, text)


class Rows(unittest.TestCase):
    def test_which_rows_instruct(self):
        for path, text, want in [
            ("Lines/UserMessages/1_1_TapEggs", "Tap", True),
            ("Lines/UserMessages/Count/CampFire_2", "logs onto the fire!", True),
            ("Lines/TryAgain/mistake1", "Oops! Try again!", True),
            ("Lines/TryAgain/mistake2", "Let's try again!", True),
            ("Lines/TryAgain/mistake3", "Almost! Have another go!", True),
            ("Lines/Congrats/congrats4", "Super! You got it!", False),
            ("Lines/generic/TheKingAndQueenRequestAReview", "The King and Queen would love a review!", False),
            ("Lines/Packs/trucks", "Trucks and pirates!", False),
            ("Lines/Colors/red", "Red!", False),
            ("Lines/Misc/tap", "Tap!", False),   # a verb alone is no instruction outside the folder
        ]:
            self.assertEqual(measure.is_instruction(path, text), want, text)

    def test_whole_sentences_and_parts_around_a_number(self):
        for text, want in [("Tap the red blocks until they break!", True), ("What time is it?", True),
                           ("Let's count! Drag", False), ("logs onto the fire!", False),
                           ("Feed Bodo! Count to", False), ("Tap", False)]:
            self.assertEqual(measure.is_whole(text), want, text)

    def test_manifest_comments_blank_and_option_columns(self):
        with tempfile.TemporaryDirectory() as d:
            with open(os.path.join(d, "a.tsv"), "w", encoding="utf-8") as f:
                f.write("# comment\n\nLines/UserMessages/X\tPut it here!\tspeed=110\nbroken row\n")
            with contextlib.redirect_stderr(io.StringIO()) as err:
                rows = measure.read_rows(d)
            self.assertEqual(rows, [("Lines/UserMessages/X", "Put it here!", "a.tsv:3")])
            self.assertIn("a.tsv:4", err.getvalue())


class Matching(unittest.TestCase):
    PRON = {"colour": {"K AH L ER"}, "color": {"K AH L ER"}, "to": {"T UW"}, "two": {"T UW"},
            "the": {"DH AH"}}

    def test_each_heard_word_counts_once(self):
        found = measure.match(["the", "cat", "the", "box"], ["the", "box", "box"])
        self.assertEqual(found, [True, False, False, True])
        self.assertAlmostEqual(measure.recall(found), 0.5)

    def test_same_sound_other_spelling_only_when_asked(self):
        self.assertEqual(measure.match(["its", "colour"], ["its", "color"]), [True, False])
        self.assertEqual(measure.match(["its", "colour"], ["its", "color"], self.PRON), [True, True])

    def test_exact_matches_are_taken_before_sound_alikes(self):
        # "two" was heard once: it belongs to the "two" that was said, not to "to".
        self.assertEqual(measure.match(["to", "two"], ["two"], self.PRON), [False, True])

    def test_two_heard_words_said_as_one(self):
        pron = {"onto": {"AA N T UW"}, "on": {"AA N"}, "to": {"T UW"}, "drag": {"D R AE G"}}
        self.assertEqual(measure.match(["drag", "onto"], ["drag", "on", "to"]), [True, False])
        self.assertEqual(measure.match(["drag", "onto"], ["drag", "on", "to"], pron), [True, True])
        # the two must follow each other, and a word already taken is not used again
        self.assertEqual(measure.match(["onto"], ["to", "on"], pron), [False])
        self.assertEqual(measure.match(["on", "onto"], ["on", "to"], pron), [True, False])

    def test_nothing_heard(self):
        self.assertEqual(measure.recall(measure.match(["tap"], [])), 0.0)

    def test_pronunciation_variants_merge(self):
        with tempfile.NamedTemporaryFile("w", suffix=".dict", delete=False) as f:
            f.write("color K AH L ER\ncolor(2) K AO L ER\nlet's L EH T S\n")
        try:
            pron = measure.load_pronunciations(f.name)
        finally:
            os.unlink(f.name)
        self.assertEqual(pron["color"], {"K AH L ER", "K AO L ER"})
        self.assertIn("lets", pron)    # apostrophes go, as in the row's words


class Length(unittest.TestCase):
    def test_sound_length_leaves_out_the_silence_at_either_end(self):
        import array
        import math
        rate = measure.RATE
        tone = [int(8000 * math.sin(2 * math.pi * 440 * i / rate)) for i in range(rate)]
        quiet = [3] * (rate // 2)          # a faint hiss stays under the floor
        pcm = array.array("h", quiet + tone + [0] * (rate * 3 // 10)).tobytes()
        self.assertAlmostEqual(measure.heard_seconds(pcm), 1.0, delta=0.011)
        self.assertEqual(measure.heard_seconds(array.array("h", quiet).tobytes()), 0.0)


def row(path, text, found, seconds=3.0):
    w = measure.words(text)
    return {"path": path, "text": text, "heard": "", "words": w, "found": found,
            "found_alike": found, "recall": measure.recall(found),
            "recall_alike": measure.recall(found), "seconds": seconds}


class Tallies(unittest.TestCase):
    def test_words_tallied_over_rows_and_rare_words_not_ranked(self):
        rows = [row("a", "Put it here!", [False, True, True]),
                row("b", "Put it there!", [False, True, False]),
                row("c", "Put the zebra!", [False, True, False])]
        table = measure.word_table(rows)
        self.assertEqual(table["put"], [0, 3])
        self.assertEqual(table["it"], [2, 2])
        worst = measure.worst_words(table, min_count=3)
        self.assertEqual(worst, [("put", 0, 3)])

    def test_compare_matches_rows_by_path(self):
        def run(rows):
            return {"built": "x", "rows": rows, "summary": measure.summary(rows)}
        before = run([row("Lines/UserMessages/A", "Put the cube!", [False, True, True]),
                      row("Lines/UserMessages/B", "Tap it!", [True, True], seconds=5.0)])
        after = run([row("Lines/UserMessages/B", "Tap it!", [True, True], seconds=4.0),
                     row("Lines/UserMessages/A", "Drag the cube!", [True, True, True]),
                     row("Lines/UserMessages/C", "Tap!", [True])])
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            measure.print_compare(before, after)
        text = out.getvalue()
        self.assertIn('was "Put the cube!"', text)
        self.assertIn('now "Drag the cube!"', text)
        self.assertIn("rows in both: 2   mean recall 0.833 -> 1.000", text)
        self.assertIn("clips over 4.5 s: 1 -> 0", text)
        self.assertIn("only after: Lines/UserMessages/C", text)


class FakeDecoder:
    """Records how a clip is fed; hears "a b" (or, under a grammar, the grammar's name)."""
    calls = []

    def __init__(self, config):
        self.search = None

    def set_jsgf_string(self, name, text):
        FakeDecoder.calls.append(("jsgf", name, text))

    def set_search(self, name):
        self.search = name

    def start_utt(self):
        FakeDecoder.calls.append(("start",))

    def process_raw(self, data, no_search, full_utt):
        FakeDecoder.calls.append(("raw", len(data), no_search, full_utt))

    def end_utt(self):
        FakeDecoder.calls.append(("end",))

    def hyp(self):
        class H:
            hypstr = "q" if self.search else "a b"
        return H()


class Decoders(unittest.TestCase):
    def recogniser(self):
        r = measure.Recogniser.__new__(measure.Recogniser)
        r.ps = type("ps", (), {"Decoder": FakeDecoder})
        r.config = None
        FakeDecoder.calls = []
        return r

    def test_whole_clip_is_one_full_utterance(self):
        r = self.recogniser()
        pcm = bytes(2 * 5000)
        self.assertEqual(r.hear(pcm), "a b")
        self.assertEqual(FakeDecoder.calls, [("start",), ("raw", 10000, False, True), ("end",)])

    def test_streaming_feeds_small_chunks_as_a_live_decoder(self):
        r = self.recogniser()
        samples = 2 * measure.CHUNK + 100
        r.hear(bytes(2 * samples), stream=True)
        raws = [c for c in FakeDecoder.calls if c[0] == "raw"]
        self.assertEqual([c[1] for c in raws], [2 * measure.CHUNK, 2 * measure.CHUNK, 200])
        self.assertTrue(all(c[3] is False for c in raws))     # never told it has the whole clip
        self.assertLess(measure.CHUNK / measure.RATE, 0.1)     # chunks of a live microphone's size

    def test_letters_are_heard_under_the_letter_grammar(self):
        r = self.recogniser()
        self.assertEqual(r.hear(bytes(200), grammar=measure.LETTER_GRAMMAR), "q")
        jsgf = [c for c in FakeDecoder.calls if c[0] == "jsgf"][0][2]
        self.assertIn("public <letter> = a | b | c", jsgf)
        self.assertEqual(jsgf.count("|"), 25)

    def test_letter_rows(self):
        for path, want in [("Lines/Alphabet/q", "q"), ("Lines/Alphabet/A", "a"),
                           ("Lines/Alphabet/ab", None), ("Lines/Numbers/1", None)]:
            self.assertEqual(measure.letter_of(path), want, path)


class Scored(unittest.TestCase):
    def test_each_decoder_scored_on_the_rows_own_words(self):
        r = measure.scored("Lines/UserMessages/A", "Pick a colour!", "a.tsv:1",
                           measure.words("Pick a colour!"), "pick a color", "tick a colour",
                           2.0, 1.8, {"colour": {"K AH L ER"}, "color": {"K AH L ER"}})
        self.assertEqual(r["found"], [True, True, False])
        self.assertEqual(r["found_alike"], [True, True, True])
        self.assertEqual(r["found_stream"], [False, True, True])
        self.assertAlmostEqual(r["recall_stream"], 2 / 3)

    def test_letters_counted_by_each_decoder(self):
        letters = [measure.scored(f"Lines/Alphabet/{c}", f"{c.upper()}.", "", [c], h, st, 0.5, 0.4, {})
                   for c, h, st in [("a", "a", "k"), ("b", "d", "b"), ("c", "c", "c")]]
        self.assertEqual(measure.letter_summary(letters), {"letters": 3, "heard": 2, "heard_stream": 2})

    def test_a_run_saved_before_the_streaming_decoder_still_loads(self):
        old = row("Lines/UserMessages/A", "Tap it!", [True, False])
        with tempfile.TemporaryDirectory() as d:
            path = os.path.join(d, "old.json")
            with open(path, "w", encoding="utf-8") as f:
                json.dump({"built": "x", "rows": [old], "missing": []}, f)
            run = measure.load_run(path)
        self.assertEqual(run["letters"], [])
        self.assertEqual(run["summary"]["mean_recall_stream"], 0.0)

    def test_watched_words_and_rows_by_both_decoders(self):
        def run(found, stream):
            r = row("Lines/UserMessages/IceTray", "Put the cup down!", found)
            r["found_stream"] = stream
            r["recall_stream"] = measure.recall(stream)
            return {"rows": [r]}
        before = run([False, True, True, True], [False, False, True, True])
        after = run([True, True, True, True], [True, False, True, True])
        self.assertEqual(measure.watched(after["rows"], ["put", "zebra"]), [("put", 1, 1), ("zebra", 0, 0)])
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            measure.print_watched(after, before, ["put"], ["Lines/UserMessages/IceTray"], True)
        text = out.getvalue()
        self.assertIn("| put | 0 / 1 (0) | 0 / 1 (0) | 1 / 1 (1) | 1 / 1 (1) |", text)
        self.assertIn("| IceTray | Put the cup down! | 0.75 | 0.50 | 1.00 | 0.75 |", text)
        # a run saved before the streaming decoder has only its whole-clip columns
        for r in before["rows"]:
            del r["found_stream"], r["recall_stream"]
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            measure.print_watched(after, before, ["put"], ["Lines/UserMessages/IceTray"], True)
        self.assertIn("| put | 0 / 1 (0) | 1 / 1 (1) | 1 / 1 (1) |", out.getvalue())
        self.assertIn("| IceTray | Put the cup down! | 0.75 | 1.00 | 0.75 |", out.getvalue())


if __name__ == "__main__":
    unittest.main()
