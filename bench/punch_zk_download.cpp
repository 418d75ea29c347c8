// Times reading a terminal's attendance log through TCZKEM, the way a
// download does it: the whole log, then each record with its user's card.
//   bench_punch_zk_download make-data DIR RECORDS   writes DIR/users.csv and DIR/log.csv
//   bench_punch_zk_download HOST PORT               measures against vesk-termsim
#include "punch/zk/TCZKEM.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QTextStream>

#include <sys/resource.h>

#include <cstdio>

namespace {

constexpr int Users = 500;

long peakKilobytes()
{
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

int makeData(const QString &dir, int records)
{
    QDir().mkpath(dir);
    QFile users(QDir(dir).filePath(QStringLiteral("users.csv")));
    QFile log(QDir(dir).filePath(QStringLiteral("log.csv")));
    if (!users.open(QIODevice::WriteOnly) || !log.open(QIODevice::WriteOnly)) {
        std::fprintf(stderr, "cannot write into %s\n", qPrintable(dir));
        return 1;
    }
    QTextStream u(&users);
    for (int i = 0; i < Users; ++i)
        u << (1000 + i) << ",KISI " << i << ',' << (500000 + i) << ",,0\n";
    QTextStream l(&log);
    const QDateTime start(QDate(2024, 1, 1), QTime(7, 0));
    for (int i = 0; i < records; ++i)
        l << (1000 + i % Users) << ',' << start.addSecs(qint64(i) * 61).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")) << '\n';
    return 0;
}

int measure(const QString &host, int port)
{
    for (auto transport : {TCZKEM::Transport::Tcp, TCZKEM::Transport::Udp}) {
        const char *name = transport == TCZKEM::Transport::Tcp ? "TCP" : "UDP";
        TCZKEM zk;
        zk.setTransport(transport);
        if (!zk.connectNet(host, port)) {
            std::fprintf(stderr, "%s: cannot connect (%d)\n", name, zk.lastError());
            return 1;
        }
        QElapsedTimer timer;
        timer.start();
        if (!zk.readGeneralLogData()) {
            std::fprintf(stderr, "%s: log not read (%d)\n", name, zk.lastError());
            return 1;
        }
        const qint64 readMs = timer.elapsed();
        qint64 records = 0;
        qint64 withCard = 0;
        TerminalLogRecord r;
        QString userName, password;
        int privilege = 0;
        bool enabled = false;
        while (zk.getGeneralLogData(r)) {
            ++records;
            if (zk.getUserInfo(r.enrolment, userName, password, privilege, enabled) && zk.cardNumber() > 0)
                ++withCard;
        }
        const qint64 totalMs = std::max<qint64>(1, timer.elapsed());
        std::printf("  %s: %lld kayıt, okuma %lld ms, kart eşleme ile toplam %lld ms (%lld kayıt/s), %lld kartlı\n",
                    name, static_cast<long long>(records), static_cast<long long>(readMs),
                    static_cast<long long>(totalMs), static_cast<long long>(records * 1000 / totalMs),
                    static_cast<long long>(withCard));
        zk.disconnectDevice();
    }
    std::printf("  en yüksek bellek: %ld KB\n", peakKilobytes());
    return 0;
}

} // namespace

int main(int argc, char **argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() == 4 && args[1] == QStringLiteral("make-data"))
        return makeData(args[2], args[3].toInt());
    if (args.size() == 3)
        return measure(args[1], args[2].toInt());
    std::fprintf(stderr, "usage: %s make-data DIR RECORDS | %s HOST PORT\n", argv[0], argv[0]);
    return 2;
}
