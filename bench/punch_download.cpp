// Times downloading 100,000 log records from a simulated card terminal
// (vesk-termsim) end to end: reading the log over the network, matching
// each record by card number, storing the movement rows and the journal.
#include "BenchTermsim.h"
#include "PunchBenchSite.h"

#include "common/Clock.h"
#include "punch/LogDownload.h"
#include "punch/LogTerminalDrivers.h"
#include "punch/MessageLog.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "kullanım: %s VESK-TERMSIM [KAYIT]\n", argv[0]);
        return 2;
    }
    const QString termsim = QString::fromLocal8Bit(argv[1]);
    const int records = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 100000;
    PunchBenchSite site(1000);

    QFile users(site.dir.filePath(QStringLiteral("users.csv")));
    QFile log(site.dir.filePath(QStringLiteral("log.csv")));
    if (!users.open(QIODevice::WriteOnly) || !log.open(QIODevice::WriteOnly))
        return 1;
    for (int no = 1; no <= 1000; ++no)
        users.write(QStringLiteral("%1,KISI %1,%2,,0\n").arg(no).arg(100000 + no).toLatin1());
    const QDateTime start(QDate(2024, 3, 1), QTime(6, 0));
    for (int i = 0; i < records; ++i)
        log.write(QStringLiteral("%1,%2\n")
                      .arg(1 + i % 1000)
                      .arg(start.addSecs(qint64(i / 1000) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                      .toLatin1());
    users.close();
    log.close();

    BenchTermsim sim(termsim, {QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--users"), users.fileName(),
                               QStringLiteral("--log"), log.fileName()},
                     1);
    DeviceRow device;
    device.no = 1;
    device.isim = QStringLiteral("Kapı 1");
    device.haberlesme = QStringLiteral("Ethernet");
    device.ip = QStringLiteral("127.0.0.1");
    device.port = sim.ports().first();
    device.model = QStringLiteral("Standart");

    MessageLog messages;
    LogDownload download(site.settings.folder, *site.db, Clock::system(), &makeLogTerminal, messages);
    QElapsedTimer timer;
    timer.start();
    const LogOperationSummary summary = download.run(LogOperation::Download, {device});
    const double seconds = double(timer.nsecsElapsed()) / 1e9;
    const qint64 stored = site.movementCount();
    std::printf("  kayıt indirme (Standart, TCP): %d kayıt\n", records);
    std::printf("    uçtan uca      : %8.3f s  %10.0f kayıt/s  (%lld hareket yazıldı)\n", seconds, records / seconds,
                static_cast<long long>(stored));
    if (summary.devicesFailed > 0 || stored != records) {
        for (const QString &line : messages.lines())
            std::fprintf(stderr, "%s\n", line.toUtf8().constData());
        return 1;
    }
    return 0;
}
