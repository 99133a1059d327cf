/*
 * Builds the pack's question banks, test papers, pictures and title recordings, and writes them
 * out. testPlan runs a Builder over each volume that has non-pinyin lessons: it makes one bank
 * file with questions per lesson, then a midterm and a final paper, and afterwards queues the test
 * pictures; testPlan then points the title sound jobs at the sound folder. Questions come from
 * QuestionMaker over a per-volume pool, seeded from lesson codes or passage titles. writeTestPlan
 * turns each question into an element with attributes and writes the files and PNG pictures;
 * checkListening confirms that each listening question has its recording. Shortfalls become errors
 * or warnings depending on whether the volume has all its texts.
 */
#include "pack/TestFiles.h"

#include "content/DataFileWriter.h"
#include "pack/PackBuilder.h"
#include "pack/PackPictures.h"

#include <QBuffer>
#include <QDir>
#include <QFileInfo>
#include <numeric>
#include <set>

namespace pack {
namespace {

// Kinds every bank lesson asks, and the ones it takes turns with.
constexpr int kAlways[] = {1, 2, 8, 10};
// The lesson at index idx asks kinds 1, 2, turns[2·idx mod 7], 8, turns[(2·idx+1) mod 7] and 10 in
// that order. Lesson 0 gets turn kinds 3 and 4; lesson 3 gets 11 and 3. Because 7 is odd, any
// seven consecutive lessons use each turn kind twice.
constexpr int kTurns[] = {3, 4, 5, 6, 7, 9, 11};
// Cap on a lesson's questions while missing kinds are filled in; the first pass already stops at
// six.
constexpr int kMaxPerLesson = 8;

// Each title holds its heading, the recording's file name and the pinyin queued with it as a title
// recording.
const KindTitle kPictureWrite{QStringLiteral("看图写字"), QStringLiteral("tm_kantuxiezi.mp3"),
                              QStringLiteral("kan4 tu2 xie3 zi4")};
const KindTitle kPictureChoose{QStringLiteral("看图选字"), QStringLiteral("tm_kantuxuanzi.mp3"),
                               QStringLiteral("kan4 tu2 xuan3 zi4")};
const KindTitle kPictureStory{QStringLiteral("看图写话"), QStringLiteral("tm_kantuxiehua.mp3"),
                              QStringLiteral("kan4 tu2 xie3 hua4")};
const KindTitle kPassageFill{QStringLiteral("根据短文填空"), QStringLiteral("tm_duanwentian.mp3"),
                             QStringLiteral("gen1 ju4 duan3 wen2 tian2 kong4")};
const KindTitle kPassageTitle{QStringLiteral("给短文选题目"), QStringLiteral("tm_xuantimu.mp3"),
                              QStringLiteral("gei3 duan3 wen2 xuan3 ti2 mu4")};
const KindTitle kPassageJudge{QStringLiteral("对照短文，对的打“√”，错的打“×”"),
                              QStringLiteral("tm_duanwenpan.mp3"),
                              QStringLiteral("dui4 zhao4 duan3 wen2 , pan4 duan4 dui4 cuo4")};

// A picture of a single thing: the file stem and the character it shows.
struct Picture
{
    const char *name;
    const char16_t *character;
};
// The choice question takes offsets 0, 2, 4 and 6 from one index modulo 8, which always names four
// different pictures.
constexpr Picture kPictures[] = {{"ri", u"日"},  {"yue", u"月"},  {"shan", u"山"}, {"yu", u"鱼"},
                                 {"hua", u"花"}, {"niao", u"鸟"}, {"shu", u"树"},  {"shui", u"水"}};

// Names match the checker's scene_<name>.png pattern.
QString sceneFile(const QString &name)
{
    return QStringLiteral("scene_%1.png").arg(name);
}

// The first passage holds the lesson title; a lesson without passages gives an empty title.
QString lessonTitle(const LessonPlan &p)
{
    QString title;
    for (const Glyph &g : p.passages.value(0).glyphs)
        title += g.text;
    return title;
}

QString pictureFile(const char *name)
{
    return QStringLiteral("pic_%1.png").arg(QString::fromLatin1(name));
}

class Builder
{
public:
    Builder(const PackSources &sources, const QList<LessonPlan> &plans, const ReadingTable &unihan,
            TestPlan &out)
        : m_sources(sources), m_plans(plans), m_unihan(unihan), m_out(out)
    {
    }

