#!/usr/bin/env python3
"""Derives the course from the lesson texts and rewrites the volume tables.

  python3 content/tools/curriculum.py [--dry-run]

Reads content/volumes/NN/texts.tsv, units.tsv and lessons.tsv (the unit and lesson
skeleton) and writes, for every volume, lessons.tsv (titles from the texts),
characters.tsv, words.tsv and sentences.tsv, and the pack-wide lexicon.tsv.

New characters. The lessons are walked in catalog order. A lesson's candidates
are the characters of its text (title included) not taught before; it takes 8 to
16 of them, as many as keep its volume near its share of PER_VOLUME, and more when
its text brings characters that the frequency targets want early (the 300 most
frequent by volume 2, the 1,000 most frequent by volume 6). Within a lesson,
first the title's characters (volumes 1-2), then those frequency targets, then
the rest, each by frequency (Unihan kHanyuPinlu over the simplified characters of
kTGH); in volumes 1-4 characters outside the 3,000 most frequent come last. In
volume 1 the everyday core (CORE) comes first of all and is never kept back, and
the lessons of the first literacy unit take at most 10 (6 must-master). The
more frequent two thirds of a lesson are must-master (in volume 1 the core first).

Readings. A character's first reading is the one its text reads it with: a
neutral tone ("zi" in 桌子) gives the full reading it weakens (zǐ) unless the
neutral one is a reading of its own (de, le, men); tone sandhi (yí, bú) gives the
character's reading (yī, bù). The second and third readings are the character's
other readings (kTGHZ2013, most frequent first) that a word of the texts or one of
the grade's frequent words reads (们 has no mén for a child).

Compound words. Up to three two-character words of the modern word list of
@pinyin-pro/data that read the character with its first reading: words of the
lesson texts read so far first, then words of later texts, then words made of
characters taught up to the volume, then the others, each most frequent first; a
word outside the texts must be among the WORD_CUTOFF most frequent of its grade;
never a blocked word (tools/blocked_words.txt). Words kept from the previous tables come before new
ones of the same rank.

Sentences. The character's previous example sentence when it still reads the
character with its first reading and a child of that volume can read it; else
the shortest sentence of its lesson text that holds it.

Lesson words. Up to three two-character words of the lesson text that hold a
new character of the lesson and are made of taught characters, read as the text
reads them.

Every reading of a text is checked against Unihan (with the neutral tone and the
tone sandhi of 一 and 不); a text reading that is no reading of its character
stops the run.
"""
import collections
import json
import os
import re
import subprocess
import sys
import unicodedata

HERE = os.path.dirname(os.path.abspath(__file__))
sys.path.insert(0, HERE)
from rules import WORDS as REVIEWED  # noqa: E402
from unihan import pinlu_readings, read_fields, tgh_readings  # noqa: E402

CONTENT = os.path.dirname(HERE)
NODE = os.path.join(CONTENT, "node_modules")
# New characters per volume: the pack keeps at least 2,500 in all.
PER_VOLUME = [240, 290, 290, 270, 240, 240, 210, 200, 170, 170, 170, 130]
MIN_NEW, MAX_NEW = 8, 16
# Compound words outside the lesson texts come from the most frequent two-character
# words of the word list (@pinyin-pro/data, by its frequencies): a cut-off per grade.
WORD_CUTOFF = [6000, 9000, 12000, 16000, 20000, 25000]
MUST_SHARE = 0.65
# The first literacy unit of volume 1 (the first unit after the pinyin unit): a
# child starting to read takes at most 10 new characters a lesson, 6 of them to master.
FIRST_MAX_NEW, FIRST_MAX_MUST = 10, 6
# The everyday core of grade 1: numbers, the first pictographs of nature and the
# field, face and hand, the family, animals around the house and farm, colours,
# sky and weather. In volume 1 a text's core characters are taught first.
CORE = set("一二三四五六七八九十日月水火山石田土禾竹米口耳目手足爸妈爷奶哥姐弟妹"
           "猫狗鸡鸭牛羊马鱼鸟红黄蓝绿白黑天云雨风")
PINYIN_UNIT = "汉语拼音"
# The pinyin lessons: letters, the four tones, syllables spelt out and the whole
# syllables, each after the letters it uses (items of pinyin.tsv; at most eight a
# lesson and a title short enough for the page's title line).
PINYIN_LESSONS = ["a o e", "i u ü y w", "b p m f", "mā má mǎ mà", "d t n l", "b-a d-a t-u", "g k h",
                  "j q x", "z c s", "zh ch sh r", "zhi chi shi ri", "zi ci si yi wu yu", "ai ei ui",
                  "ao ou iu", "ie üe er", "an en in un ün", "ye yue yuan", "ang eng ing ong",
                  "yin yun ying"]
