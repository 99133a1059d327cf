#include "MonkeyServices.h"
#include "ActionLog.h"

#include "shell/PadProtocol.h"

namespace monkey {

namespace {

// Replaces carriage returns and line feeds with spaces and keeps the first 40 characters, so that
// each box takes one short line of the log.
QString shortText(const QString &text)
{
    QString flat = text;
    flat.replace(QLatin1Char('\r'), QLatin1Char(' ')).replace(QLatin1Char('\n'), QLatin1Char(' '));
    return flat.left(40);
}

} // namespace

bool MonkeyDialogs::answer(const char *kind, const QString &caption, const QString &text)
{
    ++boxes;
    // A forced answer is taken off the front of the queue; otherwise one draw of two values makes
    // yes and no equally likely.
    const bool yes = forced.isEmpty() ? m_draw(2) == 0 : forced.takeFirst();
    ActionLog::note(QStringLiteral("%1 %2: %3 -> %4")
                        .arg(QLatin1String(kind), caption, shortText(text),
                             yes ? QStringLiteral("yes") : QStringLiteral("no")));
    return yes;
}

void MonkeyDialogs::information(const QString &caption, const QString &text)
{
    answer("information", caption, text);
}

void MonkeyDialogs::error(const QString &caption, const QString &text)
{
    answer("error", caption, text);
}

bool MonkeyDialogs::okCancel(const QString &caption, const QString &text)
{
    return answer("okCancel", caption, text);
}

bool MonkeyDialogs::yesNo(const QString &caption, const QString &text)
{
    return answer("yesNo", caption, text);
}

std::optional<QColor> MonkeyDialogs::chooseColor(const QColor &initial)
{
    ++boxes;
    // One draw in three cancels; otherwise three more draws of 256 give the red, green and blue
    // parts.
    if (m_draw(3) == 0) {
        ActionLog::note(QStringLiteral("colour dialog cancelled"));
        return std::nullopt;
    }
    const QColor c(m_draw(256), m_draw(256), m_draw(256));
    ActionLog::note(QStringLiteral("colour dialog -> %1").arg(c.name()));
    return c;
}

void MonkeyDialogs::printPreview(const platform::print::Report &report,
                                 const platform::print::ReportCaptions &captions)
{
    ++boxes;
    ActionLog::note(QStringLiteral("print preview %1").arg(captions.previewTitle));
}

bool MonkeyPrograms::open(const QString &absolutePath)
{
    // section(-2) keeps only the last folder and the file name, so the log stays the same wherever
    // the data folder is.
    ActionLog::note(QStringLiteral("open %1").arg(absolutePath.section(QLatin1Char('/'), -2)));
    // The pad's window is there from its start until it is asked to quit.
    if (absolutePath.contains(QStringLiteral("HandWrite"), Qt::CaseInsensitive))
        windows.insert(padlink::windowTitle);
    return FakePrograms::open(absolutePath);
}

// Members are built in their declared order, so paths exists before record opens its store, and
// services binds references to members that are all declared before it.
MonkeyServices::MonkeyServices(const QString &root, const QString &userRoot, unsigned seed,
                               std::function<int(int)> draw)
    : dialogs(std::move(draw)), random({}, seed), paths(root, userRoot, false),
      record(RecordStore::openFor(paths)), services{dialogs, audio, movies, programs,
                                                    random,  paths, *record}
{
}

} // namespace monkey
