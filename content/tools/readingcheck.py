#!/usr/bin/env python3
"""Lists (and with --fix mends) readings of polyphones and tone changes that the
lesson texts and example sentences must get right in context.

  python3 content/tools/readingcheck.py [--fix]

Each rule of RULES names a word and its reading as a child is taught it; every
occurrence in volumes/NN/texts.tsv and sentences.tsv is compared. KEEP lists the
places where the same characters mean something else (各种花纹, 还给它 "also").
"""
import glob
import os
import sys

HERE = os.path.dirname(os.path.abspath(__file__))
RULES = [line.split("=") for line in """各种=gè zhǒng|
教我=jiāo wǒ|教你=jiāo nǐ|教他=jiāo tā|教她=jiāo tā|教大家=jiāo dà jiā|教会=jiāo huì|教书=jiāo shū
教室=jiào shì|教学=jiào xué|教师=jiào shī|长大=zhǎng dà|长出=zhǎng chū|长高=zhǎng gāo|长满=zhǎng mǎn
长成=zhǎng chéng|还书=huán shū|钻出=zuān chū|钻进=zuān jìn|钻到=zuān dào|觉得=jué de|睡觉=shuì jiào
种花=zhòng huā|种树=zhòng shù|种下=zhòng xià|种子=zhǒng zi|好奇=hào qí|爱好=ài hào|重新=chóng xīn
重要=zhòng yào|朝着=cháo zhe|兴奋=xīng fèn|高兴=gāo xìng|因为=yīn wèi|为了=wèi le|成为=chéng wéi
认为=rèn wéi|作为=zuò wéi|背书包=bēi shū bāo|差不多=chà bu duō|假期=jià qī|暑假=shǔ jià|寒假=hán jià
银行=yín háng|一闪一闪=yì shǎn yì shǎn|簿=bù|处理=chǔ lǐ|到处=dào chù|数一数=shǔ yi shǔ|数不清=shǔ bu qīng
空地=kòng dì|薄薄=báo báo|模样=mú yàng|什么=shén me|地方=dì fang|东西=dōng xi|东西南北=dōng xī nán běi
还给它=hái gěi tā|还给邻居=hái gěi lín jū|种子弹=zhǒng zi tán|还给=huán gěi|请帖=qǐng tiě""".replace("\n", "|").split("|") if line]


def main():
    fix = "--fix" in sys.argv
    faults = 0
    for path in sorted(glob.glob(os.path.join(HERE, "..", "volumes", "*", "*.tsv"))):
        name = os.path.basename(path)
        if name not in ("texts.tsv", "sentences.tsv"):
            continue
        ti, pi = (3, 4) if name == "texts.tsv" else (1, 2)
        out = []
        for number, line in enumerate(open(path, encoding="utf-8"), 1):
            cols = line.rstrip("\n").split("\t")
            if line.startswith("#") or len(cols) <= pi:
                out.append(line)
                continue
            text, items = cols[ti], cols[pi].split(" ")
            done = [False] * len(text)  # a longer rule wins over a shorter one
            for word, reading in sorted(RULES, key=lambda r: -len(r[0])):
                want = reading.split(" ")
                i = text.find(word)
                while i >= 0:
                    if not any(done[i:i + len(word)]):
                        if items[i:i + len(word)] != want:
                            faults += 1
                            print("%s:%d: %s read %s, not %s" % (path, number, word, " ".join(items[i:i + len(word)]),
                                                                 reading))
                            items[i:i + len(word)] = want
                        for k in range(i, i + len(word)):
                            done[k] = True
                    i = text.find(word, i + 1)
            cols[pi] = " ".join(items)
            out.append("\t".join(cols) + "\n")
        if fix:
            open(path, "w", encoding="utf-8").writelines(out)
    print("%d readings %s" % (faults, "mended" if fix else "to mend"))
    return 1 if faults and not fix else 0


if __name__ == "__main__":
    sys.exit(main())