    void run()
    {
        // Every toned reading there is: the pack's and Unihan's.
        QSet<QString> syllables;
        for (const VolumeSource &v : m_sources.volumes)
            for (const CharacterSource &c : v.characters)
                for (const QString &r : c.readings)
                    syllables.insert(r);
        for (const QSet<QString> &readings : m_unihan)
            syllables.unite(readings);
        // Sorting fixes an order that a QSet leaves unspecified, so every volume's pool receives
        // the same syllable list.
        m_syllables = QStringList(syllables.begin(), syllables.end());
        std::sort(m_syllables.begin(), m_syllables.end());
        for (const VolumeSource &v : m_sources.volumes) {
            QList<const LessonPlan *> lessons;
            for (const LessonPlan &p : m_plans)
                if (p.volume == v.number && !p.pinyinLesson)
                    lessons << &p;
            if (lessons.isEmpty())
                continue;
            // A volume with at least as many texts as lessons is complete, and its shortfalls
            // become errors.
            m_complete = v.texts.size() >= lessons.size();
            // Each volume starts from a fresh pool that also sees Unihan and every syllable.
            m_pool = questionPool(m_sources, v.number);
            m_pool.unihan = &m_unihan;
            m_pool.syllables = m_syllables;
            bank(v, lessons);
            // The midterm covers lessons whose unit index is below half the unit count, e.g.
            // indices 0–3 of 8 units. The pinyin unit counts as -1 and an unknown unit as 0. The
            // first lesson is always taken, so the list is never empty.
            const int half = std::max(1, int(v.units.size()) / 2);
            QList<const LessonPlan *> firstHalf;
            for (const LessonPlan *p : lessons)
                if (indexOfUnit(v, p->unit) < half || firstHalf.isEmpty())
                    firstHalf << p;
            paper(v, firstHalf, QStringLiteral("期中测试卷"), 0);
            paper(v, lessons, QStringLiteral("期末测试卷"), 1);
        }
        for (const Picture &p : kPictures)
            m_out.pictures.append({pictureFile(p.name), testPicture(QString::fromLatin1(p.name))});
        for (const SceneSource &scene : m_sources.papers.scenes) {
            const QImage picture = testPicture(scene.name);
            // A scene without a drawing is an error, but its image is still queued.
            if (picture.isNull())
                m_out.errors
                    << QStringLiteral("no picture is drawn for the scene %1").arg(scene.name);
            m_out.pictures.append({sceneFile(scene.name), picture});
        }
        m_out.pictures.append(
            {QStringLiteral("pic_book.png"), testPicture(QStringLiteral("book"))});
    }

private:
    // Returns the unit's position in the volume, -1 for the pinyin unit and 0 when the number is
    // not found.
    static int indexOfUnit(const VolumeSource &v, int unit)
    {
        for (int i = 0; i < v.units.size(); ++i)
            if (v.units[i].number == unit)
                return v.units[i].name == QStringView(kPinyinUnit) ? -1 : i;
        return 0;
    }

    // Only volumes 1–4 get a spoken title. m_spoken outlives volumes, so each sound file is queued
    // once for the whole run.
    void titled(Question &q, const KindTitle &t, int volume)
    {
        q.title = t.title;
        if (volume > 4 || t.sound.isEmpty())
            return;
        q.titleSound = t.sound;
        if (!m_spoken.contains(t.sound)) {
            m_spoken.insert(t.sound);
            m_out.titleSounds.append({t.sound, t.speech, {}});
        }
    }

