/*
 * Builds one answer-key line per question from fields of its item, with the fields chosen by the
 * question's kind.
 */
#include "exams/AnswerKey.h"

#include <QStringList>
#include <array>

bool isNumbered(int kind)
{
    return kind != 12 && kind != 14;
}

QString keyLine(const TestQuestion &q, int n)
{
    const QString head = QStringLiteral("第%1题：").arg(n);
    const auto &it = q.item;
    switch (q.kind) {
    case 1:
    case 9:
    case 10:
    case 13:
    case 15:
    case 16: {
        QString line = head + it[2];
        // Fields 3 to 5 follow field 2 until the first blank one.
        for (size_t k = 3; k <= 5 && !it[k].trimmed().isEmpty(); ++k)
            line += QStringLiteral("，") + it[k];
        return line;
    }
    case 2:
    case 4:
        return head + it[6];
    case 3:
    case 5: {
        QString letters = it[8];
        // Answer digits 1 to 6 become letters A to F, so "13" gives "AC".
        for (int d = 0; d < 6; ++d)
            letters.replace(QChar(u'1' + d), QChar(u'A' + d));
        return head + letters;
    }
    case 6:
        return head + it[9];
    case 7: {
        // The word each pair keeps (the partner of the word to strike).
        QStringList kept;
        for (const QChar digit : it[8].trimmed()) {
            const int w = digit.unicode() - u'1';
            if (w < 0 || w > 3)
                continue;
            // Digit 1 keeps field 3, 2 keeps field 2, 3 keeps field 6 and 4 keeps field 5; "24"
            // gives field 2，field 5, and other characters are skipped.
            const size_t partner = std::array<size_t, 4>{3, 2, 6, 5}[size_t(w)];
            kept.append(it[partner]);
        }
        return head + kept.join(QStringLiteral("，"));
    }
    case 8:
        return head + it[1];
    case 11:
        return head + (it[2].trimmed().isEmpty() ? QStringLiteral("略") : it[2]);
    case 14:
        return q.bt;
    default:
        return QString();
    }
}
