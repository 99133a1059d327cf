"""Our own reading rules: what a dictionary and a pinyin library miss.

The pack writes the tone changes of 一 and 不 as they are spoken (一个 yí gè,
一天 yì tiān, 不对 bú duì), as children's readers do; 一 keeps yī when it is
counted, ordinal (第一, 一月, 一班), ends a word (统一) or stands last; V一V has a
neutral 一 (看一看 kàn yi kàn). The particle 得 after a verb or an adjective is
de, the adverbial 地 is de, the noun suffix 子 is zi. 场 counting rain, snow, an
illness or a dream is cháng. WORDS are reviewed readings of words and phrases
(the longest one found wins).
"""

TONES = {"ā": ("a", 1), "á": ("a", 2), "ǎ": ("a", 3), "à": ("a", 4), "ē": ("e", 1), "é": ("e", 2),
         "ě": ("e", 3), "è": ("e", 4), "ī": ("i", 1), "í": ("i", 2), "ǐ": ("i", 3), "ì": ("i", 4),
         "ō": ("o", 1), "ó": ("o", 2), "ǒ": ("o", 3), "ò": ("o", 4), "ū": ("u", 1), "ú": ("u", 2),
         "ǔ": ("u", 3), "ù": ("u", 4), "ǖ": ("v", 1), "ǘ": ("v", 2), "ǚ": ("v", 3), "ǜ": ("v", 4),
         "ü": ("v", 5)}
MARKS = {(b, t): m for m, (b, t) in TONES.items() if t < 5}
NUMERALS = set("零一二三四五六七八九十百千万两")
ORDINAL = ("一月", "一号", "一班", "一年级", "一楼", "一等奖")
CHANG = ("雷雨", "雨", "甘霖", "小雪", "刮", "雪", "风", "病", "梦", "冰雹", "大雨", "大雪", "暴雨", "小雨", "春雨", "秋雨", "大风", "霜")
COUNTERS = set("一两几这那每某")
ADVERB_ENDS = set("猛忽悄默渐嗖")
# Verbs read by what follows them: 铺 pū 'spread' and 撒 sǎ 'scatter' before
# a place, a complement or an amount (铺在, 铺一张, 撒上, 撒在); 铺子, 撒手 stay;
# 粘 zhān 'stick' (粘在一起, 粘住), not the adjective nián.
SPREAD = {"铺": ("pū", "在着了满成上一到得"), "撒": ("sǎ", "在上了满落下进些点一"),
          "粘": ("zhān", "在住上起着了满到")}  # 粘 zhān 'stick' as a verb (粘在一起)
# Words in which 一 is counted and keeps yī (统一, 同一个); 另一, 刚一 change.
YI_WORDS = ("统一", "唯一", "万一", "同一", "之一", "专一", "划一")
# Words that begin with the verb 得 dé: after another character it is not the particle.
# Nouns that begin with 地: after another word it is not the adverbial particle.
PLACES = set("地上 地下 地面 地里 地底 地球 地方 地图 地板 地毯 地洞 地窖".split())
DE_WORDS = set("得到 得意 得分 得奖 得病 得知 得救 得手 得胜 得体 得益 得以 得力 得失 得罪 得了".split())
# Dictionary words that the longest-word cut finds across two words of our lines
# (跑/到了, 城/中的, 也/都会): never taken as words.
CUT_SKIP = set("到了 中的 都会 边长 圈地 结出 得直 过得 上都 美的 打的".split())
# Characters whose rarer reading belongs to a few words only: elsewhere they
# take their common reading, whatever the library guesses (两座山夹着大江 jiā,
# 咧着嘴 liě; 夹袄 jiá, 大大咧咧 liē).
ONLY_IN = {"夹": ("jiā", "jiá", ("夹袄", "夹衣", "夹被", "夹裤")), "咧": ("liě", "liē", ("咧咧",))}
# Verbs whose reduplication (看看, 摸摸) has a neutral second syllable.
REDUP = set("看听想试找摸碰洗闻尝走说问猜拍摇擦瞧敲揉捏吹抖搓转")
# Readings a standard dictionary gives beside the one CC-CEDICT writes.
ALSO = {"谁": {"shui2"}, "佛": {"fo2"}}  # 佛 fó: CC-CEDICT writes it as the name Fó

