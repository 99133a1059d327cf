#pragma once
// The one way the program shows message boxes. In message texts "\r" is a line
// break. Tests replace it with a double that scripts answers and records boxes.
#include "platform/print/WidgetReport.h"

#include <QColor>
#include <QMessageBox>
#include <QString>
#include <memory>
#include <optional>

class QDialog;
class QWidget;

class Dialogs
{
public:
    virtual ~Dialogs() = default;
    virtual void information(const QString &caption, const QString &text) = 0;
    // Error box without owner, default caption when caption is empty.
    virtual void error(const QString &caption, const QString &text) = 0;
    // Question with OK and Cancel: true for OK.
    virtual bool okCancel(const QString &caption, const QString &text) = 0;
    // Question with Yes and No: true for Yes.
    virtual bool yesNo(const QString &caption, const QString &text) = 0;
    // A box with the question icon and an OK button only (a time-out that asks the
    // child to try again). A service that does not tell the icons apart shows it
    // as information.
    virtual void questionOk(const QString &caption, const QString &text)
    {
        information(caption, text);
    }
    // The colour dialog (full, custom colours open, solid colours only, any colour
    // allowed), starting at initial; nothing when cancelled. A service that
    // shows no dialogs answers nothing.
    virtual std::optional<QColor> chooseColor(const QColor &initial) { return std::nullopt; }
    // The modal print preview of a report, with print, page set-up and PDF export.
    // A service that shows no dialogs shows nothing.
    virtual void printPreview(const platform::print::Report &report,
                              const platform::print::ReportCaptions &captions)
    {
    }
    // Show one of the program's own windows modally and wait until it closes.
    virtual void showModal(QDialog &window);
};

// Message boxes over a parent window (the main window once it exists).
class MessageBoxDialogs : public Dialogs
{
public:
    explicit MessageBoxDialogs(QWidget *parent = nullptr) : m_parent{parent} {}
    void setParent(QWidget *parent) { m_parent = parent; }
    void information(const QString &caption, const QString &text) override;
    void error(const QString &caption, const QString &text) override;
    bool okCancel(const QString &caption, const QString &text) override;
    bool yesNo(const QString &caption, const QString &text) override;
    void questionOk(const QString &caption, const QString &text) override;
    std::optional<QColor> chooseColor(const QColor &initial) override;
    void printPreview(const platform::print::Report &report,
                      const platform::print::ReportCaptions &captions) override;

    // "\r" becomes a line break; a lone "\r\n" stays one break.
    static QString displayText(const QString &text);
    // The box as shown (not yet run): its buttons carry the captions a Chinese
    // system gives them, whatever the language of the desktop.
    static std::unique_ptr<QMessageBox> makeBox(QMessageBox::Icon icon, const QString &caption,
                                                const QString &text,
                                                QMessageBox::StandardButtons buttons,
                                                QWidget *parent);

private:
    QWidget *m_parent{};
};
