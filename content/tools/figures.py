#!/usr/bin/env python3
"""Prints the curriculum figures of the demo pack (content/volumes).

  python3 content/tools/figures.py [FOLDER]

FOLDER is the content folder (the default) or the repository that holds it; a
folder with no volumes/NN/characters.tsv is refused, never counted as empty.

Frequency rank: Unihan kHanyuPinlu counts summed over a character's readings, over
the simplified characters of kTGH (the Table of General Standard Chinese
Characters); rank 1 is the most frequent. A character without a kHanyuPinlu count
ranks after all counted ones.

- the share of the 300 most frequent characters taught by the end of volume 2
  (target 95 % or more) and of the 1,000 most frequent by the end of volume 6
  (target 95 % or more);
- the characters outside the 3,000 most frequent taught in volumes 1-4 (target 5
  or fewer);
- whether every lesson's new characters occur in its text (volumes/NN/texts.tsv);
- characters per volume; compound words and example sentences made only of
  characters taught up to their volume;
- per volume, the average length of a lesson text (Chinese characters, title
  left out) against the length a teacher expects of the grade, and the new
  characters a lesson brings (fewest, average, most).
"""
import glob
import json
import os
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from unihan import pinlu_readings, read_fields  # noqa: E402


def frequency_ranks():
    pinlu = read_fields("Readings", ["kHanyuPinlu"])["kHanyuPinlu"]
    tgh = read_fields("OtherMappings", ["kTGH"])["kTGH"]
    counts = {c: sum(n for _, n in pinlu_readings(v)) for c, v in pinlu.items() if c in tgh}
    order = sorted(counts, key=lambda c: (-counts[c], c))
    return {c: i + 1 for i, c in enumerate(order)}


def is_han(c):
    return "\u3400" <= c <= "\u9fff" or "\U00020000" <= c <= "\U0003ffff"


def rows(path):
    if not os.path.exists(path):
        return None
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            if line.startswith("#") or not line.strip():
                continue
            out.append(line.rstrip("\n").split("\t"))
    return out


BODIES = {}  # volume -> {(unit, lesson): text without its title}


def read_pack(content):
    """[(volume, [(unit, lesson, char, words)], {(unit, lesson): text}, {char: sentence})]"""
    pack = []
    for v in range(1, 13):
        folder = os.path.join(content, "volumes", "%02d" % v)
        chars = [(int(r[0]), int(r[1]), r[2], [w for w in r[7:10] if w])
                 for r in rows(os.path.join(folder, "characters.tsv")) or []]
        texts = bodies = None
        trows = rows(os.path.join(folder, "texts.tsv"))
        if trows is not None:
            texts, bodies = {}, {}
            for r in trows:
                if r[2] == "author":
                    continue
                key = (int(r[0]), int(r[1]))
                texts[key] = texts.get(key, "") + r[3]
                if r[2] != "title":
                    bodies[key] = bodies.get(key, "") + r[3]
        sentences = {r[0]: r[1] for r in rows(os.path.join(folder, "sentences.tsv")) or [] if len(r) > 1}
        pack.append((v, chars, texts, sentences))
        BODIES[v] = bodies
    return pack


# The average text length a teacher expects, by volume (none for volumes 1-2).
EXPECTED_LENGTH = [0, 0, 250, 250, 400, 400, 500, 500, 650, 650, 750, 750]


def text_lengths(pack):
    """[(volume, texts, average length, expected, (fewest, average, most) new characters a lesson)]"""
    out = []
    for v, chars, _, _ in pack:
        texts = BODIES.get(v)
        if not texts:
            continue
        lengths = [sum(1 for c in t if is_han(c)) for t in texts.values()]
        per = {}
        for u, l, _, _ in chars:
            per[(u, l)] = per.get((u, l), 0) + 1
        n = list(per.values()) or [0]
        out.append((v, len(lengths), sum(lengths) / len(lengths), EXPECTED_LENGTH[v - 1],
                    (min(n), sum(n) / len(n), max(n))))
    return out


def share(part, whole):
    return "%d/%d (%.1f %%)" % (part, whole, 100.0 * part / whole if whole else 0)


def content_folder(folder):
    """The content folder given or held by the repository given; exits naming
    the folder when it holds no lesson tables (a count of 0 would look true)."""
    for candidate in (folder, os.path.join(folder, "content")):
        if glob.glob(os.path.join(candidate, "volumes", "[0-9][0-9]", "characters.tsv")):
            return candidate
    sys.exit("figures: %s holds no volumes/NN/characters.tsv: give the content folder or the repository" % folder)


