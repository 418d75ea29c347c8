// Times a credit load for the selected persons (1,000 by default): add 10
// to each, then set each to 20, every load one transaction.
#include "PunchBenchSite.h"

#include "definitions/BulkPersons.h"
#include "punch/CafeteriaStore.h"

#include <QCoreApplication>
#include <QElapsedTimer>

#include <cstdio>

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int persons = argc > 1 ? QString::fromLocal8Bit(argv[1]).toInt() : 1000;
    PunchBenchSite site(persons, 5);
    Database &db = *site.db;
    // Every person selected, as the window and `vesk-cli credits --selected` take them.
    db.exec(QStringLiteral("INSERT INTO kok.\"PerSec\" (\"KAYITNO\") SELECT \"KAYITNO\" FROM \"Personel\""));
    const QList<qint64> keys = BulkPersons::recordKeys(db, site.settings.tableNames, BulkPersonChoice::Selected);
    CafeteriaStore store(db, site.settings.tableNames);

    QElapsedTimer timer;
    timer.start();
    const int added = store.loadCredits(keys, CafeteriaStore::CreditLoad::Add, 10);
    const double addSeconds = double(timer.nsecsElapsed()) / 1e9;
    timer.restart();
    const int set = store.loadCredits(keys, CafeteriaStore::CreditLoad::Set, 20);
    const double setSeconds = double(timer.nsecsElapsed()) / 1e9;

    std::printf("  kredi yükleme: %lld seçili kişi\n", qlonglong(keys.size()));
    std::printf("    ekle (+10)  : %8.3f s  (%d kişi)\n", addSeconds, added);
    std::printf("    eşitle (20) : %8.3f s  (%d kişi)\n", setSeconds, set);
    const int total = db.scalar(QStringLiteral("SELECT sum(\"KalanKredi\") FROM \"Personel\"")).toInt();
    return added == persons && set == persons && total == 20 * persons ? 0 : 1;
}
