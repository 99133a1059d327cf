// kelvano-data resources FILE: lists type, name and size of every resource of a PE file.
// kelvano-data resource FILE TYPE NAME --out OUT: writes one resource's bytes to OUT.
#include "Verbs.h"

#include "platform/pe/PeResources.h"

#include <QFile>

// One tab-separated line per entry, in the order entries() gives them.
int runResources(VerbContext &ctx)
{
    if (ctx.args.size() != 1)
        return usageError(ctx, "resources");
    QString error;
    const auto file = platform::pe::ResourceFile::open(ctx.args.first(), &error);
    if (!file) {
        ctx.err << ctx.args.first() << ": " << error << Qt::endl;
        return 1;
    }
    for (const auto &e : file->entries())
        ctx.out << e.type << '\t' << e.name << '\t' << e.size << '\n';
    return 0;
}

int runResource(VerbContext &ctx)
{
    QStringList args = ctx.args;
    // --out and its value may stand anywhere; both are removed, and exactly FILE TYPE NAME must
    // remain. For example, "a.dll --out x.bin 10 1" leaves [a.dll, 10, 1].
    const qsizetype outAt = args.indexOf(QStringLiteral("--out"));
    if (outAt < 0 || outAt + 1 >= args.size())
        return usageError(ctx, "resource");
    const QString outPath = args.at(outAt + 1);
    args.remove(outAt, 2);
    if (args.size() != 3)
        return usageError(ctx, "resource");
    QString error;
    const auto file = platform::pe::ResourceFile::open(args.at(0), &error);
    if (!file) {
        ctx.err << args.at(0) << ": " << error << Qt::endl;
        return 1;
    }
    // Empty when FILE has no resource of that type and name.
    const auto data = file->resource(args.at(1), args.at(2));
    if (!data) {
        ctx.err << args.at(0) << ": no resource " << args.at(1) << ' ' << args.at(2) << Qt::endl;
        return 1;
    }
    QFile out(outPath);
    // A short write or a failed flush counts as a failure, just as a failed open does.
    if (!out.open(QIODevice::WriteOnly) || out.write(*data) != data->size() || !out.flush()) {
        ctx.err << outPath << ": " << out.errorString() << Qt::endl;
        return 1;
    }
    return 0;
}
