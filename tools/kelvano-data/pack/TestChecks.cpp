/*
 * Walks every question of a built test plan and adds one line per broken rule to the caller's
 * list. checkTestQuestions feeds the files in plan order to a single Checker. For each file,
 * file() works out the volume, rebuilds the question pool, picks the texts each question is judged
 * against and sends the question to the rule methods by its kind. Each rule reports through
 * problem(), which prefixes the path and element set for the current question. The checker
 * remembers the last scene and passage seen per volume across files, so a volume's second paper is
 * compared with its first.
 */
#include "pack/TestChecks.h"

#include <QRegularExpression>

namespace pack {
namespace {

// Heading under which a kind 2 question is taken to ask for a character's reading; reading() only
// recognises stems that contain 字在.
const QString kReadingTitle = QStringLiteral("选择正确的读音");

// Returns the first run of digits in the path, e.g. 7 for "xml/人教版7.xml" or 3 for
// "ceshi/book3/期中测试卷.xml"; a path without digits gives 0, which file() skips.
int volumeOf(const QString &path)
{
    static const QRegularExpression number(QStringLiteral("(\\d+)"));
    return number.match(path).captured(1).toInt();
}

// Undoes the layout of a passage question's body, whose lines are joined by CRLF and indented with
// ideographic spaces, so the passage can be matched as flat text.
QString plain(const QString &passage)
{
    QString s = passage;
    s.remove(QStringLiteral("\r\n")).remove(QChar(u'　'));
    return s;
}

// Joins the glyphs of every passage but the first, which lessonTitle in the builder reads as the
// lesson's title, so only the lesson body is searched.
QString lessonText(const LessonPlan &p)
{
    QString text;
    for (qsizetype i = 1; i < p.passages.size(); ++i)
        for (const Glyph &g : p.passages[i].glyphs)
            text += g.text;
    return text;
}

class Checker
{
public:
    Checker(const PackSources &sources, const QList<LessonPlan> &plans, const ReadingTable &unihan,
            QStringList &out)
        : m_sources(sources), m_plans(plans), m_unihan(unihan), m_out(out)
    {
    }

    // A bank (any path not under ceshi/) judges each question against the text of its own lesson.
    // A paper judges against all lesson texts of the volume until a kind 12 passage appears, and
    // against that passage from then on. passage and passageTitle live only for this file, so one
    // paper's passage never carries into the next.
    void file(const TestFile &f)
    {
        const int volume = volumeOf(f.path);
        // Volumes outside 1–12 are skipped, so a path whose digits are not a volume number
        // produces no reports.
        if (volume < 1 || volume > 12)
            return;
        // The pool of the file's volume supplies the known characters and readings that the
        // reading and blank rules compare with.
        m_pool = questionPool(m_sources, volume);
        const bool paper = f.path.startsWith(QStringLiteral("ceshi/"));
        QStringList volumeTexts;
        QString passage, passageTitle;
        for (const LessonPlan &p : m_plans)
            if (p.volume == volume && !p.pinyinLesson)
                volumeTexts << lessonText(p);
        for (const auto &[element, q] : f.questions) {
            m_where = f.path + QStringLiteral(" <") + element + QStringLiteral(">: ");
            QStringList texts = volumeTexts;
            if (!paper)
                texts = {bankText(volume, element)};
            // Kind 12 is the passage itself: it is checked for reuse and quoting, remembered for
            // the questions after it, and asks nothing of its own.
            if (q.kind == 12) {
                passage = plain(q.item(1));
                passageTitle = q.title;
                passageRules(volume, passage);
                continue;
            }
            if (paper && !passage.isEmpty())
                texts = {passage}; // the questions after a passage ask about it
            titleQuestion(q, passageTitle);
            grade(q, volume);
            reading(q);
            if (q.kind == 10)
                statements(q, texts);
            // Fill-in kinds are checked for ambiguous blanks only when item 12, the picture, is
            // empty; kind 11 is checked as a picture story only when it has one.
            if ((q.kind == 1 || q.kind == 9 || q.kind == 13) && q.item(12).isEmpty())
                blanks(q);
            if (q.kind == 11 && !q.item(12).isEmpty())
                story(q, volume, f.path);
        }
    }

private:
    void problem(const QString &rule, const QString &what)
    {
        m_out << m_where + rule + QStringLiteral(": ") + what;
    }

    // Element names start with "c<unit>s<lesson>_"; the trailing underscore keeps lesson 1 from
    // claiming c1s12_q3. When no lesson matches, the text is empty.
    QString bankText(int volume, const QString &element) const
    {
        for (const LessonPlan &p : m_plans)
            if (p.volume == volume &&
                element.startsWith(QStringLiteral("c%1s%2_").arg(p.unit).arg(p.lesson)))
                return lessonText(p);
        return {};
    }

