// pairs: the entries of one volume of a built-in word-pair table, as the program
// lists, asks and deals them.
#include "Verbs.h"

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