# Readings that words give a character and Unihan leaves out (轰隆 hōng lōng, 骨碌
# gū lū, 嘀嗒 dī dā, 沉甸甸 chén diān diān, 黄澄澄 huáng dēng dēng, 疙疙瘩瘩, 马马虎虎 mǎ ma hū hū): accepted in
# texts, and standing for the character's own reading.
WORD_READINGS = {("隆", "lōng"): "lóng", ("碌", "lū"): "lù", ("嘀", "dī"): "dí", ("甸", "diān"): "diàn",
                 ("瘩", "dā"): "da", ("虎", "hū"): "hǔ", ("澄", "dēng"): "chéng"}
# Characters whose words are mostly of war, death, crime or vice: a compound word
# with one of them must be a word of the (reviewed) lesson texts (冠军, 天敌, 鞭炮).
GRIM = set("军兵敌炮枪杀死尸葬坟墓鬼血战毒赌酒婚孕奸淫监狱囚刑罪贿魔妖党政革")
# Words too light to make a phrase with a character of the texts (待一, 数了, 钉在).
LIGHT = set("一了着过的地得不也都就在是和与把被向从给又还才很")
PUNCT = set("，。！？、：；“”‘’《》·…—（）")


def is_han(c):
    return "\u3400" <= c <= "\u9fff" or "\U00020000" <= c <= "\U0003ffff"


PAIRS = {"“": "”", "‘": "’", "《": "》", "（": "）"}


def balanced(s, items):
    """A sentence cut out of a text with its quotation and title marks whole: a
    closing mark whose opening mark stayed in the sentence before goes, an opening
    mark still open at the end is closed there."""
    out, its, stack = [], [], []
    for ch, it in zip(s, items):
        if ch in PAIRS:
            stack.append(ch)
        elif ch in PAIRS.values():
            if not stack or PAIRS[stack[-1]] != ch:
                continue
            stack.pop()
        out.append(ch)
        its.append(it)
    for ch in reversed(stack):
        out.append(PAIRS[ch])
        its.append(PAIRS[ch])
    return "".join(out), its


def bare(syllable):
    """'zhǎng' -> 'zhang'; 'lǜ' -> 'lü'"""
    out = []
    for ch in unicodedata.normalize("NFD", syllable):
        if ch in "\u0300\u0301\u0304\u030c":
            continue
        out.append(ch)
    return unicodedata.normalize("NFC", "".join(out))


def toned(syllable):
    return bare(syllable) != syllable


def table(path):
    rows = []
    if not os.path.exists(path):
        return rows
    for number, line in enumerate(open(path, encoding="utf-8"), 1):
        if line.startswith("#") or not line.strip():
            continue
        rows.append((number, line.rstrip("\n").split("\t")))
    return rows


PENDING = []


def write_table(path, header, rows):
    PENDING.append((path, header, list(rows)))


def flush_tables():
    for path, header, rows in PENDING:
        with open(path, "w", encoding="utf-8") as f:
            f.write(header + "\n")
            for r in rows:
                f.write("\t".join(str(x) for x in r) + "\n")


class Fail(Exception):
    pass


# --- sources -----------------------------------------------------------------

class Text:
    def __init__(self, unit, lesson):
        self.unit, self.lesson = unit, lesson
        self.title = ""
        self.title_pinyin = []
        self.author = ""
        self.lines = []  # [(text, [items])]

    def parts(self):
        """(text, items) of the title and every line."""
        return [(self.title, self.title_pinyin)] + self.lines

    def chars(self):
        return "".join(t for t, _ in self.parts())

    def readings(self):
        """[(char, syllable)] in order, title included."""
        out = []
        for t, items in self.parts():
            for ch, it in zip(t, items):
                if is_han(ch):
                    out.append((ch, it))
        return out

    def sentences(self):
        """[(sentence, items)]: the lines run together and cut after 。！？… (a
        closing quote stays with its sentence); verse lines that end in a comma
        join the next line."""
        out = []
        t = "".join(x for x, _ in self.lines)
        items = [i for _, its in self.lines for i in its]
        start = i = 0
        while i < len(t):
            if t[i] in "。！？…；":
                j = i + 1
                while j < len(t) and t[j] in "”’！？。…":
                    j += 1
                out.append((t[start:j], items[start:j]))
                start = i = j
                continue
            i += 1
        if start < len(t):
            out.append((t[start:], items[start:]))
        return [balanced(s, it) for s, it in out if any(is_han(c) for c in s)]