    void titleQuestion(const Question &q, const QString &passageTitle)
    {
        if (q.kind != 2)
            return;
        const bool asksTitle = q.item(1).contains(QStringLiteral("题目"));
        // A stem under the reading heading that lacks 字在 is reported, since reading() would not
        // match it.
        if (q.title == kReadingTitle && !q.item(1).contains(QStringLiteral("字在")))
            problem(QStringLiteral("title question"),
                    QStringLiteral("\"%1\" stands under %2").arg(q.item(1), kReadingTitle));
        // When the stem asks for a 题目, none of the options in items 2–5 may equal the title of the
        // passage above it.
        if (asksTitle && !passageTitle.isEmpty())
            for (int i = 2; i <= 5; ++i)
                if (q.item(i) == passageTitle)
                    problem(QStringLiteral("title question"),
                            QStringLiteral("the answer %1 is the passage's title above it")
                                .arg(passageTitle));
    }

    void grade(const Question &q, int volume)
    {
        // Volumes pair into grades: 1 and 2 give grade 1, 3 and 4 give grade 2, and so on up to 11
        // and 12, which give grade 6. Picture items are reported from grade 2 on; kind 4 哪个词语里有
        // questions from grade 3 on.
        const int g = (volume + 1) / 2;
        if (g >= 2 && (q.title == u"看图写字" || q.title == u"看图选字"))
            problem(QStringLiteral("grade"), QStringLiteral("%1 in grade %2").arg(q.title).arg(g));
        if (g >= 3 && q.kind == 4 && q.item(1).startsWith(QStringLiteral("哪个词语里有")))
            problem(QStringLiteral("grade"),
                    QStringLiteral("\"%1\" in grade %2").arg(q.item(1)).arg(g));
    }

    void reading(const Question &q)
    {
        // Captures the single character between curly quotes at the start of the stem.
        static const QRegularExpression asked(QStringLiteral("^“(.)”字在"));
        const QRegularExpressionMatch m = asked.match(q.item(1));
        // Only kind 2 questions with such a stem and a one-letter key are checked.
        if (q.kind != 2 || !m.hasMatch() || q.item(6).size() != 1)
            return;
        const QString c = m.captured(1);
        // The key letter picks the right option among items 2–5: with key C, right is 2 and the
        // answer is item 4.
        const int right = q.item(6).at(0).unicode() - u'A';
        const QString answer = q.item(2 + right);
        // The character's known readings are Unihan's plus those the volume's pool lists for it.
        QSet<QString> readings = m_unihan.value(c);
        for (const CharacterSource *s : m_pool.characters)
            if (s->character == c)
                for (const QString &r : s->readings)
                    readings.insert(r);
        // A wrong option must not be a reading of the character. If it is not, readingNearness to
        // the answer must be non-zero, and a zero is reported as a reading that is not near. Empty
        // options are skipped.
        for (int i = 0; i < 4; ++i) {
            const QString o = q.item(2 + i);
            if (i == right || o.isEmpty())
                continue;
            if (readings.contains(o))
                problem(QStringLiteral("reading"),
                        QStringLiteral("%1 is a reading of %2").arg(o, c));
            else if (readingNearness(answer, o) == 0)
                problem(QStringLiteral("reading"),
                        QStringLiteral("%1 is not a toned reading near %2 (%3)").arg(o, answer, c));
        }
    }

    // Each stem line is one statement, with its first character dropped and kBracket at its end.
    // Its answer sits in item 2+i, where × marks a statement meant to be false.
    void statements(const Question &q, const QStringList &texts)
    {
        const QStringList lines = q.item(1).split(QStringLiteral("\r\n"));
        QStringList sentences;
        for (const QString &text : texts)
            sentences << sentencesOf(text);
        const QString all = texts.join(QString());
        for (int i = 0; i < lines.size(); ++i) {
            QString s = lines[i].mid(1);
            if (!s.endsWith(kBracket)) {
                problem(QStringLiteral("statement"),
                        QStringLiteral("no blank after %1").arg(lines[i]));
                continue;
            }
            s.chop(kBracket.size());
            const bool wrong = q.item(2 + i) == u"×";
            // A statement marked right must equal one of the sentences split from the texts.
            if (!wrong && !sentences.contains(s))
                problem(QStringLiteral("statement"),
                        QStringLiteral("\"%1\" is not a whole sentence of the text").arg(s));
            // The || stops calling isOneFactChanged once any text has matched.
            bool changed = false;
            for (const QString &text : texts)
                changed = changed || isOneFactChanged(s, text, m_sources.papers.swaps);
            // A false statement must not appear word for word in the joined texts. It must also be
            // some text's sentence with one fact changed, judged with the papers' swaps.
            if (wrong && (all.contains(s) || !changed))
                problem(QStringLiteral("statement"),
                        QStringLiteral("\"%1\" is no sentence of the text with one fact changed")
                            .arg(s));
        }
    }

