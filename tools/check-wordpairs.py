#!/usr/bin/env python3
"""Check the word-pair sources in content/wordpairs/.

Checks the per-volume counts, the rows the program relies on, the text of
every field, and prints every repeat: a pair that occurs twice (in either
direction), a first word with two partners, a pair found in both tables.
Only the deliberate repeats listed below may remain.

Usage: tools/check-wordpairs.py [folder]   (default: content/wordpairs)
Exit status 0 when everything holds, 1 otherwise.
"""

import collections
import os
import sys

# Entries per volume 1..12.
COUNTS = {
    "antonyms": [94, 69, 76, 93, 89, 76, 107, 96, 97, 64, 74, 85],
    "synonyms": [34, 77, 66, 93, 98, 84, 93, 87, 98, 110, 79, 78],
}

# Rows the program and its tests rely on: index -> (volume, first, second).
FIXED_ROWS = {
    "antonyms": {
        0: (1, "上", "下"),
        1: (1, "来", "去"),
        416: (5, "快乐", "伤心(痛苦)"),
        935: (12, "空虚", "充实"),
        1019: (12, "斩钉截铁", "优柔寡断"),
    },
    "synonyms": {
        0: (1, "复", "又"),
        33: (1, "笑嘻嘻", "笑眯眯"),
        108: (2, "高兴", "愉快、快乐"),
        996: (12, "司空见惯", "屡见不鲜"),
    },
}

# Second words that carry alternatives in their text; the only fields that
# may hold anything but Chinese characters.
ALTERNATIVES = {
    "antonyms": {"伤心(痛苦)", "普通(一般)"},
    "synonyms": {"愉快、快乐", "观、望", "勉励、激励"},
}

# Deliberate repeats: unordered pair -> the volumes of its occurrences,
# first word -> the volumes of its rows.
INTENDED_PAIRS = {
    "antonyms": {
        frozenset(("快", "慢")): [4, 4],
        frozenset(("来", "去")): [1, 1],
    },
    "synonyms": {
        frozenset(("高兴", "愉快、快乐")): [2, 3],
    },
}
INTENDED_FIRSTS = {
    "antonyms": {"快": [4, 4], "辽阔": [5, 5], "热闹": [5, 5]},
    "synonyms": {"高兴": [2, 3]},
}


def is_cjk(ch):
    return "\u4e00" <= ch <= "\u9fff"


def load(path, errors):
    rows = []
    with open(path, encoding="utf-8", newline="") as fh:
        for number, line in enumerate(fh, 1):
            if not line.endswith("\n") or line.endswith("\r\n"):
                errors.append(f"{path}:{number}: line must end in a bare LF")
            fields = line.rstrip("\r\n").split("\t")
            if len(fields) != 3:
                errors.append(f"{path}:{number}: {len(fields)} fields, not 3")
                continue
            volume, first, second = fields
            if not volume.isdigit() or not 1 <= int(volume) <= 12:
                errors.append(f"{path}:{number}: bad volume {volume!r}")
                continue
            rows.append((int(volume), first, second, number))
    return rows


def check_text(name, rows, errors):
    for volume, first, second, number in rows:
        for word in (first, second):
            if not word:
                errors.append(f"{name}:{number}: empty word")
            elif word in ALTERNATIVES[name]:
                continue
            elif not all(is_cjk(ch) for ch in word) or len(word) > 4:
                errors.append(f"{name}:{number}: bad word {word!r}")
        if first == second:
            errors.append(f"{name}:{number}: {first} paired with itself")
    found = {second for _, _, second, _ in rows} & ALTERNATIVES[name]
    for missing in sorted(ALTERNATIVES[name] - found):
        errors.append(f"{name}: alternative {missing} not present")


def check_layout(name, rows, errors):
    volumes = [row[0] for row in rows]
    if volumes != sorted(volumes):
        errors.append(f"{name}: rows are not in volume order")
    counts = collections.Counter(volumes)
    got = [counts.get(v, 0) for v in range(1, 13)]
    if got != COUNTS[name]:
        errors.append(f"{name}: counts per volume {got}, expected {COUNTS[name]}")
    for index, want in FIXED_ROWS[name].items():
        have = tuple(rows[index][:3]) if index < len(rows) else None
        if have != want:
            errors.append(f"{name}: row {index} is {have}, expected {want}")


def report_repeats(name, rows, errors):
    pairs = collections.defaultdict(list)
    firsts = collections.defaultdict(list)
    for volume, first, second, number in rows:
        pairs[frozenset((first, second))].append((volume, number))
        firsts[first].append((volume, number))
    for kind, groups, intended in (
        ("pair", pairs, INTENDED_PAIRS[name]),
        ("first word", firsts, INTENDED_FIRSTS[name]),
    ):
        for key, where in groups.items():
            shown = "/".join(sorted(key)) if isinstance(key, frozenset) else key
            volumes = [v for v, _ in where]
            if key in intended:
                mark = "intended" if volumes == intended[key] else "WRONG"
                print(f"  {name} {kind} {shown}: lines {[n for _, n in where]} ({mark})")
                if mark == "WRONG":
                    errors.append(f"{name}: {kind} {shown} in volumes {volumes}, expected {intended[key]}")
            elif len(where) > 1:
                print(f"  {name} {kind} {shown}: lines {[n for _, n in where]} (UNEXPECTED)")
                errors.append(f"{name}: unexpected repeat of {kind} {shown}")
        for key in intended:
            if key not in groups:
                errors.append(f"{name}: intended repeat {key} is missing")
    return pairs


def length_mix(name, rows):
    lengths = collections.Counter()
    for _, first, second, _ in rows:
        for word in (first, second):
            lengths[len(word) if word not in ALTERNATIVES[name] else "alt"] += 1
    mix = ", ".join(f"{k}: {lengths[k]}" for k in sorted(lengths, key=str))
    print(f"{name}: {len(rows)} pairs; word slots by length {mix}")


def main():
    here = os.path.dirname(os.path.abspath(__file__))
    folder = sys.argv[1] if len(sys.argv) > 1 else os.path.join(here, "..", "content", "wordpairs")
    errors = []
    pair_sets = {}
    for name in ("antonyms", "synonyms"):
        path = os.path.join(folder, name + ".tsv")
        rows = load(path, errors)
        check_layout(name, rows, errors)
        check_text(name, rows, errors)
        length_mix(name, rows)
        pair_sets[name] = report_repeats(name, rows, errors)
    for key in sorted(set(pair_sets["antonyms"]) & set(pair_sets["synonyms"]), key=sorted):
        errors.append(f"pair {'/'.join(sorted(key))} is in both tables")
    for error in errors:
        print("ERROR:", error)
    print("OK" if not errors else f"{len(errors)} error(s)")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
