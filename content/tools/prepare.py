#!/usr/bin/env python3
"""Writes the first version of the volume tables of the demo pack (run once; the
tables in content/volumes are then edited by hand and are the source of truth).

Characters: the first level of the Table of General Standard Chinese Characters
(Unihan kTGH), ordered by school grade (kGradeLevel, through the traditional
variant for simplified forms) and then by frequency, cut into volumes, units and
lessons. Readings: kTGHZ2013 ordered by kHanyuPinlu frequency. Words: the
modern word list of @pinyin-pro/data, most frequent first."""
import json
import math
import os
import sys

from unihan import pinlu_readings, read_fields, tgh_readings

HERE = os.path.dirname(os.path.abspath(__file__))
CONTENT = os.path.dirname(HERE)
NODE = os.path.join(CONTENT, "node_modules")

UNITS = {
    1: ["汉语拼音", "识字（一）", "课文（一）", "课文（二）", "识字（二）", "课文（三）", "课文（四）"],
    2: ["识字%d" % i for i in range(1, 9)],
    3: ["识字%d" % i for i in range(1, 9)],
}
GROUPS = ["第一组", "第二组", "第三组", "第四组", "第五组", "第六组", "第七组", "第八组"]
for v in range(4, 9):
    UNITS[v] = list(GROUPS)
UNITS[9] = [g for g in GROUPS if g != "第五组"]
UNITS[10] = [g for g in GROUPS if g != "第六组"]
UNITS[11] = [g for g in GROUPS if g != "第六组"]
UNITS[12] = GROUPS[:5]
# New characters per volume (2,620 in all).
PER_VOLUME = [240, 290, 290, 270, 240, 240, 210, 200, 170, 170, 170, 130]
PINYIN_LESSONS = ["a o e", "i u ü y w", "b p m f", "d t n l", "g k h", "j q x",
                  "zh ch sh r", "z c s y w", "ai ei ui", "ao ou iu", "ie üe er",
                  "an en in un ün", "ang eng ing ong"]
MUST_SHARE = 0.65  # share of each lesson's characters that must be mastered
# Words that are not for children or are names; found by reading the tables.
BLOCKED = set(open(os.path.join(HERE, "blocked_words.txt"), encoding="utf-8").read().split())


def load():
    other = read_fields("OtherMappings", ["kTGH"])["kTGH"]
    level1 = {c for c, v in other.items() if int(v.split(":")[1]) <= 3500}
    rd = read_fields("Readings", ["kTGHZ2013", "kHanyuPinlu", "kMandarin"])
    grade = read_fields("DictionaryLikeData", ["kGradeLevel"])["kGradeLevel"]
    strokes = read_fields("IRGSources", ["kTotalStrokes"])["kTotalStrokes"]
    trad = read_fields("Variants", ["kTraditionalVariant"])["kTraditionalVariant"]
    words = json.load(open(os.path.join(NODE, "@pinyin-pro/data/json/modern.json"), encoding="utf-8"))
    return level1, rd, grade, strokes, trad, words


def stroke_count(c, strokes):
    return int(strokes[c].split()[0])


def grade_of(c, grade, trad):
    if c in grade:
        return int(grade[c])
    gs = [int(grade[chr(int(u[2:], 16))]) for u in trad.get(c, "").split() if chr(int(u[2:], 16)) in grade]
    return min(gs) if gs else 7


def readings_of(c, rd):
    tgh = tgh_readings(rd["kTGHZ2013"].get(c, ""))
    pinlu = dict(pinlu_readings(rd["kHanyuPinlu"].get(c, "")))
    if not tgh:
        tgh = rd["kMandarin"].get(c, "").split()
    uniq = []
    for r in tgh:
        if r not in uniq:
            uniq.append(r)
    uniq.sort(key=lambda r: -pinlu.get(r, 0))
    return uniq[:3]


