#!/usr/bin/env python3
"""Writes wordpairs/readings.tsv: the reading of every word the word-pair quiz
asks (the first words of both tables), from which its recording
sound/<word>.mp3 is spoken.

  python3 content/tools/pairreadings.py [--check]

Two sources are compared: pinyin-pro's reading of the word and the word's entry
in the dictionary of @pinyin-pro/data (complete.json). Where they agree, that
reading is taken; where they differ or the dictionary lacks the word, the
lesson lexicon (already read) decides, else the reading chosen by hand in HAND.
A single character with more than one Unihan reading is read as its partner
shows (朝–夕 zhāo). Every disagreement is printed. With --check nothing is
written: exit status 1 when the file is out of date.
"""
import json
import os
import subprocess
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
ROOT = os.path.join(HERE, "..")
NODE = os.path.join(ROOT, "node_modules")

# Read by hand (a parent's and a teacher's reading; the two sources disagree or
# the dictionary lacks the word, or a polyphone read as its partner shows).
HAND = {
    "上等": "shàng děng", "戴上": "dài shàng", "穿上": "chuān shàng",
    "明了": "míng liǎo", "喧嚣": "xuān xiāo", "种植": "zhòng zhí", "豁达": "huò dá",
    "踏实": "tā shi", "气氛": "qì fēn", "曲": "qū",
    "朝": "zhāo", "奇": "jī", "教": "jiāo",
}


def table_words():
    words = []
    for name in ("antonyms", "synonyms"):
        for line in open(os.path.join(ROOT, "wordpairs", name + ".tsv"), encoding="utf-8"):
            cols = line.rstrip("\n").split("\t")
            if len(cols) == 3 and cols[1] not in words:
                words.append(cols[1])
    return sorted(words)


def lexicon():
    out = {}
    for line in open(os.path.join(ROOT, "lexicon.tsv"), encoding="utf-8"):
        if not line.startswith("#") and "\t" in line:
            word, reading = line.rstrip("\n").split("\t")
            out[word] = reading
    return out


def main():
    words = table_words()
    run = subprocess.run(["node", os.path.join(HERE, "pairreadings.mjs")], input=json.dumps(words),
                         capture_output=True, text=True, check=True, cwd=ROOT)
    machine = json.loads(run.stdout)
    dictionary = json.load(open(os.path.join(NODE, "@pinyin-pro/data/json/complete.json"),
                                encoding="utf-8"))
    lex = lexicon()
    rows = []
    for w in words:
        said, listed = machine[w], dictionary.get(w, [None])[0]
        if w in HAND:
            reading, how = HAND[w], "by hand"
        elif listed == said:
            reading, how = said, None
        elif w in lex:
            reading, how = lex[w], "lexicon"
        elif listed:
            reading, how = listed, "dictionary"
        else:
            reading, how = said, "pinyin-pro only"
        if how:
            print(f"{w}: pinyin-pro {said}, dictionary {listed}, taken {reading} ({how})")
        rows.append(f"{w}\t{reading}\n")
    text = "# word\treading (one syllable per character), written by tools/pairreadings.py\n" + "".join(rows)
    path = os.path.join(ROOT, "wordpairs", "readings.tsv")
    if "--check" in sys.argv:
        same = os.path.exists(path) and open(path, encoding="utf-8").read() == text
        print("readings.tsv is " + ("up to date" if same else "out of date"))
        return 0 if same else 1
    open(path, "w", encoding="utf-8").write(text)
    print(f"{len(rows)} readings written to {os.path.relpath(path)}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
