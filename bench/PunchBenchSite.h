#pragma once

// A scratch home with prepared tables and persons 1..n (card 100000 + NO),
// shared by the punch benchmarks.
#include "settings/ProgramSettings.h"
#include "common/Prompter.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QTemporaryDir>

#include <memory>

class PunchBenchSite
{
public:
    explicit PunchBenchSite(int persons, int credit = 0)
    {
        settings = ProgramSettings::forHome(ProgramFolder(dir.path()));
        ScriptedPrompter prompter;
        PrepareDatabase(settings, prompter);
        db = std::make_unique<Database>(settings.dataFile(), settings.rootFile());
        Transaction tx(*db);
        QSqlQuery insert = db->prepare(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ID\", \"ISIM\", \"SOYAD\", "
                                                      "\"KISAAD\", \"KalanKredi\", \"YetkiTuru\") VALUES (?, ?, ?, ?, ?, ?, 0)"));
        for (int no = 1; no <= persons; ++no) {
            insert.bindValue(0, double(no));
            insert.bindValue(1, double(100000 + no));
            insert.bindValue(2, QStringLiteral("Ad%1").arg(no));
            insert.bindValue(3, QStringLiteral("Soyad%1").arg(no));
            insert.bindValue(4, QStringLiteral("KISI %1").arg(no));
            insert.bindValue(5, credit);
            Database::execPrepared(insert);
        }
        tx.commit();
    }

    qint64 movementCount() { return db->scalar(QStringLiteral("SELECT count(*) FROM \"Kayitlar\"")).toLongLong(); }

    QTemporaryDir dir;
    ProgramSettings settings;
    std::unique_ptr<Database> db;
};