    void bank(const VolumeSource &v, const QList<const LessonPlan *> &lessons)
    {
        TestFile file{QStringLiteral("xml/人教版%1.xml").arg(v.number), {}};
        QList<QList<Question>> perLesson;
        QList<LessonMaterial> materials;
        std::set<int> used;
        for (int idx = 0; idx < lessons.size(); ++idx) {
            const LessonPlan &plan = *lessons[idx];
            // Each lesson's maker is seeded from its code.
            QuestionMaker maker(m_pool, qHash(plan.code));
            materials << lessonMaterial(v, plan);
            QList<int> wanted{kAlways[0], kAlways[1]};
            wanted << kTurns[(2 * idx) % 7] << kAlways[2] << kTurns[(2 * idx + 1) % 7]
                   << kAlways[3];
            for (int k : kTurns)
                wanted << k; // stand-ins when one of the above cannot be made
            QList<Question> qs;
            QSet<int> kinds;
            // Kinds are taken in wanted order, skipping any the lesson already has, until there
            // are six questions. A kind the maker cannot build is passed over and a later fallback
            // takes its place. used records kinds across the whole volume.
            for (int i = 0; i < wanted.size() && qs.size() < 6; ++i) {
                if (kinds.contains(wanted[i]))
                    continue;
                if (auto q = maker.make(wanted[i], materials.last(), idx + i)) {
                    titled(*q, kindTitle(q->kind), v.number);
                    qs << *q;
                    kinds.insert(q->kind);
                    used.insert(q->kind);
                }
            }
            perLesson << qs;
        }
        // Every kind somewhere in the volume: a lesson with room takes the missing ones.
        for (int kind = 1; kind <= 11; ++kind) {
            // For each kind 1–11 missing from the volume, the first lesson with fewer than eight
            // questions that can build it takes it, with the seed shifted by the kind. The search
            // stops as soon as the kind is used.
            for (int idx = 0; idx < lessons.size() && !used.count(kind); ++idx) {
                if (perLesson[idx].size() >= kMaxPerLesson)
                    continue;
                QuestionMaker maker(m_pool, qHash(lessons[idx]->code) + quint32(kind));
                if (auto q = maker.make(kind, materials[idx], idx)) {
                    titled(*q, kindTitle(kind), v.number);
                    perLesson[idx] << *q;
                    used.insert(kind);
                }
            }
            if (!used.count(kind))
                shortfalls() << QStringLiteral("%1: no lesson could ask a question of kind %2")
                                    .arg(file.path)
                                    .arg(kind);
        }
        for (int idx = 0; idx < lessons.size(); ++idx) {
            // A lesson with fewer than four questions is a shortfall, but its questions are still
            // written.
            if (perLesson[idx].size() < 4)
                shortfalls() << QStringLiteral("%1: lesson %2 has only %3 questions")
                                    .arg(file.path, lessons[idx]->code)
                                    .arg(perLesson[idx].size());
            for (int n = 0; n < perLesson[idx].size(); ++n) {
                // Elements are numbered from 1 within each lesson, e.g. c2s3_q1.
                file.questions.append({bankElement(lessons[idx]->unit, lessons[idx]->lesson, n + 1),
                                       perLesson[idx][n]});
                ++m_out.figures.bankKinds[perLesson[idx][n].kind];
            }
            m_out.figures.bankLessons += perLesson[idx].isEmpty() ? 0 : 1;
        }
        checkKeys(file, lessons);
        m_out.files << file;
    }

    // Each lesson's key finds exactly its own questions.
    void checkKeys(const TestFile &file, const QList<const LessonPlan *> &lessons)
    {
        // An element that contains the key without starting with key_ would also be found by it,
        // e.g. c1s1 inside c1s12_q1 or c11s1_q2; each such clash is an error.
        for (const LessonPlan *p : lessons) {
            const QString key = QStringLiteral("c%1s%2").arg(p->unit).arg(p->lesson);
            const QString own = key + QStringLiteral("_");
            for (const auto &[element, q] : file.questions)
                if (element.contains(key) != element.startsWith(own))
                    m_out.errors << QStringLiteral("%1: lesson key %2 also finds <%3>")
                                        .arg(file.path, key, element);
        }
    }

    // Tries the lessons in turn until one gives a question of the kind. The slots of a
    // paper step through the lessons by a stride that shares no factor with their
    // count, so that consecutive questions come from different lessons and no lesson
    // comes round again before the others have had their turn.
    std::optional<Question> fromAny(const VolumeSource &v, const QList<const LessonPlan *> &lessons,
                                    int kind, int slot)
    {
        // With 6 lessons the stride is 5, so slots 0, 1, 2 … start at lessons 0, 5, 4, 3, 2, 1.
        // With 10 lessons, 5 shares a factor, so 7 is used. An empty list keeps stride 1 and
        // yields nothing.
        const int n = int(lessons.size());
        int stride = 1;
        for (int s : {5, 7, 11, 13, 3, 2})
            if (std::gcd(s, n) == 1) {
                stride = s;
                break;
            }
        // When the starting lesson cannot build the kind, the following lessons in list order are
        // tried. The seed and the maker's index both move with the slot.
        for (int i = 0; i < n; ++i) {
            const LessonPlan &p = *lessons[(slot * stride + i) % n];
            QuestionMaker maker(m_pool, qHash(p.code) + quint32(slot * 17 + kind));
            if (auto q = maker.make(kind, lessonMaterial(v, p), slot + i))
                return q;
        }
        return std::nullopt;
    }

