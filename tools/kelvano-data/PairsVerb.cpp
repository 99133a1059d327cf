// pairs: the entries of one volume of a built-in word-pair table, as the program
// lists, asks and deals them; pair-check: quiz options that would be right.
#include "Verbs.h"

#include "topics/PairRules.h"
#include "topics/U_jinfanci_globle.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

int runPairs(VerbContext &ctx)
{
    if (ctx.args.size() != 2)
        return usageError(ctx, "pairs");
    bool ok = false;
    const int volume = ctx.args[1].toInt(&ok);
    if (!ok || volume < 1 || volume > 12)
        return usageError(ctx, "pairs");
    const QString &topic = ctx.args[0];
    const std::optional<PairTable> table = tableOfTopic(topic);
    if (!table && topic != topicPolyphones) {
        ctx.err << "pairs: unknown topic " << topic << Qt::endl;
        return 1;
    }
    VolumeRange range;
    lookupVolumeRange(topic, volume, range);
    QJsonArray pairs;
    for (int i = range.first; table && i <= range.last; ++i)
        pairs.append(QJsonArray{firstWord(*table, i), secondWord(*table, i)});
    const QJsonObject result{{QStringLiteral("first"), range.first},
                             {QStringLiteral("last"), range.last},
                             {QStringLiteral("pairs"), pairs}};
    ctx.out << QString::fromUtf8(QJsonDocument(result).toJson(QJsonDocument::Compact)) << '\n';
    return 0;
}

namespace {

// Right answers for entry c, found from the tables directly: the partners of the
// question word in the quiz's table, the answer and its synonyms.
QSet<QString> rightAnswers(PairTable table, int c)
{
    QSet<QString> right = pairPartners(table, {firstWord(table, c)});
    const QStringList answer = wordAlternatives(secondWord(table, c));
    const QSet<QString> answers(answer.cbegin(), answer.cend());
    right.unite(answers);
    right.unite(pairPartners(PairTable::Synonyms, answers));
    return right;
}

} // namespace

int runPairCheck(VerbContext &ctx)
{
    if (!ctx.args.isEmpty())
        return usageError(ctx, "pair-check");
    int allBefore = 0, allNow = 0;
    for (PairTable table : {PairTable::Antonyms, PairTable::Synonyms}) {
        int combinations = 0, before = 0, now = 0;
        for (int v = 1; v <= 12; ++v) {
            const VolumeRange r = volumeRange(table, v);
            QList<QSet<QString>> options; // the words each entry offers as an option
            for (int d = r.first; d <= r.last; ++d) {
                const QStringList words = wordAlternatives(secondWord(table, d));
                options.append(QSet<QString>(words.cbegin(), words.cend()));
            }
            for (int c = r.first; c <= r.last; ++c) {
                const QSet<QString> notWrong = notWrongFor(table, c);
                const QSet<QString> right = rightAnswers(table, c);
                for (int d = r.first; d <= r.last; ++d) {
                    if (d == c)
                        continue;
                    ++combinations;
                    const QSet<QString> &option = options[d - r.first];
                    if (!option.intersects(right))
                        continue;
                    // The earlier rule: not the asked entry, not its first word, not
                    // the answer's text.
                    if (firstWord(table, d) != firstWord(table, c) &&
                        secondWord(table, d) != secondWord(table, c))
                        ++before;
                    // The draw's rule now.
                    if (firstWord(table, d) != firstWord(table, c) && !option.intersects(notWrong))
                        ++now;
                }
            }
        }
        ctx.out << (table == PairTable::Antonyms ? topicAntonyms : topicSynonyms) << ": "
                << combinations << " question and distractor combinations; right answers among "
                << "them admitted before " << before << ", now " << now << '\n';
        allBefore += before;
        allNow += now;
    }
    ctx.out << "all: before " << allBefore << ", now " << allNow << '\n';
    return allNow == 0 ? 0 : 1;
}