WORDS = dict(line.split("=") for line in """各种=gè zhǒng|教我=jiāo wǒ|教你=jiāo nǐ|教他=jiāo tā|教她=jiāo tā
教大家=jiāo dà jiā|教会=jiāo huì|教书=jiāo shū|教室=jiào shì|教学=jiào xué|教师=jiào shī|长大=zhǎng dà
长出=zhǎng chū|长高=zhǎng gāo|长满=zhǎng mǎn|长成=zhǎng chéng|还书=huán shū|钻出=zuān chū|钻进=zuān jìn
钻到=zuān dào|觉得=jué de|睡觉=shuì jiào|种花=zhòng huā|种树=zhòng shù|种下=zhòng xià|种子=zhǒng zi
好奇=hào qí|爱好=ài hào|重新=chóng xīn|重要=zhòng yào|朝着=cháo zhe|兴奋=xīng fèn|高兴=gāo xìng
因为=yīn wèi|为了=wèi le|成为=chéng wéi|认为=rèn wéi|作为=zuò wéi|背书包=bēi shū bāo|背上书包=bēi shàng shū bāo|背着书包=bēi zhe shū bāo
差不多=chà bu duō|假期=jià qī|暑假=shǔ jià|寒假=hán jià|银行=yín háng|簿=bù|处理=chǔ lǐ|到处=dào chù
数一数=shǔ yi shǔ|数不清=shǔ bu qīng|空地=kòng dì|薄薄=báo báo|模样=mú yàng|什么=shén me|地方=dì fang
东西=dōng xi|东西南北=dōng xī nán běi|还给它=hái gěi tā|还给邻居=hái gěi lín jū|种子弹=zhǒng zi tán
还给=huán gěi|请帖=qǐng tiě|切开=qiē kāi|瓷都=cí dū|屏住=bǐng zhù|盛饭=chéng fàn|斗笠=dǒu lì
漏斗=lòu dǒu|北斗=běi dǒu|穿着=chuān zhe|还得早起=hái děi zǎo qǐ|你得用=nǐ děi yòng
簸箕=bò ji|喉咙=hóu long|芍药=sháo yao|动静=dòng jing|这里=zhè li|哪里=nǎ li|那里=nà li|朋友=péng you
爷爷=yé ye|师傅=shī fu|当月亮=dàng yuè liang|签名字=qiān míng zi|卷起=juǎn qǐ|有多重=yǒu duō zhòng
肚皮=dù pí|中间断=zhōng jiān duàn|洗发水=xǐ fà shuǐ|水分子=shuǐ fēn zǐ|水分成=shuǐ fēn chéng
错了事=cuò le shì|住了断=zhù le duàn|引着麻线=yǐn zhe má xiàn|遍地念=biàn de niàn|着火炉=zhe huǒ lú|照得=zhào de|引得=yǐn de|冰雪地=bīng xuě dì|中庭地白=zhōng tíng dì bái
一溜烟=yí liù yān|蒙蒙亮=mēng mēng liàng|过不了=guò bu liǎo|磨成=mó chéng|转转手腕=zhuàn zhuan shǒu wàn
背着=bēi zhe|划一=huà yī|混浊=hùn zhuó|背囊=bèi náng|转向=zhuǎn xiàng|晕头转向=yūn tóu zhuàn xiàng|红彤彤=hóng tóng tóng
荠菜=jì cài|转得=zhuàn de|长得=zhǎng de|咧开=liě kāi|长条=cháng tiáo|长着=zhǎng zhe|长在=zhǎng zài|种着=zhòng zhe|捋起=luō qǐ|卷成=juǎn chéng|擂响=léi xiǎng|掖好=yē hǎo|哗啦啦=huā lā lā|谁数得多=shuí shǔ de duō|豆子弹=dòu zi tán|旋转=xuán zhuǎn|呛了好几口水=qiāng le hǎo jǐ kǒu shuǐ|呛了一口水=qiāng le yì kǒu shuǐ|数到=shǔ dào|哗啦=huā lā|刺啦=cī lā|呼啦=hū lā|哇啦=wā lā|爪印=zhǎo yìn|晌午=shǎng wu|东边=dōng bian|西边=xī bian|南边=nán bian|北边=běi bian|左边=zuǒ bian|右边=yòu bian|前边=qián bian|后边=hòu bian|上边=shàng bian|下边=xià bian|里边=lǐ bian|外边=wài bian|洗洗=xǐ xi""".replace("\n", "|").split("|") if line)