    // The first volume that lists the character decides; a character no volume lists counts as not
    // taught.
    bool taughtBy(const QString &c, int volume) const
    {
        for (const VolumeSource &v : m_sources.volumes)
            for (const CharacterSource &s : v.characters)
                if (s.character == c)
                    return v.number <= volume;
        return false;
    }

    void paper(const VolumeSource &v, const QList<const LessonPlan *> &lessons, const QString &name,
               int which)
    {
        TestFile file{QStringLiteral("ceshi/book%1/%2.xml").arg(v.number).arg(name), {}};
        QList<Question> qs;
        const auto add = [&](std::optional<Question> q, const KindTitle &t) {
            if (!q)
                return;
            titled(*q, t, v.number);
            qs << *q;
        };
        // A section heading is a kind 14 question whose item 1 is the instruction.
        const auto section = [&](int n, const QString &intro) {
            Question q;
            q.kind = 14;
            q.setItem(1, intro);
            add(q, sectionTitles()[n]);
        };
        section(0, QStringLiteral("认真读题，细心作答。"));
        // Midterm slots start at 0 and the final's at 11, so the two papers begin their lesson
        // rotation and seeds at different points.
        int slot = which * 11;
        // Fourteen slots, with kind 8 twice. Together with the sections (14), the passage (12) and
        // the story (11), these cover the sixteen kinds checked below; a kind that no lesson can
        // build is simply left out.
        for (int kind : {1, 9, 13, 2, 3, 4, 5, 6, 7, 10, 8, 8, 15, 16})
            add(fromAny(v, lessons, kind, slot++), kindTitle(kind));
        if (v.number <= 2) // pictures of single things: first-graders' characters
            pictureQuestions(v.number, which, qs);
        section(1, QStringLiteral("读短文，回答问题。"));
        reading(v, lessons, qs, which);
        section(2, QStringLiteral("看看图，想一想，写几句通顺的话。"));
        pictureStory(v.number, which, qs);
        // Points are allotted after every question is in, because the split depends on the total
        // number of units.
        if (!allot(qs))
            m_out.errors << file.path + QStringLiteral(": points cannot add up to 100");
        std::set<int> kinds;
        for (int i = 0; i < qs.size(); ++i) {
            file.questions.append({QStringLiteral("ti%1").arg(i + 1), qs[i]});
            kinds.insert(qs[i].kind);
            ++m_out.figures.paperKinds[qs[i].kind];
        }
        // Any question left unbuilt shows up here as a missing kind.
        if (kinds.size() != 16)
            shortfalls() << file.path + QStringLiteral(": does not use all sixteen kinds");
        ++m_out.figures.papers;
        m_out.files << file;
    }

    void pictureQuestions(int volume, int which, QList<Question> &qs)
    {
        QList<const Picture *> known;
        for (const Picture &p : kPictures)
            if (taughtBy(QString::fromUtf16(p.character), volume))
                known << &p;
        if (!known.isEmpty()) {
            // which alternates the picture between the two papers when two or more are known.
            const Picture &p = *known[which % known.size()];
            Question q;
            q.kind = 1;
            q.setItem(1, QStringLiteral("图上画的是") + kBracket + QStringLiteral("。"));
            q.setItem(2, QString::fromUtf16(p.character));
            q.setItem(11, QStringLiteral("left"));
            q.setItem(12, pictureFile(p.name));
            titled(q, kPictureWrite, volume);
            qs << q;
        }
        const int n = int(std::size(kPictures));
        // The right picture is at (volume + 3·which) mod 8, and the options sit at offsets 0, 2, 4
        // and 6 from it. Rotating by (volume + which) mod 4 moves the answer away from A: for
        // volume 1's midterm, 月, 鱼, 鸟, 水 become 鱼, 鸟, 水, 月, with key D. This question is added
        // even when no picture is taught.
        const Picture &right = kPictures[(volume + which * 3) % n];
        Question q;
        q.kind = 2;
        q.setItem(1, QStringLiteral("图上画的是什么？"));
        QStringList options;
        for (int i = 0; i < 4; ++i)
            options << QString::fromUtf16(kPictures[(volume + which * 3 + i * 2) % n].character);
        std::rotate(options.begin(), options.begin() + (volume + which) % 4, options.end());
        for (int i = 0; i < 4; ++i)
            q.setItem(2 + i, options[i]);
        // The key is the letter of the right character's position after rotation.
        q.setItem(6, QString(QChar(
                         char16_t(u'A' + options.indexOf(QString::fromUtf16(right.character))))));
        q.setItem(11, QStringLiteral("bottom"));
        q.setItem(12, pictureFile(right.name));
        titled(q, kPictureChoose, volume);
        qs << q;
    }

