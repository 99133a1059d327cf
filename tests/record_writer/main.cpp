// The kill test's writer: records answers into the record named on the command line
// without end, printing the number of each answer once its transaction is
// committed. The test stops it with SIGKILL in the middle of its writes.
//   record_writer RECORD FIRST_NUMBER
#include "record/RecordStore.h"

#include <QCoreApplication>
#include <cstdio>

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 3)
        return 2;
    RecordStore store(QString::fromLocal8Bit(argv[1]));
    if (!store.canRecord() || store.opened() != RecordStore::Opened::Existing)
        return 1;
    const QDateTime start =
        QDateTime::fromString(QStringLiteral("2026-09-01T08:00:00"), Qt::ISODate);
    for (int i = std::atoi(argv[2]);; ++i) {
        RecordedAnswer a;
        a.mode = i % 2 ? QStringLiteral("tyrz") : QStringLiteral("kzry");
        a.item = QString(QChar(0x4E00 + i % 700));
        a.right = i % 4 != 0;
        a.millis = i; // the answer's number, for the test to find it
        a.at = start.addSecs(i * 37);
        if (!store.record(a))
            return 3;
        std::printf("%d\n", i);
        std::fflush(stdout);
    }
}
