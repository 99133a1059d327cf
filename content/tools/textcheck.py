#!/usr/bin/env python3
"""Checks a volume's lesson texts against what a child of that volume already knows.

  python3 content/tools/textcheck.py NN [NN ...]

Frequency rank: Unihan kHanyuPinlu counts over the simplified characters of kTGH.
For each lesson of content/volumes/NN/texts.tsv it prints the text's length and the
distinct characters ranked past the volume's "already known" line (the characters
a child of that volume has likely met: the first KNOWN[NN-1] by frequency), which
are the candidates for the lesson's new characters. A lesson wants at least 12.
It also flags, for volumes 1-4, characters outside the 3,000 most frequent.
"""
import os
import sys

sys.path.insert(0, os.path.dirname(__file__))
from unihan import read_fields, pinlu_readings  # noqa: E402

# Characters taught by the end of each volume (cumulative), volume 0 = none.
KNOWN = [0, 240, 530, 820, 1090, 1330, 1570, 1780, 1980, 2150, 2320, 2490, 2620]


def ranks():
    pinlu = read_fields("Readings", ["kHanyuPinlu"])["kHanyuPinlu"]
    tgh = read_fields("OtherMappings", ["kTGH"])["kTGH"]
    counts = {c: sum(n for _, n in pinlu_readings(v)) for c, v in pinlu.items() if c in tgh}
    order = sorted(counts, key=lambda c: -counts[c])
    return {c: i + 1 for i, c in enumerate(order)}


def is_han(c):
    return "\u4e00" <= c <= "\u9fff"


def main():
    rank = ranks()
    root = os.path.join(os.path.dirname(__file__), "..", "volumes")
    for arg in sys.argv[1:]:
        vol = int(arg)
        path = os.path.join(root, "%02d" % vol, "texts.tsv")
        lessons = {}
        for line in open(path, encoding="utf-8"):
            if line.startswith("#") or not line.strip():
                continue
            cols = line.rstrip("\n").split("\t")
            key = (int(cols[0]), int(cols[1]))
            if cols[2] in ("title", "author"):
                lessons.setdefault(key, [])
                if cols[2] == "title":
                    lessons[key].insert(0, cols[3])
                continue
            lessons.setdefault(key, []).append(cols[3])
        line_known = KNOWN[vol - 1]
        for key in sorted(lessons):
            text = "".join(lessons[key][1:])
            han = [c for c in text if is_han(c)]
            cand = sorted({c for c in "".join(lessons[key]) if is_han(c) and rank.get(c, 99999) > line_known},
                          key=lambda c: rank.get(c, 99999))
            flag = ""
            if len(cand) < 12:
                flag += "  <-- fewer than 12 candidates"
            rare = [c for c in set("".join(lessons[key])) if is_han(c) and rank.get(c, 99999) > 3000]
            if vol <= 4 and rare:
                flag += "  rare: " + "".join(sorted(rare))
            title = lessons[key][0] if lessons[key] else "?"
            print("%02d %d-%d %s: %d chars, %d candidates %s%s" % (
                vol, key[0], key[1], title, len(han), len(cand), "".join(cand[:30]), flag))


if __name__ == "__main__":
    main()