def read_texts(folder, volume):
    path = os.path.join(folder, "texts.tsv")
    texts = collections.OrderedDict()
    errors = []
    for number, r in table(path):
        where = "%s:%d" % (path, number)
        if len(r) < 5:
            errors.append("%s: expected 5 fields" % where)
            continue
        key = (int(r[0]), int(r[1]))
        t = texts.setdefault(key, Text(*key))
        items = r[4].split(" ")
        if len(items) != len(r[3]):
            errors.append("%s: %d characters but %d pinyin items: %s" % (where, len(r[3]), len(items), r[3]))
            continue
        for ch, it in zip(r[3], items):
            if not is_han(ch) and ch != it:
                errors.append("%s: %s read as %s" % (where, ch, it))
        if r[2] == "title":
            t.title, t.title_pinyin = r[3], items
        elif r[2] == "author":
            t.author = r[3]
        else:
            t.lines.append((r[3], items))
    return texts, errors


class Unihan:
    def __init__(self):
        rd = read_fields("Readings", ["kTGHZ2013", "kHanyuPinlu", "kMandarin", "kHanyuPinyin", "kXHC1983"])
        tgh = read_fields("OtherMappings", ["kTGH"])["kTGH"]
        self.pinlu = {c: dict(pinlu_readings(v)) for c, v in rd["kHanyuPinlu"].items()}
        counts = {c: sum(p.values()) for c, p in self.pinlu.items() if c in tgh}
        order = sorted(counts, key=lambda c: (-counts[c], c))
        self.rank = {c: i + 1 for i, c in enumerate(order)}
        self.level1 = {c for c, v in tgh.items() if int(v.split(":")[1]) <= 3500}
        self.level2 = {c for c, v in tgh.items() if int(v.split(":")[1]) <= 6500}
        self.standard = {}
        for c, v in rd["kTGHZ2013"].items():
            rs = []
            for r in tgh_readings(v):
                if r not in rs:
                    rs.append(r)
            p = self.pinlu.get(c, {})
            rs.sort(key=lambda r: -p.get(r, 0))
            self.standard[c] = rs
        self.all = collections.defaultdict(set)  # as the pack build reads them
        for field in ("kTGHZ2013", "kHanyuPinlu", "kMandarin", "kHanyuPinyin", "kXHC1983"):
            for c, v in rd[field].items():
                for item in v.split():
                    item = re.sub(r"^[^:]*:|\(\d+\)$", "", item)
                    self.all[c].update(x for x in item.split(",") if x)

    def rank_of(self, c):
        return self.rank.get(c, 99999)

    def readings(self, c):
        return self.standard.get(c) or sorted(self.all.get(c, ()))

    def lesson_reading(self, c, syllable):
        """The reading a text syllable stands for, or None when it is none of c's."""
        rs = self.readings(c)
        if syllable in rs:
            return syllable
        if (c, syllable) in WORD_READINGS:
            return WORD_READINGS[(c, syllable)]
        same = [r for r in rs if bare(r) == bare(syllable)]
        if not same and syllable in self.all.get(c, ()):
            return syllable
        if not same:
            return None
        p = self.pinlu.get(c, {})
        same.sort(key=lambda r: -p.get(r, 0))
        if not toned(syllable):
            return same[0]  # a neutral tone stands for the full reading
        if c in "一不":
            return same[0]  # tone sandhi
        return None


def agrees(c, syllable, reading):
    """Does a word or sentence syllable read c with reading (neutral tone and the sandhi of 一, 不 allowed)?"""
    if syllable == reading:
        return True
    if not toned(syllable) and bare(reading) == syllable:
        return True
    return c in "一不" and bare(syllable) == bare(reading)


# --- the run -------------------------------------------------------------------

class Volume:
    def __init__(self, number):
        self.number = number
        self.folder = os.path.join(CONTENT, "volumes", "%02d" % number)
        self.units = [(int(r[0]), r[1], r[2] if len(r) > 2 else "") for _, r in table(os.path.join(self.folder, "units.tsv"))]
        self.skeleton = [(int(r[0]), int(r[1]), r[2]) for _, r in table(os.path.join(self.folder, "lessons.tsv"))]
        self.old_chars = [r for _, r in table(os.path.join(self.folder, "characters.tsv"))]
        self.old_sentences = {r[0]: (r[1], r[2].split(" ") if len(r) > 2 else [])
                              for _, r in table(os.path.join(self.folder, "sentences.tsv")) if len(r) > 1}
        self.texts, self.errors = read_texts(self.folder, number)
        self.pinyin_unit = {u for u, name, _ in self.units if name == PINYIN_UNIT}
        self.first_unit = min((u for u, _, _ in self.units if u not in self.pinyin_unit), default=None)

    def lessons(self):
        return [(u, l) for u, l, _ in self.skeleton if u not in self.pinyin_unit]


