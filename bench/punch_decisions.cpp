// Decision latency of the cafeteria control: 20 simulated terminals
// (vesk-termsim) report a pass at the same moment, round after round; each
// pass is decided (credit mode), answered on its terminal and stored. The
// latency runs from the event's arrival to the answer being on the display.
#include "BenchTermsim.h"
#include "PunchBenchSite.h"

#include "common/Clock.h"
#include "punch/OnlineControl.h"
#include "punch/ZkPassTerminal.h"

#include <QCoreApplication>
#include <QEventLoop>
#include <QTimer>

#include <algorithm>
#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    if (argc < 2) {
        std::fprintf(stderr, "kullanım: %s VESK-TERMSIM [TUR]\n", argv[0]);
        return 2;
    }
    const QString termsim = QString::fromLocal8Bit(argv[1]);
    const int rounds = argc > 2 ? QString::fromLocal8Bit(argv[2]).toInt() : 50;
    constexpr int terminals = 20;
    PunchBenchSite site(terminals * rounds, 5);
    site.db->exec(QStringLiteral("INSERT INTO \"Yemek\" (\"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", "
                                 "\"BIT\") VALUES (3, 1, 'Öğle', '2000-01-01', '2099-12-31', '00:00:00', '23:59:59')"));
    site.db->exec(QStringLiteral("INSERT INTO \"Kredi\" (\"KAYITNO\", \"Tur\", \"Yemek\", \"Tarih\", \"Limit\") "
                                 "SELECT \"KAYITNO\", 1, 1, '2024-01-01', 0 FROM \"Personel\""));

    QStringList args;
    for (int i = 0; i < terminals; ++i)
        args << QStringLiteral("--zk") << QStringLiteral("0");
    BenchTermsim sim(termsim, args, terminals);
    QList<DeviceRow> devices;
    for (const quint16 port : sim.ports()) {
        DeviceRow d;
        d.no = 3;
        d.isim = QStringLiteral("Yemekhane");
        d.haberlesme = QStringLiteral("Ethernet");
        d.ip = QStringLiteral("127.0.0.1");
        d.port = port;
        d.tur = QStringLiteral("YEMEKHANE");
        d.model = QStringLiteral("Standart");
        d.yonetim = QStringLiteral("ONLINE");
        devices.append(d);
    }

    OnlineControl control(site.settings.folder, site.settings.dataFile(), site.settings.rootFile(),
                          site.settings.tableNames, Clock::system(),
                          [](const DeviceRow &) { return std::make_unique<ZkPassTerminal>(); });
    QEventLoop loop;
    int connected = 0;
    int answered = 0;
    int approved = 0;
    QList<double> latencies;
    QObject::connect(&control, &OnlineControl::deviceConnected, &loop, [&] {
        if (++connected == terminals)
            loop.quit();
    });
    QObject::connect(&control, &OnlineControl::passAnswered, &loop,
                     [&](const PassDecision &d, qint64 latencyNs, bool) {
                         latencies.append(double(latencyNs) / 1e6);
                         approved += d.status == PassStatus::ApprovedCredit ? 1 : 0;
                         if (++answered % terminals == 0)
                             loop.quit();
                     });
    QTimer::singleShot(60000, &loop, [] {
        std::fprintf(stderr, "zaman aşımı\n");
        std::exit(1);
    });
    control.start(devices);
    loop.exec();

    for (int r = 0; r < rounds; ++r) {
        QStringList punches;
        for (int t = 0; t < terminals; ++t)
            punches << QStringLiteral("punch %1 %2").arg(sim.ports().at(t)).arg(r * terminals + t + 1);
        sim.commands(punches);
        loop.exec();
    }
    control.stop();

    std::sort(latencies.begin(), latencies.end());
    const auto percentile = [&](double p) { return latencies.at(qMin(latencies.size() - 1, qsizetype(p * latencies.size()))); };
    std::printf("  yemekhane kararı: %d terminal aynı anda, %d tur, %lld geçiş (%d onay)\n", terminals, rounds,
                static_cast<long long>(latencies.size()), approved);
    std::printf("    olaydan cihaz yanıtına: ortanca %.2f ms, %%99 %.2f ms, en uzun %.2f ms\n", percentile(0.5),
                percentile(0.99), latencies.last());
    return approved == terminals * rounds ? 0 : 1;
}
