// record: reads and writes the child's record for scripts and tests, as the
// program keeps it.
#include "Verbs.h"

#include "record/RecordStore.h"

#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

namespace {

// Lower-case name of a card state for the JSON "state" field; a value outside the four cases gives
// an empty string.
QString stateName(CardState state)
{
    switch (state) {
    case CardState::New:
        return QStringLiteral("new");
    case CardState::Learning:
        return QStringLiteral("learning");
    case CardState::Review:
        return QStringLiteral("review");
    case CardState::Relearning:
        return QStringLiteral("relearning");
    }
    return QString();
}

QJsonObject cardJson(const RecordedCard &c)
{
    const Memory &m = c.card.memory;
    return {{QStringLiteral("item"), c.item},
            {QStringLiteral("volume"), c.volume},
            {QStringLiteral("lesson"), c.lesson},
            {QStringLiteral("state"), stateName(m.state)},
            {QStringLiteral("stability"), qRound(m.stability * 10000) / 10000.0},
            {QStringLiteral("difficulty"), qRound(m.difficulty * 10000) / 10000.0},
            {QStringLiteral("reviews"), m.reviews},
            {QStringLiteral("last"), c.lastDay.toString(Qt::ISODate)},
            {QStringLiteral("due"), c.dueDay.toString(Qt::ISODate)},
            {QStringLiteral("inBook"), c.card.book.inBook}};
}

// Writes an array or an object as one compact JSON line; any other value goes through toObject()
// and prints as {}.
void printJson(VerbContext &ctx, const QJsonValue &value)
{
    const QJsonDocument doc =
        value.isArray() ? QJsonDocument(value.toArray()) : QJsonDocument(value.toObject());
    ctx.out << QString::fromUtf8(doc.toJson(QJsonDocument::Compact)) << '\n';
}

// volume 0 and millis -1 mean "not given"; parse uses these values to reject them without --add.
struct Options
{
    QString db;
    QString add, verdict, at, mode, profile, due, lesson;
    int volume{0};
    int millis{-1};
};

// Reads "DB [--add CHAR right|wrong] [--at T] [--mode M] [--profile P] [--due D] ...".
bool parse(const QStringList &args, Options *o)
{
    // The DB path must come first and must not look like an option.
    if (args.isEmpty() || args[0].startsWith(QLatin1String("--")))
        return false;
    o->db = args[0];
    for (int i = 1; i < args.size(); ++i) {
        const QString &a = args[i];
        // Takes the next argument into `into` and moves i past it, since i is captured by
        // reference; it is false when the option is the last argument.
        const auto value = [&](QString *into) {
            if (i + 1 >= args.size())
                return false;
            *into = args[++i];
            return true;
        };
        // Holds the text of --volume or --millis. toInt writes ok inside the comma expression, so
        // "--volume 3a" makes ok false and the arguments are rejected. An unknown option returns
        // false at once.
        QString number;
        bool ok = true;
        if (a == QLatin1String("--add"))
            ok = value(&o->add) && value(&o->verdict);
        else if (a == QLatin1String("--at"))
            ok = value(&o->at);
        else if (a == QLatin1String("--mode"))
            ok = value(&o->mode);
        else if (a == QLatin1String("--profile"))
            ok = value(&o->profile);
        else if (a == QLatin1String("--due"))
            ok = value(&o->due);
        else if (a == QLatin1String("--lesson"))
            ok = value(&o->lesson);
        else if (a == QLatin1String("--volume"))
            ok = value(&number) && (o->volume = number.toInt(&ok), ok);
        else if (a == QLatin1String("--millis"))
            ok = value(&number) && (o->millis = number.toInt(&ok), ok);
        else
            return false;
        if (!ok)
            return false;
    }
    // --add and --due do not go together; --add needs its verdict, time and mode.
    if (!o->add.isEmpty() && !o->due.isEmpty())
        return false;
    // --add needs the verdict spelled exactly "right" or "wrong", plus --at and --mode; --volume,
    // --lesson and --millis stay optional.
    if (!o->add.isEmpty())
        return (o->verdict == QLatin1String("right") || o->verdict == QLatin1String("wrong")) &&
               !o->at.isEmpty() && !o->mode.isEmpty();
    // Without --add only --profile and --due may be given; for example "DB --mode M" alone is
    // rejected.
    return o->at.isEmpty() && o->mode.isEmpty() && o->lesson.isEmpty() && o->volume == 0 &&
           o->millis < 0;
}

// Replaces each carriage return in a store message with a space before it is printed after
// "record: ".
QString oneLine(QString message)
{
    return message.replace(QLatin1Char('\r'), QLatin1Char(' '));
}

} // namespace

