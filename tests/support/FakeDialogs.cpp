/*
 * Every method appends a Box to boxes. Yes/no and OK/Cancel questions take the next answer from
 * the shared answers queue, and colour dialogs take theirs from colors, so a test scripts both
 * queues in the order the code will ask.
 */
#include "support/FakeDialogs.h"

#include <QCoreApplication>
#include <QDialog>

void FakeDialogs::questionOk(const QString &caption, const QString &text)
{
    boxes.append({Kind::QuestionOk, caption, text});
}

void FakeDialogs::information(const QString &caption, const QString &text)
{
    boxes.append({Kind::Information, caption, text});
}

void FakeDialogs::error(const QString &caption, const QString &text)
{
    boxes.append({Kind::Error, caption, text});
}

bool FakeDialogs::okCancel(const QString &caption, const QString &text)
{
    boxes.append({Kind::OkCancel, caption, text});
    // okCancel and yesNo share one queue; questionOk takes nothing from it.
    return answers.isEmpty() ? true : answers.takeFirst();
}

bool FakeDialogs::yesNo(const QString &caption, const QString &text)
{
    boxes.append({Kind::YesNo, caption, text});
    return answers.isEmpty() ? true : answers.takeFirst();
}

void FakeDialogs::script(std::initializer_list<bool> list)
{
    for (bool a : list)
        answers.append(a);
}

std::optional<QColor> FakeDialogs::chooseColor(const QColor &initial)
{
    boxes.append({Kind::Color, QString(), QString()});
    colorStarts.append(initial);
    // A queued nullopt cancels just as an empty queue does.
    return colors.isEmpty() ? std::nullopt : colors.takeFirst();
}

void FakeDialogs::printPreview(const platform::print::Report &report,
                               const platform::print::ReportCaptions &captions)
{
    boxes.append({Kind::PrintPreview, captions.previewTitle, QString()});
    previews.append({report, captions});
}

void FakeDialogs::showModal(QDialog &window)
{
    modals.append(window.objectName());
    window.show();
    // Posted events run before onModal, so its clicks meet laid-out, shown widgets.
    QCoreApplication::processEvents();
    if (onModal)
        onModal(window);
    if (window.isVisible())
        window.hide();
}