def segment_lines(lines):
    """{line: [words]} as the pinyin library cuts them (tools/contextreadings.mjs)."""
    lines = sorted(set(lines))
    proc = subprocess.run(["node", os.path.join(HERE, "contextreadings.mjs")], input=json.dumps(lines),
                          capture_output=True, text=True, cwd=CONTENT, check=True)
    return {line: r["words"] for line, r in zip(lines, json.loads(proc.stdout))}


def load_words():
    """The modern word list; a word of lexicon.tsv keeps the reading there (the
    readings tools/readingcheck.py checked and mended), a word the check reviewed
    (rules.WORDS) takes that reading."""
    words = json.load(open(os.path.join(NODE, "@pinyin-pro/data/json/modern.json"), encoding="utf-8"))
    for _, (w, py) in table(os.path.join(CONTENT, "lexicon.tsv")):
        if w in words and len(py.split(" ")) == len(w):
            words[w] = [py, words[w][1]]
    # The reviewed readings of the reading check win over the list's (哇啦 wā lā).
    for w, py in REVIEWED.items():
        if w in words:
            words[w] = [py, words[w][1]]
    index = collections.defaultdict(list)
    for w, (py, f) in words.items():
        if len(w) == 2 and len(py.split(" ")) == 2:
            for ch in set(w):
                index[ch].append(w)
    return words, index


def blocked_words():
    """(words never used as compound words, words unfit for children). The first
    line of blocked_words.txt holds words that are only odd as compound words
    (names, trade terms); the others, and unfit_words.txt, words no child's
    sentence may contain."""
    lines = open(os.path.join(HERE, "blocked_words.txt"), encoding="utf-8").read().split("\n")
    unfit = set(" ".join(lines[1:]).split())
    unfit |= set(open(os.path.join(HERE, "unfit_words.txt"), encoding="utf-8").read().split())
    return set(lines[0].split()) | unfit, unfit


def has_stroke_data(c):
    return os.path.exists(os.path.join(NODE, "hanzi-writer-data", c + ".json"))


def teachable(c, volume, uni):
    """Can c be a new character of this volume at all? Volumes 1-4 keep to the first
    level of the standard table (3,500 characters), later ones to the first two."""
    if not is_han(c) or not has_stroke_data(c) or not uni.readings(c):
        return False
    return c in uni.level1 if volume <= 4 else c in uni.level2


def frequency_target(volume):
    """The rank below which a character is wanted by the end of this volume."""
    return 300 if volume <= 2 else 1000 if volume <= 6 else 0


def reserve(volumes, uni):
    """{char: lesson key} for the rarer characters of every lesson, walked from the
    last lesson back: a lesson keeps about its share of its text's characters that
    no later lesson keeps, so that the texts of later volumes still have new
    characters when their turn comes. Characters that the frequency targets want
    early, in volumes 1-4 those outside the 3,000 most frequent, and the everyday
    core of volume 1 are never kept back."""
    kept = {}
    keys = [(v, key) for v in volumes for key in v.lessons()]
    for v, key in reversed(keys):
        text = v.texts.get(key)
        if text is None:
            continue
        share = max(MIN_NEW, round(PER_VOLUME[v.number - 1] / len(v.lessons())))
        cands = [c for c in dict.fromkeys(text.chars()) if c not in kept and teachable(c, v.number, uni)
                 and uni.rank_of(c) > 1000 and not (v.number <= 4 and uni.rank_of(c) > 3000)
                and c not in CORE]
        cands.sort(key=lambda c: -uni.rank_of(c))
        for c in cands[:share]:
            kept[c] = (v.number,) + key
    return kept


