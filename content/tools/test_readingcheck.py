#!/usr/bin/env python3
"""Tests of the reading check: the pack passes it, and wrong readings planted
into a copy of the tables are found, each at its place.

  python3 content/tools/test_readingcheck.py
"""
import contextlib
import glob
import io
import os
import shutil
import sys
import tempfile
import unittest

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
sys.path.insert(0, HERE)
import figures  # noqa: E402
import readingcheck  # noqa: E402

# A phrase of the pack, the wrong reading planted into its first place, and the
# character the check must name. Each is a fault a child would learn.
PLANTED = [
    ("切开", "qiè kāi", "切"),          # the dictionary's word: qiē
    ("铺着", "pù zhe", "铺"),          # both sources read pù: our rule says pū
    ("猛地", "měng dì", "地"),          # the adverbial particle
    ("粽子", "zòng zǐ", "子"),          # the noun suffix
    ("晒一晒", "shài yì shài", "一"),   # V一V
    ("一个", "yì gè", "一"),            # 一 before a fourth tone
    ("睡着了", "shuì zhe le", "着"),    # the dictionary's word: zháo
    ("北斗", "běi dòu", "斗"),          # a reviewed word
    ("一场大雪", "yì chǎng dà xuě", "场"),  # 场 counting snow
    ("背着书包", "bèi zhe shū bāo", "背"),  # the library reads bèi, the pack bēi
    ("从一数到", "cóng yì shǔ dào", "一"),   # counting from one: yī, not yì
    ("一步一步", "yī bù yī bù", "一"),        # not counted: yí before a fourth tone
    ("夹在", "jiá zài", "夹"),              # jiá only in 夹袄 and the like
    ("只露出", "zhī lù chū", "只"),          # 'only': zhǐ (the library counts)
    ("两只手", "liǎng zhǐ shǒu", "只"),      # counted: zhī
    ("一笔一画地", "yì bǐ yí huà dì", "地"),  # the adverbial 地 after 一X一Y
    ("摸摸", "mō mō", "摸"),                # a reduplicated verb: mō mo
    ("种一片西瓜", "zhǒng yí piàn xī guā", "种"),  # 'plant': zhòng (the library reads 'kind')
]


def copy_tables(to):
    for path in glob.glob(os.path.join(CONTENT, "volumes", "*", "*.tsv")):
        folder = os.path.join(to, "volumes", os.path.basename(os.path.dirname(path)))
        os.makedirs(folder, exist_ok=True)
        shutil.copy(path, folder)
    for name in ("lexicon.tsv", "reading-exceptions.tsv"):
        shutil.copy(os.path.join(CONTENT, name), to)


def plant(to, phrase, reading):
    """Writes the reading over the phrase's first place in a text; returns the place."""
    for path in sorted(glob.glob(os.path.join(to, "volumes", "*", "texts.tsv"))):
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        for n, line in enumerate(lines):
            cols = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(cols) < 5 or phrase not in cols[3]:
                continue
            items, i = cols[4].split(" "), cols[3].index(phrase)
            items[i:i + len(phrase)] = reading.split(" ")
            cols[4] = " ".join(items)
            lines[n] = "\t".join(cols) + "\n"
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(lines)
            return "%s:%d:" % (os.path.relpath(path, to), n + 1)
    raise AssertionError("no text holds " + phrase)


def run(content, *args):
    out = io.StringIO()
    with contextlib.redirect_stdout(out):
        code = readingcheck.main(["--content", content, "--quiet", *args])
    return code, out.getvalue()