    // 看图写话: a scene of people doing something, one for the paper's grade that
    // its other paper of the volume does not show, and the task of that grade.
    void pictureStory(int volume, int which, QList<Question> &qs)
    {
        const int grade = (volume + 1) / 2;
        QList<const SceneSource *> fit;
        for (const SceneSource &s : m_sources.papers.scenes)
            if (s.fromGrade <= grade && grade <= s.toGrade)
                fit << &s;
        const QString task = m_sources.papers.taskFor(grade);
        if (fit.isEmpty() || task.isEmpty()) {
            shortfalls() << QStringLiteral("volume %1: no scene or task for grade %2")
                                .arg(volume)
                                .arg(grade);
            return;
        }
        // A volume's two papers take consecutive indices, e.g. 6 and 7 for volume 3, so they
        // differ whenever two or more scenes fit.
        const SceneSource &scene = *fit[(volume * 2 + which) % fit.size()];
        Question story;
        story.kind = 11;
        story.setItem(1, task);
        story.setItem(2, QStringLiteral("图上画的是：") + scene.what);
        story.setItem(11, QStringLiteral("top"));
        story.setItem(12, sceneFile(scene.name));
        titled(story, kPictureStory, volume);
        qs << story;
    }

    // The paper's own passage (shown without its title), a blank to fill from it,
    // the choice of its title and statements to judge against it.
    void reading(const VolumeSource &v, const QList<const LessonPlan *> &lessons,
                 QList<Question> &qs, int which)
    {
        // Paper numbers start at 1: the midterm reads passage 1 and the final reads passage 2.
        const PassageSource *source = m_sources.papers.passage(v.number, which + 1);
        if (!source) {
            shortfalls() << QStringLiteral("volume %1: no passage for paper %2")
                                .arg(v.number)
                                .arg(which + 1);
            return;
        }
        const LessonMaterial m = passageMaterial(v, *source, lessons, m_sources.volumes);
        Question passage;
        passage.kind = 12;
        QStringList body;
        for (const QString &line : m.lines)
            body << (source->verse ? line : QStringLiteral("　　") + line);
        passage.setItem(1, body.join(QStringLiteral("\r\n")));
        passage.setItem(11, QStringLiteral("right"));
        passage.setItem(12, QStringLiteral("pic_book.png"));
        // The passage question gets no title and so no title sound.
        qs << passage;
        QuestionMaker maker(m_pool, qHash(source->title) + 99u);
        if (auto q = maker.fillIn(m, 13, which + 1)) {
            titled(*q, kPassageFill, v.number);
            qs << *q;
        } else {
            shortfalls() << QStringLiteral("volume %1 paper %2: no blank fits the passage")
                                .arg(v.number)
                                .arg(which + 1);
        }
        // Distractor titles are the other passages' titles plus this volume's lesson titles.
        QStringList others;
        for (const PassageSource &p : m_sources.papers.passages)
            if (&p != source)
                others << p.title;
        for (const LessonPlan &p : m_plans)
            if (p.volume == v.number && !p.pinyinLesson)
                others << lessonTitle(p);
        // Titles near the right one's length first.
        std::stable_sort(others.begin(), others.end(), [&](const QString &a, const QString &b) {
            // The stable sort keeps source order among titles at the same distance.
            return std::abs(a.size() - source->title.size()) <
                   std::abs(b.size() - source->title.size());
        });
        // Moves the first (3·volume + which) mod min(6, count) titles to the back, with the
        // divisor at least 1. For volume 2's final with 10 titles, 7 mod 6 = 1, so the nearest
        // title goes last.
        std::rotate(others.begin(),
                    others.begin() +
                        (v.number * 3 + which) %
                            std::max<qsizetype>(1, std::min<qsizetype>(6, others.size())),
                    others.end());
        if (auto q = maker.passageTitle(m, others)) {
            titled(*q, kPassageTitle, v.number);
            qs << *q;
        }
        if (auto q = maker.trueOrFalse(m, which + 2)) {
            titled(*q, kPassageJudge, v.number);
            qs << *q;
        } else {
            shortfalls() << QStringLiteral("volume %1 paper %2: no statement to judge")
                                .arg(v.number)
                                .arg(which + 1);
        }
    }