def main():
    level1, rd, grade, strokes, trad, words = load()
    freq = {}
    for w, (py, f) in words.items():
        for c in w:
            freq[c] = freq.get(c, 0) + f
    have = lambda c: os.path.exists(os.path.join(NODE, "hanzi-writer-data", c + ".json"))
    pool = [c for c in level1 if have(c) and readings_of(c, rd)]
    # within a grade: frequent and few strokes first
    pool.sort(key=lambda c: (grade_of(c, grade, trad), -math.log(freq.get(c, 0) + 1e-12) + 0.12 * stroke_count(c, strokes)))
    chosen = pool[: sum(PER_VOLUME)]
    taught = set()
    used_words = set()
    start = 0
    stats = {"zuci": 0, "zuci_taught": 0}
    for v in range(1, 13):
        vol_chars = chosen[start: start + PER_VOLUME[v - 1]]
        start += PER_VOLUME[v - 1]
        # within a volume: more frequent first
        vol_chars.sort(key=lambda c: -math.log(freq.get(c, 0) + 1e-12) + 0.12 * stroke_count(c, strokes))
        taught |= set(vol_chars)
        units = UNITS[v]
        char_units = list(range(2, 8)) if v == 1 else list(range(1, len(units) + 1))
        lessons = [(u, l) for u in char_units for l in range(1, 4)]
        n = len(vol_chars)
        folder = os.path.join(CONTENT, "volumes", "%02d" % v)
        os.makedirs(folder, exist_ok=True)
        with open(os.path.join(folder, "units.tsv"), "w", encoding="utf-8") as f:
            f.write("# unit\tname\n")
            for i, name in enumerate(units, 1):
                f.write("%d\t%s\n" % (i, name))
        crows, wrows, lrows = [], [], []
        if v == 1:
            for i, t in enumerate(PINYIN_LESSONS, 1):
                lrows.append((1, i, t))
        number = 0
        for k, (u, l) in enumerate(lessons):
            part = vol_chars[k * n // len(lessons): (k + 1) * n // len(lessons)]
            # the more frequent characters of a lesson are the ones to master
            must = set(part[: round(len(part) * MUST_SHARE)])
            lesson_words = pick_lesson_words(part, taught, words, used_words)
            number += 1
            title = "%d　%s" % (number, "、".join(lesson_words[:2]) if lesson_words else part[0])
            lrows.append((u, l, title))
            for c in part:
                rs = readings_of(c, rd)
                zuci, in_taught = pick_zuci(c, rs[0], taught, level1, words)
                stats["zuci"] += len(zuci)
                stats["zuci_taught"] += in_taught
                crows.append((u, l, c, "1" if c in must else "0", rs + [""] * (3 - len(rs)), zuci + [""] * (3 - len(zuci))))
            for w in lesson_words:
                wrows.append((u, l, w, words[w][0].replace(" ", "")))
        with open(os.path.join(folder, "lessons.tsv"), "w", encoding="utf-8") as f:
            f.write("# unit\tlesson\ttitle\n")
            for r in sorted(lrows):
                f.write("%d\t%d\t%s\n" % r)
        with open(os.path.join(folder, "characters.tsv"), "w", encoding="utf-8") as f:
            f.write("# unit\tlesson\tcharacter\tmust\tpinyin1\tpinyin2\tpinyin3\tword1\tword2\tword3\n")
            for u, l, c, m, rs, zc in crows:
                f.write("\t".join([str(u), str(l), c, m] + rs + zc) + "\n")
        with open(os.path.join(folder, "words.tsv"), "w", encoding="utf-8") as f:
            f.write("# unit\tlesson\tword\tpinyin\n")
            for r in wrows:
                f.write("%d\t%d\t%s\t%s\n" % r)
    write_lexicon(words)
    print("characters", len(chosen), "compound words", stats["zuci"], "of taught characters", stats["zuci_taught"], file=sys.stderr)


LEXICON = {}


def word_ok(w, allowed, words):
    return (w not in BLOCKED and all(ch in allowed for ch in w)
            and len(w) == 2 and words[w][1] >= 1e-10 and " " in words[w][0])


def pick_zuci(c, reading, taught, level1, words):
    cands = [w for w in words_with(c, words) if word_ok(w, level1, words)]
    syl = lambda w: words[w][0].split()[w.index(c)]
    cands = [w for w in cands if syl(w) == reading] or cands
    cands.sort(key=lambda w: (not all(ch in taught for ch in w), -words[w][1]))
    picked = cands[:3]
    for w in picked:
        LEXICON[w] = words[w][0]
    return picked, sum(all(ch in taught for ch in w) for w in picked)


INDEX = {}


def words_with(c, words):
    if not INDEX:
        for w in words:
            for ch in set(w):
                INDEX.setdefault(ch, []).append(w)
    return INDEX.get(c, [])


def pick_lesson_words(part, taught, words, used):
    cands = {w for c in part for w in words_with(c, words) if word_ok(w, taught, words) and w not in used}
    best = sorted(cands, key=lambda w: -words[w][1])[:3]
    used.update(best)
    for w in best:
        LEXICON[w] = words[w][0]
    return best


def write_lexicon(words):
    with open(os.path.join(CONTENT, "lexicon.tsv"), "w", encoding="utf-8") as f:
        f.write("# word\tpinyin (one syllable per character)\n")
        for w in sorted(LEXICON):
            f.write("%s\t%s\n" % (w, LEXICON[w]))


if __name__ == "__main__":
    main()
