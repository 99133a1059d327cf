// kelvano-data: the content tool (inspect, check, encode, build data folders).
#include "Verbs.h"

#include <QApplication>
#include <QCoreApplication>
#include <QMap>
#include <cstdio>

namespace {
struct Entry
{
    QString usage;
    VerbFunction run;
};
QMap<QString, Entry> &verbs()
{
    static QMap<QString, Entry> table;
    return table;
}
} // namespace

Verb::Verb(const char *name, const char *usage, VerbFunction run)
{
    verbs().insert(QString::fromUtf8(name), Entry{QString::fromUtf8(usage), std::move(run)});
}

int usageError(VerbContext &ctx, const char *verb)
{
    const auto it = verbs().constFind(QString::fromUtf8(verb));
    ctx.err << "usage: kelvano-data " << verb << ' '
            << (it != verbs().cend() ? it->usage : QString()) << Qt::endl;
    return 2;
}

int main(int argc, char **argv)
{
    // Rendering verbs and the paper engine need a widget application; it runs offscreen unless told
    // otherwise.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    QTextStream out(stdout), err(stderr);
    out.setEncoding(QStringConverter::Utf8);
    err.setEncoding(QStringConverter::Utf8);
    QStringList args = app.arguments().mid(1);
    if (args.isEmpty() || !verbs().contains(args.first())) {
        err << "usage: kelvano-data VERB ARGS...\nverbs:\n";
        for (auto it = verbs().cbegin(); it != verbs().cend(); ++it)
            err << "  " << it.key() << ' ' << it->usage << '\n';
        err.flush();
        return 2;
    }
    const QString name = args.takeFirst();
    VerbContext ctx{args, out, err};
    const int rc = verbs().value(name).run(ctx);
    out.flush();
    err.flush();
    return rc;
}
