// Times the import of a 100,000-line VCHC07 file ("ASL_*.txt"): reading and
// parsing alone, then the whole import (matching, movement rows in one
// transaction, the raw punch journal).
#include "PunchBenchSite.h"

#include "common/Clock.h"
#include "punch/AslFileParser.h"
#include "punch/PunchFileImport.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int lines = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 100000;
    PunchBenchSite site(1000);

    // 1,100 enrolment numbers (100 unknown), one punch a minute each.
    QByteArray data = AslFileParser::header().toLatin1() + "\r\n";
    data.reserve(qsizetype(lines) * 56);
    const QDateTime start(QDate(2024, 3, 1), QTime(6, 0));
    for (int i = 0; i < lines; ++i) {
        const QDateTime t = start.addSecs(qint64(i / 1100) * 60 + i % 60);
        data += QByteArray::number(1 + i % 1100).leftJustified(30, ' ')
            + t.toString(QStringLiteral("yyyy-MM-dd  HH:mm:ss")).toLatin1() + "\r\n";
    }

    QElapsedTimer timer;
    timer.start();
    const PunchFile file = PunchFile::parse(data, PunchFileFormat::Vchc07);
    const double parseSeconds = double(timer.nsecsElapsed()) / 1e9;

    PunchFileImport import(site.settings.folder, *site.db, Clock::system());
    timer.restart();
    const int rows = import.run(file);
    const double importSeconds = double(timer.nsecsElapsed()) / 1e9;

    std::printf("  ASL_ dosyası: %d satır\n", lines);
    std::printf("    okuma ve çözme : %8.3f s  %10.0f satır/s\n", parseSeconds, lines / parseSeconds);
    std::printf("    aktarım (tümü) : %8.3f s  %10.0f satır/s  (%d hareket yazıldı)\n", importSeconds,
                lines / importSeconds, rows);
    return rows > 0 ? 0 : 1;
}
