#include "shell/Dialogs.h"

#include <QMessageBox>

QString MessageBoxDialogs::displayText(const QString &text)
{
    QString t = text;
    t.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    t.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return t;
}

void MessageBoxDialogs::information(const QString &caption, const QString &text)
{
    QMessageBox::information(m_parent, caption, displayText(text));
}

void MessageBoxDialogs::error(const QString &caption, const QString &text)
{
    QMessageBox box(QMessageBox::Critical, caption.isEmpty() ? QStringLiteral("Kelvano") : caption,
                    displayText(text), QMessageBox::Ok);
    box.exec();
}

bool MessageBoxDialogs::okCancel(const QString &caption, const QString &text)
{
    return QMessageBox::question(m_parent, caption, displayText(text),
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok)
           == QMessageBox::Ok;
}

bool MessageBoxDialogs::yesNo(const QString &caption, const QString &text)
{
    return QMessageBox::question(m_parent, caption, displayText(text),
                                 QMessageBox::Yes | QMessageBox::No, QMessageBox::Yes)
           == QMessageBox::Yes;
}
