/*
 * Decides which sounds the pack records and what each one speaks, as SoundJob lists for
 * makeSounds. A Plan collects named jobs under one directory, keeping the first job for each name
 * and dropping any job with an empty name or empty speech. recordingJobs fills a Plan from the
 * lesson sources, and interfaceSoundJobs fills one from two fixed tables. It then adds two
 * synthesised WAV sounds, which bypass the Plan. toolbarHints exposes the hover table's names in
 * table order.
 */
#include "pack/SoundPlan.h"

#include "pack/Pinyin.h"
#include "pack/ToneSynth.h"

#include <QDir>
#include <QSet>

namespace pack {
namespace {

struct Spoken
{
    const char *name;
    const char *pinyin; // tone-numbered
};

// Toolbar hints and what their hover sound says (the button's caption).
constexpr Spoken kHover[] = {{"tbxkw", "tong2 bu4 xue2 ke4 wen2"},
                             {"zcxx", "zi4 ci2 xue2 xi2"},
                             {"mkcy", "mei3 ke4 ce4 yan4"},
                             {"zcsj", "zi4 ci2 su4 ji4"},
                             {"zclx", "zi4 ci2 lian4 xi2"},
                             {"wnnx", "wo3 nian4 ni3 xie3"},
                             {"zxxx", "zhuan1 xiang4 xue2 xi2"},
                             {"zhcs", "zong1 he2 ce4 shi4"},
                             {"szb", "sheng1 zi4 biao3"},
                             {"set", "she4 zhi4"},
                             {"home", "wang3 zhan4"}};

constexpr Spoken kVoices[] = {
    {"begin", "huan1 ying2 , wo3 men5 yi4 qi3 lai2 xue2 yu3 wen2 ba5"},
    {"think", "zai4 xiang3 yi4 xiang3"},
    {"replay", "zai4 ting1 yi2 bian4"},
    {"tingxie", "xian4 zai4 kai1 shi3 ting1 xie3 , qing3 ren4 zhen1 ting1 , ba3 ci2 yu3 xie3 "
                "zai4 ben3 zi5 shang4"},
    // Marking verdicts, from full marks down to nothing right.
    {"test1", "man3 fen1 , ni3 zhen1 bang4"},
    {"test2", "you1 xiu4 , ji4 xu4 bao3 chi2"},
    {"test3", "hen3 hao3 , zai4 xi4 xin1 yi4 dian3"},
    {"test4", "bu2 cuo4 , hai2 neng2 geng4 hao3"},
    {"test5", "ji2 ge2 le5 , ji4 xu4 nu3 li4"},
    {"test6", "hai2 mei2 ji2 ge2 , zai4 fu4 xi2 yi2 xia4"},
    {"test7", "bie2 hui1 xin1 , duo1 lian4 xi2"},
    {"test8", "yao4 ren4 zhen1 xue2 xi2 o5"},
    {"test9", "yao4 jia1 you2"},
    {"zhenbang", "zhen1 bang4"}};

class Plan
{
public:
    explicit Plan(QString dir) : m_dir(std::move(dir)) {}
    void speak(const QString &name, const QString &speech)
    {
        // The first call for a name wins, and a later call with the same name is ignored even if
        // its speech differs.
        if (!name.isEmpty() && !speech.isEmpty() && !m_names.contains(name)) {
            m_names.insert(name);
            // The output is "<dir>/<name>.mp3", and the WAV part is left empty so runOne speaks
            // the text.
            m_jobs.append({QDir(m_dir).filePath(name + QStringLiteral(".mp3")), speech, {}});
        }
    }
    QList<SoundJob> jobs() const { return m_jobs; }

private:
    QString m_dir;
    QSet<QString> m_names;
    QList<SoundJob> m_jobs;
};

} // namespace

// Since the first name queued wins, the loop order decides which speech a shared name gets:
// question words first, then readings, lesson words, compounds and sentences. A reading shared by
// two characters is queued once.
QList<SoundJob> recordingJobs(const PackSources &sources, const QString &soundDir)
{
    Plan plan(soundDir);
    // The word-pair quiz plays sound/<question word>.mp3.
    for (const QString &w : sources.questionWords)
        plan.speak(w, toneNumberedText(sources.questionReadings.value(w)));
    for (const VolumeSource &v : sources.volumes) {
        for (const CharacterSource &c : v.characters)
            for (const QString &r : c.readings)
                plan.speak(r, toneNumbered(r));
        for (const WordSource &w : v.words)
            plan.speak(w.pinyin, toneNumberedText(sources.lexicon.value(w.word)));
        // Volumes above 4 stop here and get no compound-word or sentence recordings.
        if (v.number > 4)
            continue;
        for (const CharacterSource &c : v.characters) {
            for (const QString &w : c.words) {
                const QString syllables = sources.lexicon.value(w);
                // The lexicon gives space-separated syllables. The file name joins them, while the
                // speech keeps them separate in tone-numbered form.
                plan.speak(QString(syllables).remove(QLatin1Char(' ')),
                           toneNumberedText(syllables));
            }
            // A character with no entry gets a default SentenceSource. speak drops the job if the
            // derived name or speech is empty.
            const SentenceSource s = v.sentences.value(c.character);
            plan.speak(sentenceSoundName(s.pinyin), toneNumberedText(s.pinyin));
        }
    }
    return plan.jobs();
}

QStringList toolbarHints()
{
    QStringList out;
    for (const Spoken &s : kHover)
        out << QString::fromLatin1(s.name);
    return out;
}

QList<SoundJob> interfaceSoundJobs(const QString &sndsoftDir)
{
    Plan plan(sndsoftDir);
    for (const Spoken &s : kHover)
        plan.speak(QString::fromLatin1(s.name), QString::fromLatin1(s.pinyin));
    for (const Spoken &s : kVoices)
        plan.speak(QString::fromLatin1(s.name), QString::fromLatin1(s.pinyin));
    QList<SoundJob> jobs = plan.jobs();
    const QDir dir(sndsoftDir);
    // The click and the tune carry WAV data with empty speech, so runOne encodes them directly
    // with lame.
    jobs.append({dir.filePath(QStringLiteral("click1.mp3")), {}, clickWav()});
    jobs.append({dir.filePath(QStringLiteral("bg.mp3")), {}, tuneWav()});
    return jobs;
}

} // namespace pack
