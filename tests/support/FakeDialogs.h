#pragma once
// Dialogs for tests: records every box and answers questions from a script
// (OK / Yes when the script is empty).
#include "shell/Dialogs.h"

#include <QList>
#include <QString>

class FakeDialogs : public Dialogs
{
public:
    enum class Kind { Information, Error, OkCancel, YesNo };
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

    // The answers of the next questions, in order.
    void script(std::initializer_list<bool> answers);

    QList<Box> boxes;
    QList<bool> answers;
};