def main(argv=None):
    argv = sys.argv[1:] if argv is None else argv
    content = content_folder(argv[0] if argv else os.path.join(os.path.dirname(os.path.abspath(__file__)), ".."))
    rank = frequency_ranks()
    top = lambda n: {c for c, r in rank.items() if r <= n}
    pack = read_pack(content)
    lost = [v for v, chars, texts, _ in pack if texts and not chars]
    if lost:
        sys.exit("figures: volume(s) %s of %s have texts but no characters.tsv rows" % (
            ",".join(map(str, lost)), content))
    taught_by = {}
    taught = set()
    for v, chars, _, _ in pack:
        taught |= {c for _, _, c, _ in chars}
        taught_by[v] = set(taught)
    print("characters per volume:", " ".join("%d:%d" % (v, len(ch)) for v, ch, _, _ in pack),
          "- in all", len(taught))
    t300, t1000 = top(300), top(1000)
    print("top 300 taught by volume 2:", share(len(t300 & taught_by[2]), 300),
          "missing:", "".join(sorted(t300 - taught_by[2], key=rank.get)))
    print("top 1000 taught by volume 6:", share(len(t1000 & taught_by[6]), 1000))
    missing = sorted(t1000 - taught_by[6], key=rank.get)
    print("  missing:", "".join(missing[:80]) + (" ..." if len(missing) > 80 else ""))
    rare = [(v, c) for v, chars, _, _ in pack[:4] for _, _, c, _ in chars if rank.get(c, 99999) > 3000]
    print("outside the top 3000 in volumes 1-4:", len(rare),
          " ".join("%s(v%d,%s)" % (c, v, rank.get(c, "-")) for v, c in rare[:40]))
    lessons = checked = 0
    faults = []
    no_texts = []
    for v, chars, texts, _ in pack:
        if texts is None:
            no_texts.append(v)
            continue
        keys = sorted({(u, l) for u, l, _, _ in chars})
        for key in keys:
            lessons += 1
            new = [c for u, l, c, _ in chars if (u, l) == key]
            checked += len(new)
            gone = [c for c in new if c not in texts.get(key, "")]
            if gone:
                faults.append("%d-%d-%d:%s" % (v, key[0], key[1], "".join(gone)))
    if no_texts:
        print("lesson texts: none in volume(s)", ",".join(map(str, no_texts)))
    print("new characters found in their lesson's text: %d lessons, %d characters, %d faults %s" % (
        lessons, checked, len(faults), " ".join(faults[:20])))
    words = words_taught = sents = sents_taught = 0
    for v, chars, _, sentences in pack:
        for _, _, c, ws in chars:
            for w in ws:
                words += 1
                words_taught += all(ch in taught_by[v] for ch in w)
            s = sentences.get(c)
            if s:
                sents += 1
                sents_taught += all(ch in taught_by[v] for ch in s if is_han(ch))
    print("compound words made only of characters taught up to their volume:", share(words_taught, words))
    print("example sentences made only of characters taught up to their volume:", share(sents_taught, sents))
    print("text length (average Chinese characters a text, title left out) and new characters a lesson:")
    for v, count, avg, want, (lo, mean, hi) in text_lengths(pack):
        print("  volume %2d: %2d texts, %4.0f characters%s; new characters %d-%d, %.1f on average" % (
            v, count, avg, " (expected %d or more%s)" % (want, "" if avg >= want else ", SHORT") if want else "",
            lo, hi, mean))
    word_figures(pack, content)


def word_figures(pack, folder):
    """Per volume: compound words among the 6,000 most frequent two-character words
    of the word list (@pinyin-pro/data), and example sentences that are whole
    sentences of the grade's length (at most 25 characters in volumes 1-4, 40
    above, ending in 。！？, not beginning with a bare 它/他/她)."""
    path = os.path.join(folder, "node_modules", "@pinyin-pro", "data", "json", "modern.json")
    if not os.path.exists(path):
        path = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "node_modules", "@pinyin-pro", "data",
                            "json", "modern.json")
    if not os.path.exists(path):
        return
    with open(path, encoding="utf-8") as f:
        words = json.load(f)
    top = set(sorted((w for w in words if len(w) == 2), key=lambda w: -words[w][1])[:6000])
    cells = []
    for v, chars, _, sentences in pack:
        ws = [w for _, _, _, cw in chars for w in cw]
        limit = 25 if v <= 4 else 40
        ss = list(sentences.values())
        whole = [s for s in ss if s.rstrip("”’")[-1:] in ("。", "！", "？") and s[0] not in "它他她" and len(s) <= limit]
        cells.append("%d: %s top, %d/%d sentences" % (v, share(sum(w in top for w in ws), len(ws)), len(whole), len(ss)))
    print("compound words among the 6,000 most frequent; whole example sentences of the grade's length:")
    print("  " + "\n  ".join(cells))


if __name__ == "__main__":
    main()
