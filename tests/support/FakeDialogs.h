#pragma once
// Dialogs for tests: records every box and answers questions from a script
// (OK / Yes when the script is empty); colour dialogs answer from their own
// script (cancelled when it is empty); print previews are recorded with their
// report, which a test can write to a PDF file.
#include "shell/Dialogs.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <functional>

class FakeDialogs : public Dialogs
{
public:
    enum class Kind { Information, Error, OkCancel, YesNo, QuestionOk, Color, PrintPreview };
    struct Box
    {
        Kind kind;
        QString caption;
        QString text;
    };

    void information(const QString &caption, const QString &text) override;
    void error(const QString &caption, const QString &text) override;
    bool okCancel(const QString &caption, const QString &text) override;
    bool yesNo(const QString &caption, const QString &text) override;
    void questionOk(const QString &caption, const QString &text) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    void printPreview(const platform::print::Report &report,
                      const platform::print::ReportCaptions &captions) override;
    // Shows the window (not modally) and hands it to onModal, which plays the
    // child's part with real clicks; the window is hidden afterwards if still open.
    void showModal(QDialog &window) override;

    // The answers of the next questions, in order.
    void script(std::initializer_list<bool> answers);

    QList<Box> boxes;
    QList<bool> answers;
    // The answers of the next colour dialogs, in order; nothing = cancelled.
    QList<std::optional<QColor>> colors;
    // The colour each colour dialog started at.
    QList<QColor> colorStarts;
    struct Preview
    {
        platform::print::Report report;
        platform::print::ReportCaptions captions;
    };
    QList<Preview> previews;
    QStringList modals; // object names of the windows shown modally
    std::function<void(QDialog &)> onModal;
};
