// What the windows and the content tool read from the record, for the current
// profile.
#include "record/RecordStore.h"

#include <QSqlDatabase>
#include <QSqlQuery>

namespace {

// Shared by cards() and the due list, so cardOf can read both by position: index 0 is the item, 3
// to 9 the memory, 10 to 12 the book mark.
const QString cardColumns = QStringLiteral(
    "item, volume, lesson, state, stability, difficulty, last_day, due_day, reviews, lapses, "
    "in_book, right_in_row, counted_day");

RecordedCard cardOf(const QSqlQuery &q)
{
    RecordedCard c;
    c.item = q.value(0).toString();
    c.volume = q.value(1).toInt();
    c.lesson = q.value(2).toString();
    Memory &m = c.card.memory;
    m.state = static_cast<CardState>(q.value(3).toInt());
    m.stability = q.value(4).toDouble();
    m.difficulty = q.value(5).toDouble();
    m.lastDay = q.value(6).toLongLong();
    m.dueDay = q.value(7).toLongLong();
    m.reviews = q.value(8).toInt();
    m.lapses = q.value(9).toInt();
    c.card.book = {q.value(10).toBool(), q.value(11).toInt(), q.value(12).toLongLong()};
    // The day columns hold Julian day numbers, the same numbers Memory and the scheduler work in.
    c.lastDay = QDate::fromJulianDay(m.lastDay);
    c.dueDay = QDate::fromJulianDay(m.dueDay);
    return c;
}

} // namespace

QMap<QString, int> RecordStore::answersByMode() const
{
    QMap<QString, int> counts;
    QSqlQuery q(*m_db);
    q.prepare(QStringLiteral("SELECT mode, count(*) FROM answers WHERE profile = ? GROUP BY mode"));
    q.addBindValue(m_profile);
    // A failing query yields an empty map, not an error.
    if (q.exec())
        while (q.next())
            counts.insert(q.value(0).toString(), q.value(1).toInt());
    return counts;
}

QList<RecordedCard> RecordStore::cards() const
{
    QList<RecordedCard> cards;
    QSqlQuery q(*m_db);
    q.setForwardOnly(true);
    q.prepare(
        QStringLiteral("SELECT %1 FROM cards WHERE profile = ? ORDER BY item").arg(cardColumns));
    q.addBindValue(m_profile);
    if (q.exec())
        while (q.next())
            cards << cardOf(q);
    return cards;
}

QList<RecordedCard> RecordStore::dueList(const QDate &day) const
{
    QList<RecordedCard> cards;
    // No prepared query exists once the record was refused; the list is then empty.
    if (!m_dueList)
        return cards;
    // Prepared once: the review asks for it at every card.
    QSqlQuery &q = *m_dueList;
    q.addBindValue(m_profile);
    q.addBindValue(day.toJulianDay());
    if (q.exec())
        while (q.next())
            cards << cardOf(q);
    // The values are bound afresh on each call, and finish() ends the active result so the same
    // prepared query can be bound and run again next time.
    q.finish();
    return cards;
}

// Only cards with in_book = 1 are listed; ascending due_day puts the oldest due day, the most
// overdue card, first.
QString RecordStore::dueListQuery()
{
    return QStringLiteral("SELECT %1 FROM cards WHERE profile = ? AND in_book = 1 AND "
                          "due_day <= ? ORDER BY due_day, stability, item")
        .arg(cardColumns);
}

QList<WrongCount> RecordStore::mostOftenWrong(int count) const
{
    QList<WrongCount> wrong;
    QSqlQuery q(*m_db);
    q.setForwardOnly(true);
    // The LEFT JOIN keeps items that have wrong answers but no card row; their NULL volume and
    // lesson read as 0 and an empty text. Ties in count go to the latest wrong answer, then to the
    // item.
    q.prepare(QStringLiteral(
        "SELECT a.item, count(*) AS n, max(a.at) AS last, c.volume, c.lesson FROM answers a "
        "LEFT JOIN cards c ON c.profile = a.profile AND c.item = a.item "
        "WHERE a.profile = ? AND a.correct = 0 GROUP BY a.item "
        "ORDER BY n DESC, last DESC, a.item LIMIT ?"));
    q.addBindValue(m_profile);
    q.addBindValue(count);
    if (q.exec())
        while (q.next())
            wrong << WrongCount{q.value(0).toString(), q.value(1).toInt(),
                                QDateTime::fromMSecsSinceEpoch(q.value(2).toLongLong()),
                                q.value(3).toInt(), q.value(4).toString()};
    return wrong;
}

QList<PracticeDay> RecordStore::practiceDays(const QDate &first, const QDate &last) const
{
    QList<PracticeDay> days;
    QSqlQuery q(*m_db);
    q.setForwardOnly(true);
    // total() adds only measured times, skipping NULL millis, and gives 0.0 rather than NULL;
    // 90000 ms over a day becomes 1.5 minutes. Days without answers get no entry.
    q.prepare(QStringLiteral("SELECT day, count(*), total(millis) FROM answers WHERE profile = ? "
                             "AND day BETWEEN ? AND ? GROUP BY day ORDER BY day"));
    q.addBindValue(m_profile);
    q.addBindValue(first.toJulianDay());
    q.addBindValue(last.toJulianDay());
    if (q.exec())
        while (q.next())
            days << PracticeDay{QDate::fromJulianDay(q.value(0).toLongLong()), q.value(1).toInt(),
                                q.value(2).toDouble() / 60000.0};
    return days;
}
