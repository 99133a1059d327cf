/*
 * Applies one text action to a built paper. The line is split into words, the question is found by
 * its answer-key number, and its controls are driven by clicks or by setting their text, so their
 * own handlers update the gradable items. Each failure returns the line with a reason; success
 * returns an empty string.
 */
#include "exams/PaperActions.h"

#include "exams/PaperBuilder.h"
#include "exams/PaperWidgets.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

QString fail(const QString &line, const char *why)
{
    return QStringLiteral("%1: %2").arg(line, QString::fromUtf8(why));
}

// 1-based index in range, else 0.
int indexOf(const QString &word, int last)
{
    bool ok = false;
    const int n = word.toInt(&ok);
    return ok && n >= 1 && n <= last ? n : 0;
}

} // namespace

QString applyAction(PaperBuilder &paper, const QString &line)
{
    // Splits on single spaces, so a doubled space produces an empty word.
    const QStringList words = line.split(QLatin1Char(' '));
    if (words.size() < 2)
        return fail(line, "expected: N VERB ...");
    bool ok = false;
    // A number that fails to parse gives 0, and question(0) is always null.
    BuiltQuestion *q = paper.question(words[0].toInt(&ok));
    if (!ok || !q)
        return fail(line, "no question of that number");
    const QString &verb = words[1];
    const QString arg = words.value(2);
    // Options are matched by their "letter" property, and the first match is clicked.
    if (verb == QLatin1String("choose") || verb == QLatin1String("tick")) {
        for (QAbstractButton *option : std::as_const(q->options))
            if (option->property("letter").toString() == arg) {
                option->click();
                return QString();
            }
        return fail(line, "no such option");
    }
    if (verb == QLatin1String("type") || verb == QLatin1String("mark")) {
        // K selects blanks 1–4. A slot that is empty or hidden is rejected.
        const int k = indexOf(arg, 4);
        QWidget *control = k ? q->blanks[size_t(k - 1)] : nullptr;
        if (!control || control->isHidden())
            return fail(line, "no such blank");
        // Takes everything after the third space, so spaces inside the answer survive. For
        // example, "2 type 1 ni hao" sets "ni hao".
        const QString text = line.section(QLatin1Char(' '), 3);
        if (auto *field = qobject_cast<QLineEdit *>(control))
            field->setText(text);
        else if (auto *box = qobject_cast<QPlainTextEdit *>(control))
            box->setPlainText(text);
        else if (auto *list = qobject_cast<QComboBox *>(control); list && list->findText(text) >= 0)
            list->setCurrentIndex(list->findText(text));
        else
            return fail(line, "not a choice of the list");
        return QString();
    }
    if (verb == QLatin1String("click")) {
        const int i = indexOf(arg, 8);
        PaperClickLabel *item = i ? q->matchItems[size_t(i - 1)] : nullptr;
        if (!item)
            return fail(line, "no such matching item");
        item->click();
        return QString();
    }
    if (verb == QLatin1String("clear")) {
        if (!q->clear)
            return fail(line, "not a matching question");
        q->clear->click();
        return QString();
    }
    if (verb == QLatin1String("strike")) {
        const int d = indexOf(arg, 4);
        PaperClickLabel *word = d ? q->words[size_t(d - 1)] : nullptr;
        if (!word)
            return fail(line, "no such word");
        word->click();
        return QString();
    }
    return fail(line, "unknown action");
}