int runRecord(VerbContext &ctx)
{
    Options o;
    if (!parse(ctx.args, &o))
        return usageError(ctx, "record");
    // Only --add may name a DB file that does not exist yet; a read of a missing path stops here,
    // before a RecordStore is made.
    if (o.add.isEmpty() && !QFileInfo(o.db).isFile()) {
        ctx.err << "record: no record " << o.db << Qt::endl;
        return 1;
    }
    QDateTime at;
    QDate due;
    // at is parsed only with --add, where parse has already made sure o.at is not empty.
    if (!o.add.isEmpty() && !(at = QDateTime::fromString(o.at, Qt::ISODate)).isValid()) {
        ctx.err << "record: not a time (ISO 8601): " << o.at << Qt::endl;
        return 1;
    }
    if (!o.due.isEmpty() && !(due = QDate::fromString(o.due, Qt::ISODate)).isValid()) {
        ctx.err << "record: not a date (ISO 8601): " << o.due << Qt::endl;
        return 1;
    }
    RecordStore store(o.db);
    // Refused is the only opening that stops the verb; any other non-empty message is printed as a
    // warning, and the verb goes on.
    if (store.opened() == RecordStore::Opened::Refused) {
        ctx.err << "record: " << oneLine(store.message()) << Qt::endl;
        return 1;
    }
    if (!store.message().isEmpty())
        ctx.err << "record: " << oneLine(store.message()) << Qt::endl;
    if (!o.profile.isEmpty()) {
        // Reading never makes a profile; adding does, as the program's settings would.
        if (o.add.isEmpty() && !store.profiles().contains(o.profile)) {
            ctx.err << "record: no profile " << o.profile << Qt::endl;
            return 1;
        }
        // Chosen before any record, cards or dueList call, so reads and the added answer all go to
        // that profile.
        store.useProfile(o.profile);
    }
    if (!o.add.isEmpty()) {
        RecordedAnswer answer;
        answer.mode = o.mode;
        answer.item = o.add;
        answer.right = o.verdict == QLatin1String("right");
        answer.at = at;
        answer.volume = o.volume;
        answer.lesson = o.lesson;
        answer.millis = o.millis;
        if (!store.record(answer)) {
            ctx.err << "record: the answer was not kept: " << store.lastError() << Qt::endl;
            return 1;
        }
        // After recording, prints every card whose item equals the added text, one JSON line each.
        for (const RecordedCard &c : store.cards())
            if (c.item == o.add)
                printJson(ctx, cardJson(c));
        return 0;
    }
    // --due prints the cards dueList returns for that date as one JSON array on one line.
    if (due.isValid()) {
        QJsonArray list;
        for (const RecordedCard &c : store.dueList(due))
            list.append(cardJson(c));
        printJson(ctx, list);
        return 0;
    }
    // Answer counts per mode come from a QMap, so the modes appear in key order.
    QJsonObject byMode;
    const QMap<QString, int> counts = store.answersByMode();
    for (auto it = counts.cbegin(); it != counts.cend(); ++it)
        byMode.insert(it.key(), it.value());
    QJsonArray cards;
    for (const RecordedCard &c : store.cards())
        cards.append(cardJson(c));
    printJson(
        ctx, QJsonObject{{QStringLiteral("profiles"), QJsonArray::fromStringList(store.profiles())},
                         {QStringLiteral("profile"), store.currentProfile()},
                         {QStringLiteral("answers"), byMode},
                         {QStringLiteral("cards"), cards}});
    return 0;
}
