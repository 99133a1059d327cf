/*
 * Rules for questions built from lesson text. wordAt splits a line greedily into dictionary and
 * known words, and blankIsAmbiguous decides whether a blanked character could be filled by
 * another. readingNearness scores confusable readings, and sentencesOf splits text into sentences.
 * swapOneFact and isOneFactChanged make and recognise a sentence with one number or class word
 * replaced. WordFrames indexes words by patterns with one character turned into '?', so checking
 * which characters can fill a slot is one hash lookup.
 */
#include "pack/QuestionRules.h"

#include "pack/Pinyin.h"

#include <algorithm>

namespace pack {
namespace {

// A blank on any of these characters counts as ambiguous.
const QString kNumbers = QStringLiteral("一二三四五六七八九十两百千万零几");
// Only these nine may replace one another in a number swap.
const QString kSwapNumbers = QStringLiteral("两三四五六七八九十");
// Measure words: a blank on one is ambiguous after a number or counter, and a number swap needs
// one right after the number.
const QString kMeasures =
    QStringLiteral("个只条本张朵棵片块根支枝头匹位口件颗粒座间层辆双对把次遍天年"
                   "月岁点米斤盆杯碗袋群排行级名阵股声场封首幅顶扇");
const QString kCounters = QStringLiteral("这那每几哪半两");
const QString kEnders = QStringLiteral("。！？");

// Covers U+3400 to U+9FFF only; characters stored as surrogate pairs are not counted as Han.
bool isHan(QChar c)
{
    return c.unicode() >= 0x3400 && c.unicode() <= 0x9FFF;
}

bool isWordOf(const QString &w, const QSet<QString> &dictionary, const WordFrames &known)
{
    return dictionary.contains(w) || known.isWord(w);
}

// Initial and final of a tone-numbered syllable without its tone.
std::pair<QString, QString> split(const QString &base)
{
    // Two-letter initials come first so "zh" wins over "z". An initial counts only when something
    // follows it: "zhang" gives ("zh", "ang"), "an" gives ("", "an").
    static const QStringList initials{"zh", "ch", "sh", "b", "p", "m", "f", "d", "t", "n", "l", "g",
                                      "k",  "h",  "j",  "q", "x", "r", "z", "c", "s", "y", "w"};
    for (const QString &i : initials)
        if (base.startsWith(i) && base.size() > i.size())
            return {i, base.mid(i.size())};
    return {QString(), base};
}

bool nearPair(const QString &a, const QString &b, const QList<std::pair<QString, QString>> &pairs)
{
    for (const auto &[x, y] : pairs)
        if ((a == x && b == y) || (a == y && b == x))
            return true;
    return false;
}

// Does a dictionary word run across the edge between positions e - 1 and e?
bool wordAcross(const QString &s, qsizetype e, const QSet<QString> &dictionary)
{
    // Tries every window of two to four characters that contains both s[e - 1] and s[e]; for e = 2
    // and length 2 that is only s.mid(1, 2).
    if (e <= 0 || e >= s.size())
        return false;
    for (qsizetype len = 2; len <= 4; ++len)
        for (qsizetype from = e - len + 1; from <= e - 1; ++from)
            if (from >= 0 && from + len <= s.size() && dictionary.contains(s.mid(from, len)))
                return true;
    return false;
}

} // namespace

void WordFrames::add(const QString &word)
{
    // Words shorter than two characters and repeats are ignored. For each position, the word with
    // that character replaced by '?' maps to the characters seen there: "红花" adds "?花" → "红" and
    // "红?" → "花", and "黄花" then makes "?花" → "红黄".
    if (word.size() < 2 || m_words.contains(word))
        return;
    m_words.insert(word);
    for (qsizetype k = 0; k < word.size(); ++k) {
        QString pattern = word;
        pattern[k] = QLatin1Char('?');
        QString &chars = m_frames[pattern];
        if (!chars.contains(word[k]))
            chars += word[k];
    }
}

bool WordFrames::otherFits(const QString &pattern, QChar c, const QSet<QChar> *sameSound) const
{
    // True when some character other than c fills the pattern, and, when sameSound is given, that
    // character is in it. An unknown pattern yields an empty string and false.
    for (const QChar x : m_frames.value(pattern))
        if (x != c && (!sameSound || sameSound->contains(x)))
            return true;
    return false;
}

std::pair<qsizetype, qsizetype> wordAt(const QString &line, qsizetype at,
                                       const QSet<QString> &dictionary, const WordFrames &known)
{
    // Splits from the left, taking the longest dictionary or known word of four down to two
    // characters, else a single character, and returns the segment that contains at. With "我们" and
    // "公园" known, "我们去公园" splits into (0,2), (2,1), (3,2), so at = 4 gives (3,2). An at past the
    // end gives (at, 1).
    qsizetype i = 0;
    while (i < line.size()) {
        qsizetype len = 1;
        for (qsizetype l = 4; l >= 2; --l)
            if (i + l <= line.size() && isWordOf(line.mid(i, l), dictionary, known)) {
                len = l;
                break;
            }
        if (at < i + len)
            return {i, len};
        i += len;
    }
    return {at, 1};
}

bool blankIsAmbiguous(const QString &line, qsizetype at, const WordFrames &known,
                      const QSet<QString> &dictionary, const QSet<QChar> *sameSound)
{
    const QChar c = line.at(at);
    if (kNumbers.contains(c))
        return true;
    // For example, a blank on 个 in "三个" or "这个".
    if (kMeasures.contains(c) && at > 0 &&
        (kNumbers.contains(line.at(at - 1)) || kCounters.contains(line.at(at - 1))))
        return true;
    const auto [from, len] = wordAt(line, at, dictionary, known);
    // The span must be Han except at the blank, whose own character is allowed. The blank's
    // position is then replaced with '?' and looked up in the known frames.
    const auto fits = [&](qsizetype start, qsizetype n) {
        if (start < 0 || start + n > line.size())
            return false;
        QString pattern = line.mid(start, n);
        for (const QChar ch : pattern)
            if (!isHan(ch) && ch != c)
                return false;
        pattern[at - start] = QLatin1Char('?');
        return known.otherFits(pattern, c, sameSound);
    };
    // A word of one character (我, 大, 红 ...) leaves the frame open to others.
    return len < 2 || fits(from, len);
}

int readingNearness(const QString &right, const QString &other)
{
    // Returns 0 when either reading is neutral-tone or not a syllable, or when both are equal.
    // Otherwise it returns 3 when only the tone differs (mā and mǎ) and 2 for a listed initial or
    // final pair with the other part equal, else 0. For "zhāng" and "zāng": zh/z with ang on both
    // gives 2.
    const QString a = toneNumbered(right), b = toneNumbered(other);
    const auto toned = [](const QString &n) {
        return n.size() >= 2 && n.back() >= QLatin1Char('1') && n.back() <= QLatin1Char('4');
    };
    if (!toned(a) || !toned(b) || a == b)
        return 0;
    const QString baseA = a.chopped(1), baseB = b.chopped(1);
    if (baseA == baseB)
        return 3;
    const auto [ia, fa] = split(baseA);
    const auto [ib, fb] = split(baseB);
    static const QList<std::pair<QString, QString>> initials{{"z", "zh"}, {"c", "ch"}, {"s", "sh"},
                                                             {"n", "l"},  {"l", "r"},  {"f", "h"}};
    static const QList<std::pair<QString, QString>> finals{
        {"an", "ang"}, {"en", "eng"}, {"in", "ing"}, {"ian", "iang"}, {"uan", "uang"}};
    if ((fa == fb && nearPair(ia, ib, initials)) || (ia == ib && nearPair(fa, fb, finals)))
        return 2;
    return 0;
}

QStringList sentencesOf(const QString &line)
{
    QStringList out;
    qsizetype from = 0;
    // Cuts after each ender, taking in following closing quotes and further enders. Text after the
    // last ender is never returned.
    for (qsizetype i = 0; i < line.size(); ++i) {
        if (!kEnders.contains(line[i]))
            continue;
        qsizetype end = i + 1;
        while (end < line.size() && (line[end] == u'”' || kEnders.contains(line[end])))
            ++end;
        QString s = line.mid(from, end - from).trimmed();
        while (!s.isEmpty() && (s[0] == u'　' || s[0] == u' '))
            s.remove(0, 1);
        from = end;
        // Setting i to end - 1 lets the loop's ++i resume at end.
        i = end - 1;
        // Kept only when “” and 《》 balance and the sentence starts with a Han character: in
        // "他说：“好！”我笑了。", the first piece runs through ” and is kept.
        if (s.count(u'“') == s.count(u'”') && s.count(u'《') == s.count(u'》') && !s.isEmpty() &&
            isHan(s[0]))
            out << s;
    }
    return out;
}

std::optional<FactSwap> swapOneFact(const QString &sentence, const QString &text,
                                    const QList<SwapClass> &classes,
                                    const QSet<QString> &dictionary, const QSet<QString> &taught,
                                    int pick)
{
    // Replacements that appear somewhere in the text are preferred over the others.
    QList<FactSwap> near, far; // replacements the text names, and the others
    const auto offer = [&](qsizetype at, const QString &from, const QString &to,
                           const QString &kind) {
        // A changed sentence found verbatim in the text is rejected. When taught is non-empty, a
        // replacement with any untaught character is rejected too.
        const QString changed = sentence.left(at) + to + sentence.mid(at + from.size());
        if (text.contains(changed))
            return;
        for (const QChar ch : to)
            if (!taught.isEmpty() && !taught.contains(QString(ch)))
                return;
        (text.contains(to) ? near : far) << FactSwap{changed, from, to, kind};
    };
    for (qsizetype i = 0; i + 1 < sentence.size(); ++i) {
        const QChar c = sentence[i];
        // The number must be followed by a measure word and not preceded by another number, so the
        // 三 in "十三个" is skipped.
        if (!kSwapNumbers.contains(c) || !kMeasures.contains(sentence[i + 1]) ||
            (i > 0 && kNumbers.contains(sentence[i - 1])))
            continue;
        bool idiom = false; // a number inside a word of its own (三心二意)
        for (qsizetype len = 2; len <= 4 && !idiom; ++len)
            for (qsizetype from = i - len + 1; from <= i && !idiom; ++from)
                idiom = from >= 0 && from + len <= sentence.size() && !(from == i && len == 2) &&
                        dictionary.contains(sentence.mid(from, len));
        if (idiom)
            continue;
        for (const QChar n : kSwapNumbers)
            if (n != c && !(n == u'两' && c == u'十') && !(c == u'两' && n == u'十'))
                offer(i, QString(c), QString(n), QStringLiteral("number"));
    }
    for (const SwapClass &cls : classes)
        for (const QString &w : cls.words)
            for (qsizetype at = sentence.indexOf(w); at >= 0; at = sentence.indexOf(w, at + 1)) {
                // An occurrence is skipped when a dictionary word crosses either of its edges,
                // that is, when it sits inside a longer word.
                if (wordAcross(sentence, at, dictionary) ||
                    wordAcross(sentence, at + w.size(), dictionary))
                    continue;
                for (const QString &to : cls.words)
                    if (to != w && !sentence.contains(to))
                        offer(at, w, to, cls.name);
            }
    const QList<FactSwap> &from = near.isEmpty() ? far : near;
    if (from.isEmpty())
        return std::nullopt;
    // pick chooses deterministically among the candidates: with three candidates, pick 7 gives
    // index 1.
    return from[pick % from.size()];
}

bool isOneFactChanged(const QString &changed, const QString &text, const QList<SwapClass> &classes)
{
    // True when changed equals a sentence of the text with one swap number or one class word
    // replaced. Unlike swapOneFact, no measure, idiom, word-edge or taught checks apply, and 两/十
    // swaps count.
    for (const QString &s : sentencesOf(text)) {
        if (s.size() < 2 || changed.size() < 2)
            continue;
        for (qsizetype i = 0; i < s.size(); ++i) {
            if (kSwapNumbers.contains(s[i]))
                for (const QChar n : kSwapNumbers)
                    if (n != s[i] && s.left(i) + n + s.mid(i + 1) == changed)
                        return true;
        }
        for (const SwapClass &cls : classes)
            for (const QString &w : cls.words)
                for (qsizetype at = s.indexOf(w); at >= 0; at = s.indexOf(w, at + 1))
                    for (const QString &to : cls.words)
                        if (to != w && s.left(at) + to + s.mid(at + w.size()) == changed)
                            return true;
    }
    return false;
}

} // namespace pack