def choose(volumes, uni, log, lenient=False):
    """{(volume, unit, lesson): [chars]} in catalog order."""
    taught = set()
    chosen = {}
    kept = reserve(volumes, uni)
    for v in volumes:
        lessons = v.lessons()
        # a volume that falls short passes the rest on to the next ones
        target = sum(PER_VOLUME[:v.number]) - len(taught)
        done = 0
        for i, key in enumerate(lessons):
            here = (v.number,) + key
            text = v.texts.get(key)
            if text is None:
                raise Fail("volume %d: no text for unit %d lesson %d" % (v.number, key[0], key[1]))
            title = set(text.title) if v.number <= 2 else set()
            first = v.number == 1 and key[0] == v.first_unit
            core = CORE if v.number == 1 else set()
            cands = [c for c in dict.fromkeys(text.chars()) if c not in taught and teachable(c, v.number, uni)]
            want_top = frequency_target(v.number)

            def tier(c):
                r = uni.rank_of(c)
                if kept.get(c, here) > here:
                    return 4  # kept back for a later lesson
                if c in core:
                    return 0
                if v.number <= 4 and r > 3000:
                    return 3
                if c in title:
                    return 0
                if r <= want_top:
                    return 1
                return 2
            cands.sort(key=lambda c: (tier(c), uni.rank_of(c)))
            left = len(lessons) - i
            quota = round((target - done) / left * 1.1)
            urgent = sum(1 for c in cands if tier(c) <= 1)
            usual = sum(1 for c in cands if tier(c) <= 2)
            n = max(min(quota, usual), urgent, MIN_NEW)
            n = min(n, FIRST_MAX_NEW if first else MAX_NEW, len(cands))
            if n < MIN_NEW and lenient:
                log.append("FAULT volume %d unit %d lesson %d: only %d" % (v.number, key[0], key[1], n))
            elif n < MIN_NEW:
                raise Fail("volume %d unit %d lesson %d (%s): only %d new characters: %s" % (
                    v.number, key[0], key[1], text.title, len(cands), "".join(cands)))
            pick = cands[:n]
            chosen[here] = pick
            taught.update(pick)
            done += n
        log.append("volume %d: %d new characters (%d with what earlier volumes left)" % (
            v.number, done, target))
    return chosen


def main():
    dry = "--dry-run" in sys.argv
    uni = Unihan()
    volumes = [Volume(n) for n in range(1, 13)]
    if dry:  # the volumes written so far
        while volumes and not volumes[-1].texts:
            volumes.pop()
    errors = [e for v in volumes for e in v.errors]
    # Every text reading must be one of its character's.
    for v in volumes:
        for key, t in v.texts.items():
            for c, s in t.readings():
                if uni.lesson_reading(c, s) is None:
                    errors.append("volume %d unit %d lesson %d: %s read %s, not a reading of it (%s)" % (
                        v.number, key[0], key[1], c, s, " ".join(uni.readings(c))))
    if errors:
        print("\n".join(errors), file=sys.stderr)
        return 1
    log = []
    try:
        chosen = choose(volumes, uni, log, dry)
    except Fail as e:
        print("error:", e, file=sys.stderr)
        return 1
    print("\n".join(log))
    if dry:
        for (vn, u, l), cs in chosen.items():
            t = volumes[vn - 1].texts[(u, l)]
            rest = "".join(c for c in dict.fromkeys(t.chars()) if is_han(c) and c not in cs and
                           all(c not in x for k, x in chosen.items() if k < (vn, u, l)))
            print("%02d %d-%d %s: %d %s  | left %s" % (vn, u, l, t.title, len(cs), "".join(cs), rest))
        taught = set(c for cs in chosen.values() for c in cs)
        by2 = set(c for k, cs in chosen.items() if k[0] <= 2 for c in cs)
        top = sorted((c for c, r in uni.rank.items() if r <= 300), key=uni.rank_of)
        print("top 300 not taught by volume 2:", "".join(c for c in top if c not in by2))
        top = sorted((c for c, r in uni.rank.items() if r <= 1000), key=uni.rank_of)
        print("top 1000 not taught:", "".join(c for c in top if c not in taught))
        return 0
    return Writer(volumes, uni, chosen).run()