def is_han(c):
    return "\u3400" <= c <= "\u9fff" or "\U00020000" <= c <= "\U0003ffff"


def numbered(syllable):
    """'zhuǎn' -> 'zhuan3', 'zi' -> 'zi5', 'lǜ' -> 'lv4'; numbered ones stay."""
    if syllable[-1:].isdigit():
        return syllable
    tone, out = 5, []
    for ch in syllable:
        if ch in TONES:
            base, t = TONES[ch]
            out.append(base)
            tone = t if t < 5 else tone
        else:
            out.append(ch)
    return "".join(out) + str(tone)


def marked(syllable):
    """'zhuan4' -> 'zhuàn', 'lv4' -> 'lǜ', 'zi5' -> 'zi'."""
    if not syllable[-1:].isdigit():
        return syllable
    base, tone = syllable[:-1], int(syllable[-1])
    if tone == 5:
        return base.replace("v", "ü")
    at = base.find("a")
    if at < 0:
        at = base.find("e")
    if at < 0:
        at = base.find("ou")
    if at < 0:
        at = max(base.rfind(v) for v in "iouv")
    return (base[:at] + MARKS[(base[at], tone)] + base[at + 1:]).replace("v", "ü")


def same_reading(c, said, want, exact=False):
    """Does the pack's syllable say the wanted one? Unless exact, 一 and 不 may
    carry their tone changes (the dictionary writes yi1 and bu4)."""
    a, b = numbered(said), numbered(want)
    if a == b:
        return True
    if exact or c not in "一不" or a[:-1] != b[:-1]:
        return False
    return a[-1] in "124" if c == "一" else a[-1] in "24"


def tone_of(items, i):
    return int(numbered(items[i])[-1]) if 0 <= i < len(items) else 0


def yi_rule(line, items, i, words_at):
    prev = line[i - 1] if i > 0 else ""
    nxt = line[i + 1] if i + 1 < len(line) else ""
    start, word = words_at[i]
    if any(line.startswith(o, i) for o in ORDINAL):
        return "yī", "一 ordinal"
    if prev and prev == nxt and is_han(prev) and line[i - 2:i - 1] != "一":
        return "yi", "V一V"
    if prev and prev in "第月一" or not is_han(nxt) or nxt in NUMERALS - set("百千万") or nxt == "一":
        return "yī", "一 counted or last"
    if any(line.startswith(w, i - len(w) + 1) for w in YI_WORDS):
        return "yī", "一 ends a word"
    if prev in NUMERALS and prev not in "一":
        return "yī", "一 in a number"
    # counting from one: 从一到十, 从一数到十, 一至五 (the number itself, not 'a')
    # (一到十二月 'once December comes' changes)
    if (prev == "从" and (nxt == "到" or line.startswith("数到", i + 1)) or nxt == "至") and any(
            ch in NUMERALS for ch in line[i + 2:i + 5]):
        return "yī", "一 counted (从一到十)"
    t = tone_of(items, i + 1)
    if t == 4:
        return "yí", "一 before a fourth tone"
    if t in (1, 2, 3):
        return "yì", "一 before a first, second or third tone"
    return None


def bu_rule(line, items, i):
    if 0 < i < len(line) - 1 and line[i - 1] == line[i + 1] and is_han(line[i - 1]) and line[i - 2:i - 1] != "一":
        return "bu", "V不V"
    if numbered(items[i]) == "bu5":
        return None  # a neutral 不 must be a dictionary word's or a reviewed one
    t = tone_of(items, i + 1) if i + 1 < len(line) and is_han(line[i + 1]) else 0
    return ("bú", "不 before a fourth tone") if t == 4 else ("bù", "不")


