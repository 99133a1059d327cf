/*
 * MessageBoxDialogs builds every box through makeBox, which turns the text's line breaks into
 * "\n", relabels the standard buttons in Chinese, sets a 16-pixel font and widens the text label;
 * each public method then runs that box modally and turns the button pressed into its result. The
 * error box alone has no parent, so it can be shown before any window exists. The base class's
 * showModal just runs the given dialog's own event loop.
 */
#include "shell/Dialogs.h"

#include "platform/print/PrintPreview.h"
#include "shell/Fonts.h"

#include <QAbstractButton>
#include <QColorDialog>
#include <QDialog>
#include <QFontMetrics>
#include <QLabel>
#include <algorithm>

QString MessageBoxDialogs::displayText(const QString &text)
{
    // "\r\n" is replaced before the lone "\r", so "a\r\nb\rc" becomes "a\nb\nc"; in the other
    // order the pair would give two breaks.
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

std::unique_ptr<QMessageBox> MessageBoxDialogs::makeBox(QMessageBox::Icon icon,
                                                        const QString &caption, const QString &text,
                                                        QMessageBox::StandardButtons buttons,
                                                        QWidget *parent)
{
    auto box = std::make_unique<QMessageBox>(icon, caption, displayText(text), buttons, parent);
    const std::pair<QMessageBox::StandardButton, const char *> captions[] = {
        {QMessageBox::Ok, "确定"},
        {QMessageBox::Cancel, "取消"},
        {QMessageBox::Yes, "是(&Y)"},
        {QMessageBox::No, "否(&N)"}};
    // box->button gives null for a button not in the box's set, so only the buttons the caller
    // asked for are relabelled.
    for (const auto &[button, caption] : captions)
        if (QAbstractButton *b = box->button(button))
            b->setText(QString::fromUtf8(caption));
    // Text a child reads: 16 pixels. A line that fits a box of readable width
    // stays whole (the box would otherwise wrap at half the screen and may leave
    // one character alone on the last line).
    const QFont font = windowsFont(QStringLiteral("微软雅黑"), 16);
    box->setFont(font);
    const QFontMetrics metrics(font);
    int widest = 0;
    for (const QString &line : box->text().split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    // The label is found by the object name QMessageBox gives it; if no such child exists, no
    // width is set. A 300-pixel line gets 304 pixels, and anything wider than 636 is held to 640
    // and wraps.
    if (auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label")))
        label->setMinimumWidth(std::min(widest + 4, 640));
    return box;
}

void MessageBoxDialogs::information(const QString &caption, const QString &text)
{
    makeBox(QMessageBox::Information, caption, text, QMessageBox::Ok, m_parent)->exec();
}

void MessageBoxDialogs::error(const QString &caption, const QString &text)
{
    // No parent, so the box works before the main window exists and is not hidden with it.
    makeBox(QMessageBox::Critical, caption.isEmpty() ? QStringLiteral("Kelvano") : caption, text,
            QMessageBox::Ok, nullptr)
        ->exec();
}

bool MessageBoxDialogs::okCancel(const QString &caption, const QString &text)
{
    const auto box = makeBox(QMessageBox::Question, caption, text,
                             QMessageBox::Ok | QMessageBox::Cancel, m_parent);
    box->setDefaultButton(QMessageBox::Ok);
    // Any result other than Ok, such as closing the box, counts as Cancel.
    return box->exec() == QMessageBox::Ok;
}

bool MessageBoxDialogs::yesNo(const QString &caption, const QString &text)
{
    const auto box =
        makeBox(QMessageBox::Question, caption, text, QMessageBox::Yes | QMessageBox::No, m_parent);
    box->setDefaultButton(QMessageBox::Yes);
    return box->exec() == QMessageBox::Yes;
}

void MessageBoxDialogs::questionOk(const QString &caption, const QString &text)
{
    makeBox(QMessageBox::Question, caption, text, QMessageBox::Ok, m_parent)->exec();
}

std::optional<QColor> MessageBoxDialogs::chooseColor(const QColor &initial)
{
    QColorDialog dialog(initial, m_parent);
    // Without the alpha channel the dialog offers only opaque colours.
    dialog.setOption(QColorDialog::ShowAlphaChannel, false);
    if (dialog.exec() != QDialog::Accepted)
        return std::nullopt;
    return dialog.currentColor();
}

void MessageBoxDialogs::printPreview(const platform::print::Report &report,
                                     const platform::print::ReportCaptions &captions)
{
    platform::print::showPrintPreview(report, captions, m_parent);
}

void Dialogs::showModal(QDialog &window)
{
    window.exec();
}
