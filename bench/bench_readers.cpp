// Readers of the character data files on a 3,000-record volume file.
//   BareParse       pugixml's parse of the file alone: the baseline
//   LessonChange    what a lesson change does: load the document kept for lookups,
//                   then the word list and the pinyin list (three parses)
//   DecodeRaw       Base64 of every value of the volume, no code page: baseline
//   DecodeValues    decoding every value of the volume as the readers do
// The ratios against the baselines are printed after the run.
#include "content/Codec.h"
#include "content/DataFileWriter.h"
#include "content/UReadXML.h"

#include "RatioReporter.h"
#include <QTemporaryDir>

#include <benchmark/benchmark.h>
#include <cstdio>
#include <map>
#include <pugixml.hpp>

namespace {

struct Volume
{
    QTemporaryDir dir;
    QString path;
    QStringList stored; // every attribute value as stored
};

// 8 units x 10 lessons x 37-38 records: 3,000 records of the usual attributes.
Volume &volume()
{
    static Volume v = [] {
        Volume v;
        const QString chars =
            QStringLiteral("天地人你我他一二三上下口耳目手足秋气了树叶大月儿头在里看春风冬雪花飞");
        const QString pinyin[] = {"tiān", "dì", "rén", "nǐ", "wǒ", "tā", "yī", "èr"};
        QList<CharacterRecord> records;
        for (int i = 0; i < 3000; ++i) {
            const int unit = i / 375 + 1, lesson = (i % 375) / 38 + 1;
            const QString c = chars.at(i % chars.size());
            records.append(
                {QStringLiteral("lesson%1%2").arg(unit).arg(lesson, 2, 10, QLatin1Char('0')),
                 {{"Chinese", c},
                  {"PinYin1", pinyin[i % 8]},
                  {"PinYin2", ""},
                  {"PinYin3", ""},
                  {"ZuCi1", c + "天"},
                  {"ZuCi2", c + "地"},
                  {"ZuCi3", ""},
                  {"ZaoJu",
                   QStringLiteral("我们在") + c + QStringLiteral("上面看见了一片美丽的风景。")},
                  {"bx_shengzi", i % 3 ? "1" : "0"}}});
            for (const auto &[name, value] : records.last().attributes)
                v.stored << codec::encodeValue(value);
        }
        v.path = v.dir.path() + QStringLiteral("/hanzi5.xml");
        writeCharacterFile(v.path, records);
        return v;
    }();
    return v;
}

void BareParse(benchmark::State &state)
{
    const QByteArray path = volume().path.toLocal8Bit();
    for (auto _ : state) {
        pugi::xml_document doc;
        if (!doc.load_file(path.constData()) || !doc.document_element().first_child()) {
            state.SkipWithError("the volume file did not parse");
            break;
        }
    }
}
BENCHMARK(BareParse)->Unit(benchmark::kMillisecond);

void LessonChange(benchmark::State &state)
{
    const QString path = volume().path;
    const QString prefix = QStringLiteral("lesson305");
    for (auto _ : state) {
        XmlDocument kept;
        kept.load(path);
        const LessonListResult words = lessonList(path, prefix, QStringLiteral("Chinese"));
        const LessonListResult pinyin = lessonList(path, prefix, QStringLiteral("PinYin1"));
        if (!kept.isLoaded() || words.values.size() != 38 || pinyin.values.size() != 38) {
            state.SkipWithError("the lesson lists are wrong");
            break;
        }
    }
}
BENCHMARK(LessonChange)->Unit(benchmark::kMillisecond);

void DecodeRaw(benchmark::State &state)
{
    const QStringList &stored = volume().stored;
    for (auto _ : state) {
        for (const QString &value : stored)
            benchmark::DoNotOptimize(QByteArray::fromBase64(value.toLatin1()));
    }
    state.SetItemsProcessed(state.iterations() * stored.size());
}
BENCHMARK(DecodeRaw)->Unit(benchmark::kMillisecond);

void DecodeValues(benchmark::State &state)
{
    const QStringList &stored = volume().stored;
    for (auto _ : state) {
        for (const QString &value : stored)
            benchmark::DoNotOptimize(codec::decodeValue(value));
    }
    state.SetItemsProcessed(state.iterations() * stored.size());
}
BENCHMARK(DecodeValues)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char **argv)
{
    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    reporter.printRatio("LessonChange", "BareParse");
    reporter.printRatio("DecodeValues", "DecodeRaw");
    return 0;
}