def expected_readings(line, items, words, cedict):
    """{index: (reading, why)} where a rule of ours decides."""
    words_at = {}
    for start, word in words:
        for k in range(len(word)):
            words_at[start + k] = (start, word)
    out = {}
    for i, c in enumerate(line):
        start, word = words_at[i]
        alone = len(word) == 1
        prev = line[i - 1] if i > 0 and is_han(line[i - 1]) else ""
        if c == "一":
            r = yi_rule(line, items, i, words_at)
        elif c == "不":
            r = bu_rule(line, items, i)
        elif c == "得" and prev and (alone or start == i and word[:2] not in DE_WORDS and len(words_at[i - 1][1]) == 1):
            r = ("de", "the particle 得")
        elif c == "地" and i >= 4 and line[i - 4] == line[i - 2] == "一" and is_han(line[i - 3]) and is_han(prev):
            r = ("de", "the adverbial 地 after 一X一Y")
        elif c == "地" and line[i - 1:i] in ("”", "’") and is_han(line[i + 1:i + 2] or "。"):
            r = ("de", "the adverbial 地 after an onomatopoeia")
        elif c == "地" and prev and (line[i - 2:i - 1] == prev or is_han(line[i + 1:i + 2] or "。") and line[i + 1] not in "里上下面区方" and (alone or start == i and word[:2] not in PLACES) and (len(words_at[i - 1][1]) > 1 or prev in ADVERB_ENDS
                                                                   or any(line[i - k:i] in cedict for k in (2, 3, 4)))):
            r = ("de", "the adverbial 地")
        elif c == "着" and prev and not alone and start == i and len(words_at[i - 1][1]) == 1 and any(
                f[0] == "zhuo2" for f in cedict.get(word, ())):
            r = ("zhe", "the particle 着 after a verb")
        elif c == "呢" and (i + 1 < len(line) and not is_han(line[i + 1]) or alone and i + 1 == len(line)):
            r = ("ne", "the particle 呢")
        elif c == "子" and alone and prev and prev not in "的些粒颗个":
            r = ("zi", "the suffix 子")
        elif c in SPREAD and line[i + 1:i + 2] and line[i + 1] in SPREAD[c][1]:
            r = (SPREAD[c][0], "铺 pū, 撒 sǎ as verbs")
        elif c == "只" and alone and is_han(line[i + 1:i + 2] or "。"):
            counted = bool(prev) and (prev in NUMERALS or prev in COUNTERS or prev in "哪多"
                                      or prev == "只" and line[i - 2:i - 1] == "一")
            r = ("zhī", "只 zhī counting after a number") if counted else ("zhǐ", "只 zhǐ 'only' after no number")
        elif c == "种" and alone and is_han(line[i + 1:i + 2] or "。"):
            kind = bool(prev) and (prev in NUMERALS or prev in COUNTERS or prev in "各哪多某些")
            r = ("zhǒng", "种 zhǒng 'kind' after a number") if kind else ("zhòng", "种 zhòng 'plant' as a verb")
        elif c in ONLY_IN:
            common, rare, words_of = ONLY_IN[c]
            inside = any(line.startswith(w, i - k) for w in words_of for k in range(len(w)) if w[k] == c and i >= k)
            r = (rare if inside else common, "%s %s outside %s" % (c, common, "、".join(words_of)))
        elif c == "场" and prev in COUNTERS and any(line.startswith(w, i + 1) for w in CHANG):
            r = ("cháng", "场 counting rain, snow, an illness")
        else:
            r = None
        if r:
            out[i] = r
    # A reduplicated verb (看看, 摸摸, 尝尝, 摇摇头) has a neutral second syllable;
    # not in AABB (摇摇晃晃, 说说笑笑), not 摇摇欲坠, and not 画画 'drawing'.
    for i in range(1, len(line)):
        c = line[i]
        if c != line[i - 1] or c not in REDUP or line[i - 2:i - 1] == c or line[i + 1:i + 2] == "欲":
            continue
        if line[i + 1:i + 2] and line[i + 1:i + 2] == line[i + 2:i + 3] != c or i >= 3 and line[i - 3] == line[i - 2] != c:
            continue
        base = numbered(items[i - 1])[:-1]
        out[i] = (marked(base + "5"), "a reduplicated verb")
    # AABB (清清楚楚, 结结实实): BB keeps its tone as the pack writes it.
    for i in range(2, len(line) - 1):
        a, b = line[i - 2], line[i]
        if a == line[i - 1] and b == line[i + 1] and a != b and is_han(a) and is_han(b):
            for k in (i, i + 1):
                if not numbered(items[k]).endswith("5"):
                    out[k] = (items[k], "BB of AABB keeps its tone")
    done = [False] * len(line)
    for word, reading in sorted(WORDS.items(), key=lambda r: -len(r[0])):
        want = reading.split(" ")
        i = line.find(word)
        while i >= 0:
            if not any(done[i:i + len(word)]):
                for k in range(len(word)):
                    out[i + k] = (want[k], "the reviewed reading of " + word)
                    done[i + k] = True
            i = line.find(word, i + 1)
    return out