class ReadingCheckTest(unittest.TestCase):
    def test_the_pack_passes(self):
        code, out = run(CONTENT)
        self.assertEqual(code, 0, out[-3000:])
        self.assertIn("0 left", out)

    def test_planted_wrong_readings_are_found_at_their_places(self):
        with tempfile.TemporaryDirectory() as to:
            copy_tables(to)
            places = [(plant(to, phrase, reading), char) for phrase, reading, char in PLANTED]
            code, out = run(to)
            self.assertEqual(code, 1)
            for (where, char), (phrase, reading, _) in zip(places, PLANTED):
                with self.subTest(phrase=phrase):
                    self.assertTrue(any(l.startswith(where) and (" %s in " % char) in l for l in out.splitlines()),
                                    "%s read %s not reported at %s:\n%s" % (phrase, reading, where, out[-2000:]))

    def test_fix_mends_what_a_rule_decides_and_a_listed_reading_passes(self):
        with tempfile.TemporaryDirectory() as to:
            copy_tables(to)
            where = plant(to, "切开", "qiè kāi")
            self.assertEqual(run(to, "--fix")[0], 0)
            code, out = run(to)
            self.assertEqual(code, 0, out[-2000:])
            path, number = where.split(":")[:2]
            with open(os.path.join(to, path), encoding="utf-8") as f:
                line = f.readlines()[int(number) - 1].split("\t")
            i = line[3].index("切开")
            self.assertEqual(line[4].split(" ")[i:i + 2], ["qiē", "kāi"])
            # A reading none of the sources gives passes once it is listed with its reason.
            plant(to, "仿佛", "fǎng fó")
            self.assertEqual(run(to)[0], 1)
            with open(os.path.join(to, "reading-exceptions.tsv"), "a", encoding="utf-8") as f:
                f.write("仿佛\tfǎng fó\ta planted reading, listed\n")
            code, out = run(to)
            self.assertEqual(code, 0, out[-2000:])

    def test_a_word_read_two_ways_fails(self):
        with tempfile.TemporaryDirectory() as to:
            copy_tables(to)
            plant(to, "故事", "gù shì")
            code, out = run(to)
            self.assertEqual(code, 1)
            self.assertIn("the word 故事 is read", out)


# A character's row changed in a copy (readings, compound words) and the fault
# the check must name: a reading shown beside words that read it otherwise.
SHOWN = [
    ("切", None, ["切口"], "no compound word reads it qiè"),              # 切口 is qiē
    ("同", None, ["同学", "同时", "合同"], "no compound word reads it tòng"),  # 合同 hétong, not 胡同
    ("地", ["dì"], None, "the word 慢慢地 reads it de, none of dì"),       # the particle left out
]


def set_row(to, char, readings, words):
    for path in glob.glob(os.path.join(to, "volumes", "*", "characters.tsv")):
        with open(path, encoding="utf-8") as f:
            lines = f.readlines()
        for n, line in enumerate(lines):
            cols = line.rstrip("\n").split("\t")
            if line.startswith("#") or cols[2] != char:
                continue
            if readings is not None:
                cols[4:7] = (readings + ["", "", ""])[:3]
            if words is not None:
                cols[7:10] = (words + ["", "", ""])[:3]
            lines[n] = "\t".join(cols) + "\n"
            with open(path, "w", encoding="utf-8") as f:
                f.writelines(lines)
            return "%s:%d: %s: " % (os.path.relpath(path, to), n + 1, char)
    raise AssertionError("no row for " + char)


class ShownReadingsTest(unittest.TestCase):
    def test_every_reading_shown_has_a_word_read_so(self):
        with tempfile.TemporaryDirectory() as to:
            copy_tables(to)
            places = [set_row(to, char, readings, words) for char, readings, words, _ in SHOWN]
            code, out = run(to)
            self.assertEqual(code, 1)
            for where, (char, _, _, fault) in zip(places, SHOWN):
                with self.subTest(char=char):
                    self.assertIn(where + fault, out)


class FiguresTest(unittest.TestCase):
    def figures(self, folder):
        out = io.StringIO()
        with contextlib.redirect_stdout(out):
            figures.main([folder])
        return out.getvalue()

    def test_the_content_folder_and_its_repository_give_the_same_true_figures(self):
        from_content = self.figures(CONTENT)
        self.assertEqual(self.figures(os.path.dirname(CONTENT)), from_content)
        first = from_content.splitlines()[0]
        counts = [int(cell.split(":")[1]) for cell in first.split(" - ")[0].split()[3:]]
        self.assertEqual(len(counts), 12, first)
        self.assertTrue(all(n >= 100 for n in counts), first)
        top300 = int(from_content.split("top 300 taught by volume 2: ")[1].split("/")[0])
        self.assertGreaterEqual(top300, 285)

    def test_a_folder_without_lesson_tables_is_refused_not_counted_as_empty(self):
        with tempfile.TemporaryDirectory() as empty:
            os.makedirs(os.path.join(empty, "volumes", "01"))
            with self.assertRaises(SystemExit) as refused:
                self.figures(empty)
            self.assertIn(empty, str(refused.exception.code))


if __name__ == "__main__":
    unittest.main()