    // Whole points per blank, pair or question, adding up to 100.
    static bool allot(QList<Question> &qs)
    {
        // Each question weighs q.units(), and every unit is counted at 100 / units points. The
        // remainder goes one point at a time to single-unit questions, in order, pass after pass.
        // For example, 30 units gives 3 each with 10 left, so the first ten single-unit questions
        // get 4. Zero or more than 100 units fail at once, and a remainder with no single-unit
        // question to take it fails once the round cap ends the loop.
        int units = 0;
        for (const Question &q : qs)
            units += q.units();
        if (units == 0 || units > 100)
            return false;
        const int each = 100 / units;
        int rest = 100 - each * units;
        for (Question &q : qs)
            if (q.units() > 0)
                q.points = each;
        for (int round = 0; rest > 0 && round < 100; ++round)
            for (Question &q : qs)
                if (rest > 0 && q.units() == 1) {
                    ++q.points;
                    --rest;
                }
        return rest == 0;
    }

    // A shortfall is an error in a volume whose lessons all have texts.
    QStringList &shortfalls() { return m_complete ? m_out.errors : m_out.warnings; }

    const PackSources &m_sources;
    const QList<LessonPlan> &m_plans;
    const ReadingTable &m_unihan;
    bool m_complete{true};
    TestPlan &m_out;
    QuestionPool m_pool;
    QSet<QString> m_spoken;
    QStringList m_syllables;
};

CharacterRecord record(const QString &element, const Question &q)
{
    // ty holds the kind, bt the title, topicsnd the title sound and itemN each non-empty item.
    CharacterRecord r{element, {{QStringLiteral("ty"), QString::number(q.kind)}}};
    if (!q.title.isEmpty())
        r.attributes.append({QStringLiteral("bt"), q.title});
    if (!q.titleSound.isEmpty())
        r.attributes.append({QStringLiteral("topicsnd"), q.titleSound});
    for (int i = 1; i <= q.items.size(); ++i)
        if (!q.item(i).isEmpty())
            r.attributes.append({QStringLiteral("item%1").arg(i), q.item(i)});
    // Points set to a negative value are left out; otherwise they go out as item13.
    if (q.points >= 0)
        r.attributes.append({QStringLiteral("item13"), QString::number(q.points)});
    return r;
}

} // namespace

QString bankElement(int unit, int lesson, int n)
{
    return QStringLiteral("c%1s%2_q%3").arg(unit).arg(lesson).arg(n);
}

TestPlan testPlan(const PackSources &sources, const QList<LessonPlan> &plans,
                  const QString &soundDir, const ReadingTable &unihan)
{
    TestPlan out;
    Builder(sources, plans, unihan, out).run();
    // Jobs are queued with the bare file name; here each is placed in the sound folder.
    for (SoundJob &j : out.titleSounds)
        j.output = QDir(soundDir).filePath(j.output);
    return out;
}

QStringList writeTestPlan(const TestPlan &plan, const QString &dataFolder)
{
    QStringList errors;
    const QDir out(dataFolder);
    // Every file and picture is attempted; failures are collected instead of stopping the run.
    for (const TestFile &f : plan.files) {
        QList<CharacterRecord> records;
        for (const auto &[element, q] : f.questions)
            records << record(element, q);
        QString error;
        if (!writeTestFile(out.filePath(f.path), records, &error))
            errors << error;
    }
    for (const auto &[name, image] : plan.pictures) {
        // Each picture is encoded as PNG in memory, and the bytes go through writeIfChanged under
        // TestPicture/.
        QByteArray bytes;
        QBuffer buf(&bytes);
        buf.open(QIODevice::WriteOnly);
        image.save(&buf, "PNG");
        const QString path = out.filePath(QStringLiteral("TestPicture/") + name);
        if (!writeIfChanged(path, bytes))
            errors << QStringLiteral("cannot write %1").arg(path);
    }
    return errors;
}

QStringList checkListening(const TestPlan &plan, const QString &soundDir)
{
    QStringList errors;
    for (const TestFile &f : plan.files)
        for (const auto &[element, q] : f.questions) {
            if (q.kind != 8)
                continue;
            // The recording is named by item 2, or by item 1 when item 2 is blank, trimmed and
            // with .mp3 added, inside the sound folder.
            const QString name = (q.item(2).trimmed().isEmpty() ? q.item(1) : q.item(2)).trimmed();
            if (!QFileInfo::exists(QDir(soundDir).filePath(name + QStringLiteral(".mp3"))))
                errors << QStringLiteral("%1 <%2>: no recording %3.mp3").arg(f.path, element, name);
        }
    return errors;
}

} // namespace pack