class Writer:
    def __init__(self, volumes, uni, chosen):
        self.volumes, self.uni, self.chosen = volumes, uni, chosen
        self.words, self.index = load_words()
        self.blocked, self.unfit = blocked_words()
        self.lexicon = {}
        self.old = {}  # char -> (readings, words, sentence, items)
        for v in volumes:
            for r in v.old_chars:
                c = r[2]
                s = v.old_sentences.get(c)
                self.old[c] = ([x for x in r[4:7] if x], [x for x in r[7:10] if x], s)
        self.stats = collections.Counter()

    def fit(self, text):
        return not any(b in text for b in self.unfit)

    def whole(self, s):
        """A whole sentence of the grade's length that names its subject: it ends
        in 。！？ (a closing quote may follow), does not begin with a bare 它 or 他
        taken from the middle of a text, and has at most SENTENCE_LIMIT characters."""
        end = s.rstrip("”’")
        return (end[-1:] in ("。", "！", "？") and s[0] not in "它他她" and
                len(s) <= self.sentence_limit and not s.startswith(("”", "’")))

    def lesson_reading(self, c, text):
        got = collections.Counter()
        for ch, s in text.readings():
            if ch == c:
                got[(toned(s), self.uni.lesson_reading(ch, s))] += 1
        best = sorted(got.items(), key=lambda kv: (not kv[0][0], -kv[1]))
        return best[0][0][1]

    def word_syllables(self, w):
        return self.lexicon.get(w) or self.words[w][0]

    def met(self, c, reading):
        """Does a child meet this reading of the character: is it the reading of
        the character in a word of the texts or of the grade's frequent words?
        (们 mén, 上 shǎng, 员 yùn, 种 chóng are not shown.)"""
        for w in self.index.get(c, ()):
            if w in self.blocked or (w not in self.text_words and self.rank.get(w, len(self.rank)) >= self.word_cutoff):
                continue
            said = self.word_syllables(w).split(" ")[w.index(c)]
            if said == reading:
                return True
        return False

    def text_phrases(self):
        """{char: {reading: Counter(phrase)}}: every reading the lesson texts give
        a character (the reading it stands for), with the short phrase of the text
        that holds it: the library's word of two or three characters, or a
        particle (a neutral reading) with the word before it (慢慢地, 高兴地)."""
        out = collections.defaultdict(lambda: collections.defaultdict(collections.Counter))
        self.phrases = {}
        for v in self.volumes:
            for key in v.lessons():
                for s, items in v.texts[key].parts():
                    spans, i = [], 0
                    for w in self.segments.get(s, []):
                        spans.append((i, i + len(w)))
                        i += len(w)
                    for a, b in spans:
                        for p in range(a, min(b, len(items))):
                            c = s[p]
                            r = self.uni.lesson_reading(c, items[p]) if is_han(c) else None
                            if r is None:
                                continue
                            out[c][r]  # the reading is met even without a phrase
                            before = [x for x in spans if x[1] == a and x[1] - x[0] <= 2]
                            sides = [(a, b)]
                            if b - a == 1 and not toned(r):
                                # a particle with the word before it (慢慢地, 高兴地)
                                sides = [(p - 2 if p >= 2 and s[p - 1] == s[p - 2] else before[0][0] if before else a, b)]
                            for lo, hi in sides:
                                w = s[lo:hi]
                                rest = w.replace(c, "", 1)
                                if not 2 <= len(w) <= 3 or not all(is_han(x) for x in w) or w in self.blocked:
                                    continue
                                if len(w) - len(rest) == 1 and hi - lo > b - a and rest in LIGHT:
                                    continue  # 待一, 数了, 钉在: no phrase to show
                                py = " ".join(items[lo:hi])
                                if self.phrases.setdefault(w, py) == py:
                                    out[c][r][w] += 1
        return out

    def shown_readings(self, c, first, known, read_words, old_words):
        """The readings shown for a character and its compound words. The first
        reading is the lesson text's; a further reading is shown when the lesson
        texts read the character so (地 de beside dì) or a frequent word does, and
        only with a word that reads it exactly (一切 for 切 qiè, never 切口 qiē):
        a word of the list, else for a particle the texts' phrase (慢慢地). The
        first reading keeps the other places, at least one."""
        in_texts = self.text_reads.get(c, {})
        others = [r for r in sorted(in_texts, key=lambda r: -sum(in_texts[r].values())) if r != first]
        others += [r for r in self.uni.readings(c) if r != first and r not in others and self.met(c, r)]
        shown, extra = [], []
        for r in others:
            if len(shown) == 2:
                break
            got = [w for w in self.compound_words(c, r, known, read_words, old_words, exact=True) if w not in extra]
            if not got and not toned(r):
                got = [w for w, _ in in_texts.get(r, collections.Counter()).most_common()
                       if w not in self.words and self.fit(w)
                       and agrees(c, self.phrases[w].split(" ")[w.index(c)], r)][:1]
            if got:
                shown.append(r)
                extra.append(got[0])
        # A neutral syllable reads a toned first reading (桌子 zi for zǐ) unless
        # the neutral one is shown as a reading of its own (哗啦 la, not lā).
        exact = any(bare(r) == bare(first) and not toned(r) for r in shown)
        ws = [w for w in self.compound_words(c, first, known, read_words, old_words, exact=exact) if w not in extra]
        ws = ws[:max(1, 3 - len(extra))]
        return [first] + shown, ws + extra

    def word_starts(self, line):
        """Where the two-character words of a text line start, as the pinyin
        library cuts the line (有喜鹊 holds no word 有喜)."""
        out, i = [], 0
        for w in self.segments.get(line, ()):
            if len(w) == 2:
                out.append(i)
            i += len(w)
        return out

    def compound_words(self, c, reading, known, read_words, old_words, exact=False):
        cands = []
        for w in self.index.get(c, ()):
            if w in self.blocked or not all(ch in self.uni.level1 for ch in w) or w in self.lexicon_conflicts:
                continue
            if any(ch in GRIM for ch in w) and w not in self.text_words:
                continue
            py = self.word_syllables(w).split(" ")
            if py[w.index(c)] != reading if exact else not agrees(c, py[w.index(c)], reading):
                continue
            f = self.words[w][1]
            rare = w not in self.text_words and self.rank.get(w, len(self.rank)) >= self.word_cutoff
            if f < (1e-12 if exact else 1e-10) and w not in read_words:
                continue
            cands.append((rare, w not in read_words, w not in self.text_words, not all(ch in known for ch in w),
                          w not in old_words, -f, w))
        cands.sort()
        # A word past the cut-off only when the character has no other.
        return [x[-1] for x in cands[:3] if not x[0] or x is cands[0]]

    def sentence(self, c, reading, text, known):
        old = self.old.get(c, (None, None, None))[2]
        if old and old[0] and len(old[1]) == len(old[0]):
            old = balanced(*old)
        if old and old[0] and self.fit(old[0]) and self.whole(old[0]):
            s, items = old
            ok = len(items) == len(s) and any(ch == c and agrees(c, it, reading) for ch, it in zip(s, items))
            if ok and all(ch in known for ch in s if is_han(ch)):
                self.stats["sentences kept"] += 1
                return s, items
        best = None
        for s, items in text.sentences():
            if c not in s:
                continue
            n = sum(1 for ch in s if is_han(ch))
            reads = any(ch == c and agrees(c, it, reading) for ch, it in zip(s, items))
            score = (not reads, not self.whole(s), n < 5, n > 30, n)
            if best is None or score < best[0]:
                best = (score, s, items)
        if best and (best[0][1] or best[0][3]) and old and old[0] and self.fit(old[0]) and self.whole(old[0]) and len(old[1]) == len(old[0]) and any(
                ch == c and agrees(c, it, reading) for ch, it in zip(*old)):
            self.stats["sentences kept, shorter than the text's"] += 1
            return old  # the text's sentence is too long for an example
        if best:
            self.stats["sentences from the texts"] += 1
            return best[1], best[2]
        if old and old[0]:
            self.stats["sentences kept, not all known"] += 1
            return old
        raise Fail("no sentence for %s (%s)" % (c, reading))

    def run(self):
        self.lexicon_conflicts = set()
        taught = set()
        read_words = set()  # two-character words of the texts read so far
        text_readings = {}
        lines = [s for v in self.volumes for key in v.lessons() for s, _ in v.texts[key].parts()]
        self.segments = segment_lines(lines)
        for v in self.volumes:
            for key in v.lessons():
                t = v.texts[key]
                for s, items in t.parts():
                    for i in self.word_starts(s):
                        w = s[i:i + 2]
                        if w in self.words and is_han(w[0]) and is_han(w[1]):
                            text_readings.setdefault(w, set()).add(" ".join(items[i:i + 2]))
        # Words of any lesson text: a child meets them in the course.
        self.text_words = set(text_readings)
        self.text_reads = self.text_phrases()
        # A word the texts read two ways keeps the word list's reading, and so
        # does a word whose characters a text reads side by side otherwise
        # (感激地点点头 holds no 地点 dìdiǎn).
        for w, rs in text_readings.items():
            if len(rs) == 1 and next(iter(rs)) == self.words[w][0]:
                self.lexicon[w] = next(iter(rs))
        used_lesson_words = set()
        self.unshown = []
        # Rank of every two-character word in the word list by its frequency.
        two = sorted((w for w in self.words if len(w) == 2), key=lambda w: -self.words[w][1])
        self.rank = {w: i for i, w in enumerate(two)}
        for v in self.volumes:
            self.word_cutoff = WORD_CUTOFF[(v.number - 1) // 2]
            self.sentence_limit = 25 if v.number <= 4 else 40
            vol_taught = set(taught)
            for key in v.lessons():
                vol_taught.update(self.chosen[(v.number,) + key])
            char_rows, word_rows, sentence_rows, lesson_rows = [], [], [], []
            number = 0
            for u, l, old_title in v.skeleton:
                if u in v.pinyin_unit:
                    lesson_rows.append((u, l, PINYIN_LESSONS[l - 1] if l <= len(PINYIN_LESSONS) else old_title))
                    continue
                number += 1
                t = v.texts[(u, l)]
                lesson_rows.append((u, l, "%d\u3000%s" % (number, t.title)))
                new = self.chosen[(v.number, u, l)]
                for s, items in t.parts():
                    for i in self.word_starts(s):
                        read_words.add(s[i:i + 2])
                known = vol_taught | set(t.chars())
                # the everyday core of volume 1 is mastered first
                ranked = sorted(new, key=lambda c: (v.number == 1 and c not in CORE, self.uni.rank_of(c)))
                share = round(len(new) * MUST_SHARE)
                if v.number == 1 and u == v.first_unit:
                    share = min(share, FIRST_MAX_MUST)
                must = set(ranked[:share])
                for c in new:
                    reading = self.lesson_reading(c, t)
                    old_words = set(self.old.get(c, ([], [], None))[1])
                    readings, ws = self.shown_readings(c, reading, known, read_words, old_words)
                    for w in ws:
                        self.lexicon.setdefault(w, self.words[w][0] if w in self.words else self.phrases[w])
                        self.stats["compound words"] += 1
                        self.stats["compound words kept"] += w in old_words
                    s, items = self.sentence(c, reading, t, known)
                    shown = any(ch == c and agrees(c, it, reading) for ch, it in zip(s, items)) or any(
                        agrees(c, self.lexicon[w].split(" ")[w.index(c)], reading) for w in ws)
                    if not shown:
                        self.unshown.append("%s\t%s" % (c, reading))
                    char_rows.append((u, l, c, "1" if c in must else "0") + tuple(readings + [""] * (3 - len(readings)))
                                     + tuple(ws + [""] * (3 - len(ws))))
                    sentence_rows.append((c, s, " ".join(items)))
                taught.update(new)
                for w in self.lesson_words(t, new, taught, used_lesson_words):
                    word_rows.append((u, l, w, self.lexicon[w].replace(" ", "")))
            write_table(os.path.join(v.folder, "lessons.tsv"), "# unit\tlesson\ttitle", lesson_rows)
            write_table(os.path.join(v.folder, "characters.tsv"),
                        "# unit\tlesson\tcharacter\tmust\tpinyin1\tpinyin2\tpinyin3\tword1\tword2\tword3", char_rows)
            write_table(os.path.join(v.folder, "words.tsv"), "# unit\tlesson\tword\tpinyin", word_rows)
            write_table(os.path.join(v.folder, "sentences.tsv"),
                        "# character\tsentence\tpinyin (one item per character or punctuation mark; "
                        "the lesson text's reading, corrected by hand)", sentence_rows)
        used = set()
        for path, _, rows in PENDING:
            if path.endswith("characters.tsv"):
                for r in rows:
                    used.update(x for x in r[7:10] if x)
            elif path.endswith("words.tsv"):
                used.update(r[2] for r in rows)
        write_table(os.path.join(CONTENT, "lexicon.tsv"), "# word\tpinyin (one syllable per character)",
                    sorted((w, self.lexicon[w]) for w in used))
        flush_tables()
        if self.unshown:
            print("first readings no compound word or sentence shows (reading-exceptions.tsv):")
            print("\n".join(self.unshown))
        for k, n in sorted(self.stats.items()):
            print("%s: %d" % (k, n))
        return 0

    def lesson_words(self, t, new, taught, used):
        cands = {}
        for s, items in t.parts():
            for i in self.word_starts(s):
                w = s[i:i + 2]
                if w in used or w in self.blocked or w not in self.words or not all(ch in taught for ch in w):
                    continue
                if not any(ch in new for ch in w):
                    continue
                py = " ".join(items[i:i + 2])
                if self.lexicon.get(w, py) != py:
                    continue
                # Two characters side by side are the word only when the text reads
                # them as the word is read (一遍地念 holds no 遍地 biàndì).
                # A full tone where the word has a neutral one is still the word.
                said = self.words[w][0].split(" ")
                if not all(agrees(ch, it, r) or (not toned(r) and bare(it) == r)
                           for ch, it, r in zip(w, items[i:i + 2], said)):
                    continue
                cands[w] = (self.words[w][1], py)
        best = sorted(cands, key=lambda w: -cands[w][0])[:3]
        for w in best:
            used.add(w)
            self.lexicon.setdefault(w, cands[w][1])
        return best


if __name__ == "__main__":
    sys.exit(main())
