/*
 * Builds single test questions from a lesson's text and the pack's tables. questionPool gathers
 * what the volumes up to a given one teach: characters, readings grouped by toneless syllable and
 * by first reading, known words, and all syllables. lessonMaterial and passageMaterial turn a
 * lesson plan or a reading passage into lines, per-glyph pinyin and the characters to test.
 * QuestionMaker::make dispatches on the kind number to one maker. That maker reads the pool and
 * the material and returns a Question with numbered items, or nullopt when the material cannot
 * yield one. pick turns which character, word or sentence is used, so different picks give
 * different questions; m_rng and shuffle vary the rest.
 */
#include "pack/TestQuestions.h"

#include "pack/Pinyin.h"

#include <QRegularExpression>
#include <map>

namespace pack {
namespace {

// kEnders bound a sentence in clauseAround. kPunctuation lists the marks trimmed from a clause's
// ends, apart from paired marks.
const QString kEnders = QStringLiteral("。！？；");
const QString kCommas = QStringLiteral("，、：");
const QString kPunctuation = QStringLiteral("，。！？；、：“”‘’《》（）…—·");

QString quoted(const QString &s)
{
    return QStringLiteral("“") + s + QStringLiteral("”");
}

QString base(const QString &reading)
{
    // Drops the last character of the tone-numbered form, the tone digit, so that readings
    // differing only in tone share a key; "ma3" becomes "ma". An empty form stays empty.
    QString n = toneNumbered(reading);
    return n.isEmpty() ? n : n.left(n.size() - 1);
}

// The clause of a line around position i: its sentence, cut at commas to at
// most about 20 characters, without the punctuation at its ends.
QString clauseAround(const QString &line, qsizetype i, qsizetype *offset)
{
    // Widens from i to the sentence: from stops just after the previous ender, and to stops at the
    // next ender or at the line's end.
    qsizetype from = i, to = i;
    while (from > 0 && !kEnders.contains(line[from - 1]))
        --from;
    while (to < line.size() && !kEnders.contains(line[to]))
        ++to;
    // Cuts at a comma before i while more text lies left of i than right; otherwise at a comma
    // after i; otherwise at a comma before i anyway. With no usable comma the long sentence stays.
    // For example, with 30 characters, i at 20 and a comma at 10, 20 > 10, so from becomes 11.
    while (to - from > 20) {
        const qsizetype cutLeft =
            line.lastIndexOf(QRegularExpression(QStringLiteral("[，、：]")), i);
        const qsizetype cutRight = line.indexOf(QRegularExpression(QStringLiteral("[，、：]")), i);
        if (cutLeft >= from && cutLeft + 1 <= i && i - from > to - i)
            from = cutLeft + 1;
        else if (cutRight >= 0 && cutRight < to && cutRight > i)
            to = cutRight;
        else if (cutLeft >= from && cutLeft + 1 <= i)
            from = cutLeft + 1;
        else
            break;
    }
    // Never half of a pair of quotation, title or bracket marks: a mark whose
    // partner is cut off moves the clause's end on the side away from i.
    const QString opens = QStringLiteral("“‘《（"), closes = QStringLiteral("”’》）");
    // Repeats until a pass finds nothing unmatched, since each cut can leave another mark without
    // its partner.
    for (bool cut = true; cut;) {
        cut = false;
        QList<qsizetype> open;
        qsizetype unmatched = -1;
        // Opening marks go on a stack. A closing mark that does not match the top of the stack, or
        // meets an empty stack, is unmatched, and the scan stops there.
        for (qsizetype k = from; k < to && unmatched < 0; ++k) {
            if (opens.contains(line[k]))
                open << k;
            else if (const qsizetype c = closes.indexOf(line[k]); c >= 0) {
                if (!open.isEmpty() && opens.indexOf(line[open.last()]) == c)
                    open.removeLast();
                else
                    unmatched = k;
            }
        }
        // An opening mark still open at the end of the scan is unmatched too.
        if (unmatched < 0 && !open.isEmpty())
            unmatched = open.last();
        if (unmatched >= 0) {
            (unmatched < i ? from : to) = unmatched < i ? unmatched + 1 : unmatched;
            cut = true;
        }
    }
    // The punctuation at its ends goes; the marks of a pair, now whole, stay.
    const auto loose = [&](QChar c) {
        return kPunctuation.contains(c) && !opens.contains(c) && !closes.contains(c);
    };
    while (from < to && loose(line[from]))
        ++from;
    while (to > from && loose(line[to - 1]))
        --to;
    *offset = from;
    return line.mid(from, to - from);
}

// A line of -1 means the character was not found.
struct Spot
{
    int line{-1};
    qsizetype at{0};
};

// Where a character first stands in the text's lines.
Spot findInLines(const LessonMaterial &m, const QString &c)
{
    // Returns the first line that holds the character and its first position there, or the default
    // Spot.
    for (int l = 0; l < m.lines.size(); ++l)
        if (const qsizetype at = m.lines[l].indexOf(c); at >= 0)
            return {l, at};
    return {};
}

// 《title》 of the lesson, so that a question read in a paper names its lesson.
QString lessonName(const LessonMaterial &m)
{
    QString title = m.title;
    // A title inside the title takes the single marks: 《爷爷教我读〈山行〉》.
    title.replace(QChar(u'《'), QChar(u'〈')).replace(QChar(u'》'), QChar(u'〉'));
    return QStringLiteral("《") + title + QStringLiteral("》");
}

// Answer letter for an option index: 0 gives "A", 3 gives "D".
QString letters(int n)
{
    return QString(QChar(u'A' + n));
}

} // namespace

int Question::units() const
{
    // Counts the answers a question carries. Kinds 1, 9, 10 and 13 count their non-blank items 2
    // to 5. Kind 7 gives 2 only when item 8 holds at least two characters. Kinds 2 to 6 give one;
    // any other kind gives zero.
    switch (kind) {
    case 1:
    case 9:
    case 10:
    case 13: {
        int n = 0;
        for (int i = 2; i <= 5; ++i)
            n += item(i).trimmed().isEmpty() ? 0 : 1;
        return n;
    }
    case 7:
        return item(8).trimmed().size() >= 2 ? 2 : 1;
    case 2:
    case 3:
    case 4:
    case 5:
    case 6:
        return 1;
    default:
        return 0;
    }
}

void Question::setItem(int n, const QString &text)
{
    // Items are numbered from 1. Setting item 6 on an empty question first adds six empty strings,
    // then fills the last of them.
    while (items.size() < n)
        items << QString();
    items[n - 1] = text;
}

QString underline(const QString &answer)
{
    // One fullwidth low line per answer character, but at least two, so a one-character answer
    // still gets a visible blank.
    return QString(std::max<qsizetype>(2, answer.size()), QChar(0xFF3F));
}

KindTitle kindTitle(int kind)
{
    // Each entry holds the written title, its sound file and a tone-numbered reading, with 5 for
    // the neutral tone and commas marking pauses. Kind 12 has an entry that is all empty; a kind
    // with no entry, such as 14, gets a default KindTitle.
    static const std::map<int, KindTitle> titles{
        {1,
         {QStringLiteral("按课文内容填空"), QStringLiteral("tm_ankewen.mp3"),
          QStringLiteral("an4 ke4 wen2 nei4 rong2 tian2 kong4")}},
        {2,
         {QStringLiteral("选择正确的读音"), QStringLiteral("tm_duyin.mp3"),
          QStringLiteral("xuan3 ze2 zheng4 que4 de5 du2 yin1")}},
        {3,
         {QStringLiteral("找出这一课的生字"), QStringLiteral("tm_shengzi.mp3"),
          QStringLiteral("zhao3 chu1 zhe4 yi2 ke4 de5 sheng1 zi4")}},
        {4,
         {QStringLiteral("选出正确的词语"), QStringLiteral("tm_xuanci.mp3"),
          QStringLiteral("xuan3 chu1 zheng4 que4 de5 ci2 yu3")}},
        {5,
         {QStringLiteral("找出课文里的词语"), QStringLiteral("tm_kewenci.mp3"),
          QStringLiteral("zhao3 chu1 ke4 wen2 li3 de5 ci2 yu3")}},
        {6,
         {QStringLiteral("给字找读音，连一连"), QStringLiteral("tm_lianyilian.mp3"),
          QStringLiteral("gei3 zi4 zhao3 du2 yin1 , lian2 yi4 lian2")}},
        {7,
         {QStringLiteral("划去不正确的字"), QStringLiteral("tm_huaqu.mp3"),
          QStringLiteral("hua4 qu4 bu2 zheng4 que4 de5 zi4")}},
        {8,
         {QStringLiteral("听一听，写下来"), QStringLiteral("tm_tingxie.mp3"),
          QStringLiteral("ting1 yi4 ting1 , xie3 xia4 lai2")}},
        {9,
         {QStringLiteral("看拼音写汉字"), QStringLiteral("tm_kanpinyin.mp3"),
          QStringLiteral("kan4 pin1 yin1 xie3 han4 zi4")}},
        {10,
         {QStringLiteral("和课文一样的打“√”，不一样的打“×”"), QStringLiteral("tm_panduan.mp3"),
          QStringLiteral("he2 ke4 wen2 yi2 yang4 de5 da3 dui4 , bu4 yi2 yang4 de5 da3 cuo4")}},
        {11,
         {QStringLiteral("写一写"), QStringLiteral("tm_xieyixie.mp3"),
          QStringLiteral("xie3 yi4 xie3")}},
        {12, {QString(), QString(), QString()}},
        {13,
         {QStringLiteral("填一填"), QStringLiteral("tm_tianyitian.mp3"),
          QStringLiteral("tian2 yi4 tian2")}},
        {15, {QStringLiteral("组词"), QStringLiteral("tm_zuci.mp3"), QStringLiteral("zu3 ci2")}},
        {16,
         {QStringLiteral("写词语"), QStringLiteral("tm_xieciyu.mp3"),
          QStringLiteral("xie3 ci2 yu3")}},
    };
    const auto it = titles.find(kind);
    return it == titles.end() ? KindTitle{} : it->second;
}

QList<KindTitle> sectionTitles()
{
    // The three section headings of a paper, in order, in the same three-part form as kindTitle.
    return {KindTitle{QStringLiteral("一、基础知识"), QStringLiteral("tm_jichu.mp3"),
                      QStringLiteral("yi1 , ji1 chu3 zhi1 shi5")},
            KindTitle{QStringLiteral("二、阅读理解"), QStringLiteral("tm_yuedu.mp3"),
                      QStringLiteral("er4 , yue4 du2 li3 jie3")},
            KindTitle{QStringLiteral("三、写话"), QStringLiteral("tm_xiehua.mp3"),
                      QStringLiteral("san1 , xie3 hua4")}};
}

QuestionPool questionPool(const PackSources &sources, int upToVolume)
{
    QuestionPool pool;
    // Every character of the volumes numbered up to upToVolume, whatever their order in sources.
    QSet<QString> taught;
    for (const VolumeSource &v : sources.volumes)
        if (v.number <= upToVolume)
            for (const CharacterSource &c : v.characters)
                taught.insert(c.character);
    // A word is known once every one of its characters has been taught.
    const auto known = [&taught](const QString &w) {
        for (const QChar c : w)
            if (!taught.contains(QString(c)))
                return false;
        return true;
    };
    QSet<QString> words;
    // A word is kept once, the first time it is met, and only if it has two or more characters and
    // all of them are taught. compoundWords therefore lists words in the order they are met.
    const auto addWord = [&](const QString &w) {
        if (w.size() >= 2 && !words.contains(w) && known(w)) {
            words.insert(w);
            pool.compoundWords << w;
        }
    };
    for (const VolumeSource &v : sources.volumes) {
        if (v.number > upToVolume)
            continue;
        for (const CharacterSource &c : v.characters) {
            // The pool holds pointers into sources, so it stays valid only while sources lives
            // unchanged.
            pool.characters << &c;
            for (const QString &r : c.readings) {
                QStringList &same = pool.readingsByBase[base(r)];
                if (!same.contains(r))
                    same << r;
            }
            // Keyed by the first reading only; a character with no readings goes under the empty
            // string.
            pool.charactersByReading[c.readings.value(0)] << c.character;
            for (const QString &w : c.words)
                addWord(w);
        }
        for (const WordSource &w : v.words)
            addWord(w.word);
    }
    pool.volume = upToVolume;
    pool.taught = taught;
    pool.lexicon = sources.lexicon;
    for (const QString &w : pool.compoundWords)
        pool.known.add(w);
    for (auto it = sources.lexicon.cbegin(); it != sources.lexicon.cend(); ++it)
        if (known(it.key()))
            pool.known.add(it.key());
    // Unlike the rest of the pool, the syllables come from every volume. They are distinct,
    // sorted, and are the candidate wrong readings in reading().
    QSet<QString> syllables;
    for (const VolumeSource &v : sources.volumes)
        for (const CharacterSource &c : v.characters)
            for (const QString &r : c.readings)
                syllables.insert(r);
    pool.syllables = QStringList(syllables.begin(), syllables.end());
    std::sort(pool.syllables.begin(), pool.syllables.end());
    pool.papers = &sources.papers;
    return pool;
}

LessonMaterial lessonMaterial(const VolumeSource &volume, const LessonPlan &plan)
{
    LessonMaterial m;
    m.volume = &volume;
    m.plan = &plan;
    // Passage 0 is the title. Each later passage becomes one line, with one pinyin entry per
    // glyph, so pinyin positions match character positions only while each glyph is one character.
    for (const Glyph &g : plan.passages.value(0).glyphs)
        m.title += g.text;
    for (const CharacterSource &c : volume.characters)
        if (c.unit == plan.unit && c.lesson == plan.lesson)
            m.characters << &c;
    for (const WordSource &w : volume.words)
        if (w.unit == plan.unit && w.lesson == plan.lesson)
            m.words << &w;
    for (qsizetype i = 1; i < plan.passages.size(); ++i) {
        QString line;
        QStringList pinyin;
        for (const Glyph &g : plan.passages[i].glyphs) {
            line += g.text;
            pinyin << g.pinyin;
        }
        m.lines << line;
        m.linePinyin << pinyin;
        m.text += line;
    }
    return m;
}

LessonMaterial passageMaterial(const VolumeSource &volume, const PassageSource &passage,
                               const QList<const LessonPlan *> &lessons,
                               const QList<VolumeSource> &earlier)
{
    LessonMaterial m;
    m.volume = &volume;
    m.title = passage.title;
    m.lines = passage.lines;
    m.text = passage.lines.join(QString());
    // No pinyin: kind 9 is not asked on a passage.
    m.linePinyin = QList<QStringList>(m.lines.size());
    // Takes the characters of the given lessons of this volume that the passage text contains.
    for (const CharacterSource &c : volume.characters)
        for (const LessonPlan *p : lessons)
            if (c.unit == p->unit && c.lesson == p->lesson && m.text.contains(c.character))
                m.characters << &c;
    // Then the characters of earlier volumes that the passage holds.
    for (const VolumeSource &v : earlier)
        for (const CharacterSource &c : v.characters)
            if (v.number < volume.number && m.text.contains(c.character))
                m.characters << &c;
    return m;
}

const CharacterSource *QuestionMaker::pickCharacter(const LessonMaterial &m, int pick, bool inText)
{
    QList<const CharacterSource *> from;
    // With inText set, only characters found in the lines count. pick wraps by modulo: with 5
    // candidates, pick 7 gives index 2. Returns nullptr when there is no candidate.
    for (const CharacterSource *c : m.characters)
        if (!inText || findInLines(m, c->character).line >= 0)
            from << c;
    return from.isEmpty() ? nullptr : from[pick % from.size()];
}

bool QuestionMaker::ambiguous(const LessonMaterial &m, int line, qsizetype at, int kind) const
{
    const QSet<QString> none;
    // With no papers, the dictionary is empty.
    const QSet<QString> &dictionary = m_pool.papers ? m_pool.papers->dictionary : none;
    if (kind != 9)
        return blankIsAmbiguous(m.lines[line], at, m_pool.known, dictionary);
    // With its pinyin given, only a character of the same reading could take its place.
    QSet<QChar> same;
    // For kind 9, the candidates are the characters whose first reading is the pinyin shown at
    // that position.
    for (const QString &h : m_pool.charactersByReading.value(m.linePinyin[line].value(at)))
        same.insert(h[0]);
    return blankIsAmbiguous(m.lines[line], at, m_pool.known, dictionary, &same);
}

std::optional<Question> QuestionMaker::fillIn(const LessonMaterial &m, int kind, int pick)
{
    // Places of the new characters where only they fit, the chosen one turned by pick.
    QList<Spot> spots;
    // Characters are tried starting at pick, so spots.first() belongs to the first character from
    // pick that has an unambiguous place. For kind 9, the place must also carry pinyin.
    for (int k = 0; k < m.characters.size(); ++k) {
        const QString c = m.characters[(pick + k) % m.characters.size()]->character;
        for (int l = 0; l < m.lines.size(); ++l)
            for (qsizetype at = m.lines[l].indexOf(c); at >= 0; at = m.lines[l].indexOf(c, at + 1))
                if (!ambiguous(m, l, at, kind) &&
                    (kind != 9 || !m.linePinyin[l].value(at).isEmpty()))
                    spots << Spot{l, at};
    }
    if (spots.isEmpty())
        return std::nullopt;
    const Spot spot = spots.first();
    qsizetype offset = 0;
    const QString clause = clauseAround(m.lines[spot.line], spot.at, &offset);
    // A second place of the same clause is cut out too.
    QList<qsizetype> cuts{spot.at - offset};
    for (const Spot &other : spots) {
        const qsizetype at = other.at - offset;
        // Underline runs side by side would read as one long run.
        const bool touching = kind == 13 && std::abs(at - cuts.first()) == 1;
        // A second cut must be on the same line and inside the clause. It must be a new position
        // and a different character from the first, and there are at most two cuts.
        if (other.line == spot.line && at >= 0 && at < clause.size() && !cuts.contains(at) &&
            cuts.size() < 2 && !touching && clause[at] != clause[cuts.first()])
            cuts << at;
    }
    std::sort(cuts.begin(), cuts.end());
    Question q;
    q.kind = kind;
    QString stem, pinyin;
    qsizetype from = 0;
    for (qsizetype at : cuts) {
        const QString answer = clause.mid(at, 1);
        stem += clause.mid(from, at - from) + (kind == 13 ? underline(answer) : kBracket);
        // The first answer goes to item 2. After it the items list has two entries, so the second
        // answer goes to item 3.
        q.setItem(int(q.items.size() < 1 ? 2 : q.items.size() + 1), answer);
        // The pinyin of each cut comes from the line position offset + at; pinyin for two cuts is
        // joined with two spaces.
        pinyin += (pinyin.isEmpty() ? QString() : QStringLiteral("  ")) +
                  m.linePinyin[spot.line].value(offset + at);
        from = at + 1;
    }
    stem += clause.mid(from) + QStringLiteral("。");
    if (kind == 9)
        stem = QStringLiteral("看拼音，写出句子里的字：") + pinyin + QStringLiteral("\r\n") + stem;
    q.setItem(1, stem);
    return q;
}

std::optional<Question> QuestionMaker::reading(const LessonMaterial &m, int pick)
{
    const CharacterSource *c = pickCharacter(m, pick, false);
    if (!c || c->readings.isEmpty())
        return std::nullopt;
    // Readings listed for the character in unihan are kept out of the wrong options too.
    const QSet<QString> all = m_pool.unihan ? m_pool.unihan->value(c->character) : QSet<QString>();
    const QString right = c->readings[0];
    // Near readings the character does not have: the same syllable in another
    // tone first, then a near initial or final; each toned.
    QStringList best, next;
    for (const QString &r : m_pool.syllables) {
        if (c->readings.contains(r) || all.contains(r))
            continue;
        // A nearness of 3 goes into best, 0 is dropped, and any other value goes into next.
        const int near = readingNearness(right, r);
        (near == 3 ? best : next) << r;
        if (near == 0)
            next.removeLast();
    }
    shuffle(best);
    shuffle(next);
    // Three wrong readings, taken from best before next. With fewer than three, no question is
    // made.
    const QStringList wrong = (best + next).mid(0, 3);
    if (wrong.size() < 3)
        return std::nullopt;
    QStringList options{right, wrong[0], wrong[1], wrong[2]};
    shuffle(options);
    Question q;
    q.kind = 2;
    q.setItem(1, quoted(c->character) + QStringLiteral("字在") + lessonName(m) +
                     QStringLiteral("里怎么读？"));
    for (int i = 0; i < 4; ++i)
        q.setItem(2 + i, options[i]);
    // The answer letter is the right reading's position after shuffling.
    q.setItem(6, letters(int(options.indexOf(right))));
    return q;
}

std::optional<Question> QuestionMaker::newCharacters(const LessonMaterial &m, int pick)
{
    if (m.characters.size() < 3)
        return std::nullopt;
    QStringList right;
    // Three picks spaced 3 apart, modulo the count. With exactly 3 characters all three land on
    // the same one, leaving one right option and five wrong ones. With 4 characters and pick 0
    // they are indices 0, 3 and 2.
    for (int i = 0; i < 3; ++i)
        right << m.characters[(pick + i * 3) % m.characters.size()]->character;
    right.removeDuplicates();
    QStringList wrong;
    // Fills up to six options with random pool characters that are neither in the text nor new in
    // the lesson, giving up after 500 draws.
    for (int guard = 0; wrong.size() < 6 - right.size() && guard < 500; ++guard) {
        const QString o = m_pool.characters[m_rng() % m_pool.characters.size()]->character;
        if (!m.text.contains(o) && !m.plan->newCharacters.contains(o) && !wrong.contains(o))
            wrong << o;
    }
    if (wrong.size() < 6 - right.size())
        return std::nullopt;
    QStringList options = right + wrong;
    shuffle(options);
    Question q;
    q.kind = 3;
    q.setItem(1, QStringLiteral("下面哪些字是") + lessonName(m) +
                     QStringLiteral("要学的生字？（可以选几个）"));
    QString answer;
    // The answer is the 1-based positions of the right options run together, such as "25".
    for (int i = 0; i < options.size(); ++i) {
        q.setItem(2 + i, options[i]);
        if (right.contains(options[i]))
            answer += QString::number(i + 1);
    }
    q.setItem(8, answer);
    return q;
}

std::optional<Question> QuestionMaker::wordWith(const LessonMaterial &m, int pick)
{
    // From grade 3 on, which word is written right: finding a character in a word
    // is a first-grader's task.
    if (m_pool.grade() >= 3)
        return misspelt(m, pick);
    QList<const CharacterSource *> with;
    for (const CharacterSource *c : m.characters)
        if (!c->words.isEmpty())
            with << c;
    // The pool needs at least ten compound words to draw distractors from.
    if (with.isEmpty() || m_pool.compoundWords.size() < 10)
        return std::nullopt;
    const CharacterSource *c = with[pick % with.size()];
    const QString right = c->words[pick % c->words.size()];
    QStringList options{right};
    for (int guard = 0; options.size() < 4 && guard < 500; ++guard) {
        const QString w = m_pool.compoundWords[m_rng() % m_pool.compoundWords.size()];
        // A distractor has the right word's length, lacks the character and is not already an
        // option.
        if (!w.contains(c->character) && !options.contains(w) && w.size() == right.size())
            options << w;
    }
    if (options.size() < 4)
        return std::nullopt;
    shuffle(options);
    Question q;
    q.kind = 4;
    q.setItem(1, QStringLiteral("哪个词语里有") + quoted(c->character) + QStringLiteral("字？"));
    for (int i = 0; i < 4; ++i)
        q.setItem(2 + i, options[i]);
    q.setItem(6, letters(int(options.indexOf(right))));
    return q;
}

// Four words of the lesson, three of them with one character written as another of
// the same reading; a misspelling that is itself a word is never offered.
std::optional<Question> QuestionMaker::misspelt(const LessonMaterial &m, int pick)
{
    const QSet<QString> none;
    const QSet<QString> &dictionary = m_pool.papers ? m_pool.papers->dictionary : none;
    if (dictionary.isEmpty())
        return std::nullopt; // a misspelling could not be told from a word
    QStringList words;
    // Two-character words of the lesson, then two-character words of its characters that the
    // lexicon lists.
    for (const WordSource *w : m.words)
        if (w->word.size() == 2 && !words.contains(w->word))
            words << w->word;
    for (const CharacterSource *c : m.characters)
        for (const QString &w : c->words)
            if (w.size() == 2 && !words.contains(w) && m_pool.lexicon.contains(w))
                words << w;
    if (words.size() < 4)
        return std::nullopt;
    words.removeIf([&](const QString &w) {
        for (const QChar ch : w)
            if (!m_pool.taught.contains(QString(ch)))
                return true;
        return false;
    });
    if (words.size() < 4)
        return std::nullopt;
    // Rotating by pick chooses the right word. Each following word adds at most one misspelt
    // option until there are four.
    std::rotate(words.begin(), words.begin() + pick % words.size(), words.end());
    const QString right = words[0];
    QStringList options{right};
    for (int i = 1; i < words.size() && options.size() < 4; ++i) {
        const QString w = words[i];
        bool known = true; // a child of the volume can read every character of it
        for (const QChar ch : w)
            known = known && m_pool.taught.contains(QString(ch));
        if (!known)
            continue;
        // The lexicon gives one syllable per character. Each character is replaced in turn by
        // every character whose first reading is that syllable.
        const QStringList syllables = m_pool.lexicon.value(w).split(QLatin1Char(' '));
        QStringList wrongs;
        for (int k = 0; k < w.size() && k < syllables.size(); ++k)
            for (const QString &h : m_pool.charactersByReading.value(syllables[k])) {
                QString bad = w;
                bad[k] = h[0];
                // A replacement counts only if it is a different character and the result is not
                // in the dictionary, the known words or the lexicon.
                if (h != w.mid(k, 1) && !dictionary.contains(bad) && !m_pool.known.isWord(bad) &&
                    !m_pool.lexicon.contains(bad))
                    wrongs << bad;
            }
        // One misspelling is drawn at random per word; a word without any adds no option.
        if (!wrongs.isEmpty())
            options << wrongs[m_rng() % wrongs.size()];
    }
    if (options.size() < 4)
        return std::nullopt;
    shuffle(options);
    Question q;
    q.kind = 4;
    q.setItem(1, QStringLiteral("哪个词语没有错别字？"));
    for (int i = 0; i < 4; ++i)
        q.setItem(2 + i, options[i]);
    q.setItem(6, letters(int(options.indexOf(right))));
    return q;
}

std::optional<Question> QuestionMaker::wordsInText(const LessonMaterial &m, int pick)
{
    QStringList right;
    for (const WordSource *w : m.words)
        if (w->word.size() >= 2 && m.text.contains(w->word) && !right.contains(w->word))
            right << w->word;
    for (const CharacterSource *c : m.characters)
        for (const QString &w : c->words)
            if (w.size() >= 2 && m.text.contains(w) && !right.contains(w))
                right << w;
    if (right.isEmpty())
        return std::nullopt;
    // Rotating by pick chooses up to two right words. Random compound words not found in the text
    // make the options up to four.
    std::rotate(right.begin(), right.begin() + pick % right.size(), right.end());
    right = right.mid(0, 2);
    QStringList wrong;
    for (int guard = 0; wrong.size() < 4 - right.size() && guard < 500; ++guard) {
        const QString w = m_pool.compoundWords[m_rng() % m_pool.compoundWords.size()];
        if (!m.text.contains(w) && !wrong.contains(w))
            wrong << w;
    }
    if (wrong.size() < 4 - right.size())
        return std::nullopt;
    QStringList options = right + wrong;
    shuffle(options);
    Question q;
    q.kind = 5;
    q.setItem(1, QStringLiteral("哪些词语在") + lessonName(m) +
                     QStringLiteral("里出现过？（可以选几个）"));
    QString answer;
    for (int i = 0; i < options.size(); ++i) {
        q.setItem(2 + i, options[i]);
        if (right.contains(options[i]))
            answer += QString::number(i + 1);
    }
    q.setItem(8, answer);
    return q;
}

std::optional<Question> QuestionMaker::matchReadings(const LessonMaterial &m, int pick)
{
    QList<const CharacterSource *> chosen;
    QStringList readings;
    // Takes up to three characters from pick onward whose first readings are non-empty and all
    // different.
    for (int i = 0; i < m.characters.size() && chosen.size() < 3; ++i) {
        const CharacterSource *c = m.characters[(pick + i) % m.characters.size()];
        const QString r = c->readings.value(0);
        if (!r.isEmpty() && !readings.contains(r)) {
            chosen << c;
            readings << r;
        }
    }
    if (chosen.size() < 3)
        return std::nullopt;
    // Reading row i shows readings[order[i]]. Each answer pair joins a character's item number,
    // 2i+1, with the item number of its reading. For example, order {2,0,1} gives "14", "36" and
    // "25", so the answer is "143625", which holds no wrong pair.
    QList<int> order{0, 1, 2};
    // Pairs written smaller number first and run together must not spell a
    // wrong pair across their boundary ("1236" holds "23").
    for (int tries = 0; tries < 20; ++tries) {
        shuffle(order);
        QString answer;
        for (int i = 0; i < 3; ++i) {
            const int l = 2 * i + 1, r = 2 * int(order.indexOf(i)) + 2;
            answer += QString::number(std::min(l, r)) + QString::number(std::max(l, r));
        }
        bool clean = true;
        for (int l = 1; l <= 5 && clean; l += 2)
            for (int r = 2; r <= 6 && clean; r += 2) {
                const QString pair =
                    QString::number(std::min(l, r)) + QString::number(std::max(l, r));
                const bool isRight = order.indexOf((l - 1) / 2) == (r - 2) / 2;
                clean = isRight || !answer.contains(pair);
            }
        // The unshuffled order is refused on every try but the last.
        if (order == QList<int>{0, 1, 2} && tries < 19)
            continue; // straight across is too easy
        if (!clean)
            continue;
        Question q;
        q.kind = 6;
        for (int i = 0; i < 3; ++i) {
            q.setItem(2 * i + 1, chosen[i]->character);
            q.setItem(2 * i + 2, readings[order[i]]);
        }
        q.setItem(9, answer);
        return q;
    }
    // No clean order was found in 20 tries.
    return std::nullopt;
}

std::optional<Question> QuestionMaker::strikeOut(const LessonMaterial &m, int pick)
{
    // New characters of a clause that have a homophone in the pack.
    const auto homophone = [&](const QString &c, const QString &reading) -> QString {
        // Returns the first character with that first reading that is neither c nor a new
        // character of the lesson.
        for (const QString &h : m_pool.charactersByReading.value(reading))
            if (h != c && !m.plan->newCharacters.contains(h))
                return h;
        return {};
    };
    for (int i = 0; i < m.characters.size(); ++i) {
        const CharacterSource *c = m.characters[(pick + i) % m.characters.size()];
        const Spot spot = findInLines(m, c->character);
        const QString h = homophone(c->character, c->readings.value(0));
        if (spot.line < 0 || h.isEmpty())
            continue;
        // The reading in the text must be the one the homophone shares.
        if (m.linePinyin[spot.line].value(spot.at) != c->readings.value(0))
            continue;
        qsizetype offset = 0;
        const QString clause = clauseAround(m.lines[spot.line], spot.at, &offset);
        const qsizetype at = spot.at - offset;
        Question q;
        q.kind = 7;
        // Items 1 and 4 are the clause around the character. Items 2 and 3 are the two choices in
        // random order. Item 8 names the choice to strike, the homophone: "2" when the right
        // character comes first.
        const bool rightFirst = (m_rng() & 1) == 0;
        q.setItem(1, clause.left(at));
        q.setItem(2, rightFirst ? c->character : h);
        q.setItem(3, rightFirst ? h : c->character);
        q.setItem(4, clause.mid(at + 1) + QStringLiteral("。"));
        q.setItem(8, rightFirst ? QStringLiteral("2") : QStringLiteral("1"));
        return q;
    }
    return std::nullopt;
}

std::optional<Question> QuestionMaker::dictation(const LessonMaterial &m, int pick)
{
    Question q;
    q.kind = 8;
    // Lesson words come first, given with their pinyin. Only when there are none is a single
    // character used.
    if (!m.words.isEmpty()) {
        const WordSource *w = m.words[pick % m.words.size()];
        q.setItem(1, w->word);
        q.setItem(2, w->pinyin);
        return q;
    }
    const CharacterSource *c = pickCharacter(m, pick, false);
    if (!c || c->readings.isEmpty())
        return std::nullopt;
    // A reading shared by several characters would not say which one is meant.
    if (m_pool.charactersByReading.value(c->readings[0]).size() > 1)
        return std::nullopt;
    q.setItem(1, c->character);
    q.setItem(2, c->readings[0]);
    return q;
}

std::optional<Question> QuestionMaker::trueOrFalse(const LessonMaterial &m, int pick)
{
    // Whole sentences of the text, as the text says them or with one fact changed.
    // Sentences of the text run together: a sentence of a rhyme runs over its lines.
    QStringList sentences;
    // Keeps distinct sentences of 6 to 30 characters.
    for (const QString &s : sentencesOf(m.text))
        if (s.size() >= 6 && s.size() <= 30 && !sentences.contains(s))
            sentences << s;
    if (sentences.size() < 2)
        return std::nullopt;
    std::rotate(sentences.begin(), sentences.begin() + pick % sentences.size(), sentences.end());
    const QList<SwapClass> none;
    const QList<SwapClass> &classes = m_pool.papers ? m_pool.papers->swaps : none;
    const QSet<QString> noWords;
    const QSet<QString> &dictionary = m_pool.papers ? m_pool.papers->dictionary : noWords;
    const QStringList marks{QStringLiteral("①"), QStringLiteral("②"), QStringLiteral("③")};
    // Which statements are changed: at least one of each.
    static const QList<QList<bool>> patterns{
        {true, false, true}, {false, true, false}, {true, true, false}, {false, false, true}};
    // pick chooses the pattern; true marks a statement to change, whose answer is "×".
    const QList<bool> &want = patterns[pick % patterns.size()];
    Question q;
    q.kind = 10;
    QStringList lines;
    QList<bool> used(sentences.size(), false);
    int wrong = 0;
    // Each statement takes the first unused sentence. A statement meant to change skips sentences
    // that swapOneFact cannot change, so fewer than three lines can result.
    for (int k = 0; k < 3; ++k)
        for (int i = 0; i < sentences.size(); ++i) {
            if (used[i])
                continue;
            QString line = sentences[i];
            if (want[k]) {
                const auto swap =
                    swapOneFact(line, m.text, classes, dictionary, m_pool.taught, pick + i);
                if (!swap)
                    continue;
                line = swap->sentence;
                ++wrong;
            }
            used[i] = true;
            lines << marks[lines.size()] + line + kBracket;
            q.setItem(int(lines.size()) + 1, want[k] ? QStringLiteral("×") : QStringLiteral("√"));
            break;
        }
    // The lines actually made must include at least one changed and one unchanged statement.
    if (wrong == 0 || wrong == lines.size())
        return std::nullopt;
    q.setItem(1, lines.join(QStringLiteral("\r\n")));
    return q;
}

std::optional<Question> QuestionMaker::writeSentence(const LessonMaterial &m, int pick)
{
    const CharacterSource *c = pickCharacter(m, pick, false);
    if (!c)
        return std::nullopt;
    Question q;
    q.kind = 11;
    q.setItem(1, QStringLiteral("用") + quoted(c->character) +
                     QStringLiteral("字说一句话，再写下来。"));
    // The volume's sample sentence for the character serves as the model answer.
    q.setItem(2, m.volume->sentences.value(c->character).sentence);
    return q;
}

std::optional<Question> QuestionMaker::openWords(const LessonMaterial &m, int kind, int pick)
{
    // Only characters with at least two words qualify. Their first two words are the model
    // answers, shown as two brackets for kind 15 and as underlines sized to each word for kind 16.
    QList<const CharacterSource *> with;
    for (const CharacterSource *c : m.characters)
        if (c->words.size() >= 2)
            with << c;
    if (with.isEmpty())
        return std::nullopt;
    const CharacterSource *c = with[pick % with.size()];
    Question q;
    q.kind = kind;
    const QString a = c->words[0], b = c->words[1];
    q.setItem(1, QStringLiteral("用") + quoted(c->character) + QStringLiteral("组两个词：") +
                     (kind == 15 ? kBracket + QStringLiteral("　") + kBracket
                                 : underline(a) + QStringLiteral("　") + underline(b)));
    q.setItem(2, a);
    q.setItem(3, b);
    return q;
}

std::optional<Question> QuestionMaker::passageTitle(const LessonMaterial &m,
                                                    const QStringList &others)
{
    // Titles that share no character with the right one but 的, 了 or 和.
    const auto apart = [&](const QString &o) {
        for (const QChar c : o)
            if (m.title.contains(c) && !QStringLiteral("的了和").contains(c))
                return false;
        return true;
    };
    QStringList options{m.title};
    // Other titles are taken in the order given, until there are four options. Each must be new,
    // share no character with the right title except 的, 了 or 和, and not appear in the text.
    for (const QString &o : others)
        if (options.size() < 4 && !options.contains(o) && apart(o) && !m.text.contains(o))
            options << o;
    if (options.size() < 4)
        return std::nullopt;
    shuffle(options);
    Question q;
    q.kind = 2;
    q.setItem(1, QStringLiteral("哪一个题目最适合这篇短文？"));
    for (int i = 0; i < 4; ++i)
        q.setItem(2 + i, options[i]);
    q.setItem(6, letters(int(options.indexOf(m.title))));
    return q;
}

std::optional<Question> QuestionMaker::make(int kind, const LessonMaterial &m, int pick)
{
    // Kinds 1, 9 and 13 share fillIn and kinds 15 and 16 share openWords. Kind 12, kind 14 and
    // unknown kinds yield nullopt.
    switch (kind) {
    case 1:
    case 9:
    case 13:
        return fillIn(m, kind, pick);
    case 2:
        return reading(m, pick);
    case 3:
        return newCharacters(m, pick);
    case 4:
        return wordWith(m, pick);
    case 5:
        return wordsInText(m, pick);
    case 6:
        return matchReadings(m, pick);
    case 7:
        return strikeOut(m, pick);
    case 8:
        return dictation(m, pick);
    case 10:
        return trueOrFalse(m, pick);
    case 11:
        return writeSentence(m, pick);
    case 15:
    case 16:
        return openWords(m, kind, pick);
    default:
        return std::nullopt;
    }
}

} // namespace pack