    // The blanks sit in the stem's last line. For kind 9, the first line after its full-width
    // colon lists one pinyin per blank, separated by two spaces.
    void blanks(const Question &q)
    {
        QStringList stemLines = q.item(1).split(QStringLiteral("\r\n"));
        QString line = stemLines.last();
        QStringList pinyin;
        if (q.kind == 9)
            pinyin = stemLines.first().section(QChar(u'：'), 1).split(QStringLiteral("  "));
        static const QRegularExpression blank(QStringLiteral("（　　）|＿＿+"));
        QList<qsizetype> places;
        for (int k = 2; k <= 5 && !q.item(k).isEmpty(); ++k) {
            const QRegularExpressionMatch m = blank.match(line);
            if (!m.hasMatch())
                break;
            line.replace(m.capturedStart(), m.capturedLength(), q.item(k));
            places << m.capturedStart();
        }
        const QSet<QString> none;
        const QSet<QString> &dictionary = m_sources.papers.dictionary;
        // Each recorded blank is tested on the fully filled line. For kind 9 the candidates are
        // limited to the first character of each pool entry with that blank's pinyin; other kinds
        // pass no set.
        for (int k = 0; k < places.size(); ++k) {
            QSet<QChar> same;
            if (q.kind == 9)
                for (const QString &h : m_pool.charactersByReading.value(pinyin.value(k).trimmed()))
                    same.insert(h[0]);
            if (blankIsAmbiguous(line, places[k], m_pool.known, dictionary,
                                 q.kind == 9 ? &same : nullptr))
                problem(QStringLiteral("blank"),
                        QStringLiteral("another character fills the blank of %1 in \"%2\"")
                            .arg(q.item(2 + k), line));
        }
    }

    void story(const Question &q, int volume, const QString &path)
    {
        const int g = (volume + 1) / 2;
        static const QRegularExpression file(QStringLiteral("^scene_(.+)\\.png$"));
        // The scene name is the part between scene_ and .png; item 12 in any other form gives an
        // empty name.
        const QString name = file.match(q.item(12)).captured(1);
        const SceneSource *scene = nullptr;
        // If several scenes share the name, the last one wins. A missing scene, or one whose grade
        // range excludes the paper's grade, is reported.
        for (const SceneSource &s : m_sources.papers.scenes)
            if (s.name == name)
                scene = &s;
        if (!scene || scene->fromGrade > g || scene->toGrade < g)
            problem(QStringLiteral("picture story"),
                    QStringLiteral("%1 is no scene of grade %2").arg(q.item(12)).arg(g));
        // The story's stem must equal the papers' task for the grade.
        if (q.item(1) != m_sources.papers.taskFor(g))
            problem(QStringLiteral("picture story"),
                    QStringLiteral("\"%1\" is not the task of grade %2").arg(q.item(1)).arg(g));
        // m_scenes keeps the last picture seen per volume across files, so a volume's second story
        // is compared with its first; the entry is then overwritten.
        QString &other = m_scenes[volume];
        if (!other.isEmpty() && other == q.item(12))
            problem(QStringLiteral("picture story"),
                    QStringLiteral("both papers of volume %1 show %2").arg(volume).arg(other));
        other = q.item(12);
        Q_UNUSED(path);
    }

    void passageRules(int volume, const QString &passage)
    {
        // Works like the scene memory: the volume's previous passage is compared with this one and
        // then replaced.
        QString &other = m_passages[volume];
        if (!other.isEmpty() && other == passage)
            problem(QStringLiteral("passage"),
                    QStringLiteral("both papers of volume %1 read the same passage").arg(volume));
        other = passage;
        // A non-pinyin lesson line of eight or more characters (titles excluded) found inside the
        // passage is reported. Only the first such quote is reported before returning.
        for (const LessonPlan &p : m_plans) {
            if (p.pinyinLesson)
                continue;
            for (qsizetype i = 1; i < p.passages.size(); ++i) {
                QString line;
                for (const Glyph &g : p.passages[i].glyphs)
                    line += g.text;
                if (line.size() >= 8 && passage.contains(line)) {
                    problem(QStringLiteral("passage"),
                            QStringLiteral("it quotes the lesson %1: %2").arg(p.code, line));
                    return;
                }
            }
        }
    }

    const PackSources &m_sources;
    const QList<LessonPlan> &m_plans;
    const ReadingTable &m_unihan;
    QStringList &m_out;
    QuestionPool m_pool;
    QString m_where;
    // Per-volume memories that outlive a single file() call; m_pool and m_where, by contrast, are
    // reset for each file and each question.
    QHash<int, QString> m_scenes, m_passages;
};

} // namespace

// All files go through one Checker in plan order, so the per-volume scene and passage memories see
// both papers of a volume.
QStringList checkTestQuestions(const TestPlan &plan, const PackSources &sources,
                               const QList<LessonPlan> &plans, const ReadingTable &unihan)
{
    QStringList out;
    Checker checker(sources, plans, unihan, out);
    for (const TestFile &f : plan.files)
        checker.file(f);
    return out;
}

} // namespace pack
