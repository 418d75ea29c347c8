#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "support/TempHome.h"

#include <QFile>

#include <atomic>
#include <thread>

#include <gtest/gtest.h>

TEST(WriteAheadLog, FilesFollowTheSetting)
{
    TempHome home(TempHome::Tables::None);
    ScriptedPrompter prompter;
    auto modes = [&] {
        Database db(home.settings().dataFile(), home.settings().rootFile());
        return std::pair{db.journalMode(Location::Data), db.journalMode(Location::Root)};
    };
    PrepareDatabase(home.settings(), prompter);
    EXPECT_EQ(modes(), std::pair(JournalMode::WriteAheadLog, JournalMode::WriteAheadLog));

    // A data folder on a file share: back to the rollback journal, and the
    // files keep it for every later connection.
    home.settings().writeAheadLog = false;
    PrepareDatabase(home.settings(), prompter);
    EXPECT_EQ(modes(), std::pair(JournalMode::Rollback, JournalMode::Rollback));

    // Another connection holds the file: the switch is refused with a message
    // that says what to do, and the file keeps its mode.
    Database other(home.settings().dataFile(), home.settings().rootFile());
    other.scalar(QStringLiteral("SELECT count(*) FROM Personel"));
    home.settings().writeAheadLog = true;
    Transaction reading(other);
    other.scalar(QStringLiteral("SELECT count(*) FROM Personel"));
    try {
        PrepareDatabase(home.settings(), prompter);
        ADD_FAILURE() << "the switch went through under an open transaction";
    } catch (const VeskError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("WalGunlugu"))) << e.message().toStdString();
    }
}

TEST(WriteAheadLog, ReadersGoOnWhileAWriterHoldsALongTransaction)
{
    TempHome home;
    const QString dataFile = home.settings().dataFile();
    const QString rootFile = home.settings().rootFile();
    home.db().exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (1, 'Üretim')"));

    std::atomic<bool> writing{true};
    std::atomic<int> failures{0};
    std::atomic<int> reads{0};
    auto reader = [&] {
        Database db(dataFile, rootFile);
        while (writing.load()) {
            try {
                // A reader sees the last committed state, never the open one.
                const int seen = db.scalar(QStringLiteral("SELECT count(*) FROM Departman")).toInt();
                if (seen != 1) {
                    ++failures;
                    ADD_FAILURE() << "a reader saw " << seen << " rows";
                }
                db.scalar(QStringLiteral("SELECT count(*) FROM kok.cihaz"));
                ++reads;
            } catch (const VeskError &e) {
                ++failures;
                ADD_FAILURE() << e.message().toStdString();
            }
        }
    };

    Database writer(dataFile, rootFile);
    Transaction transaction(writer);
    std::thread first(reader);
    std::thread second(reader);
    for (int i = 2; i < 3000; ++i)
        writer.exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (?, ?)"), {i, QStringLiteral("Bölüm %1").arg(i)});
    // Hold the transaction until both readers have read a good many times.
    while (reads.load() < 200)
        std::this_thread::yield();
    writing = false;
    first.join();
    second.join();
    transaction.commit();

    EXPECT_EQ(failures.load(), 0);
    EXPECT_EQ(home.db().scalar(QStringLiteral("SELECT count(*) FROM Departman")).toInt(), 2999);
}

TEST(WriteAheadLog, PreparationCompletesAFileLeftUnprepared)
{
    // Each file is prepared in its own transaction; a preparation cut off
    // between them leaves the data file without tables. The next one
    // completes it and keeps what the other file holds, once.
    TempHome home;
    const QString dataFile = home.settings().dataFile();
    const QString rootFile = home.settings().rootFile();
    Database(dataFile, rootFile).exec(QStringLiteral("INSERT INTO kok.PerSec (KAYITNO, NO) VALUES (7, 7)"));
    for (const QString &suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-shm")})
        QFile::remove(dataFile + suffix);

    ScriptedPrompter prompter;
    const PrepareReport report = PrepareDatabase(home.settings(), prompter);
    EXPECT_TRUE(report.created.contains(QStringLiteral("Personel")));
    EXPECT_FALSE(report.created.contains(QStringLiteral("PerSec")));
    Database db(dataFile, rootFile);
    EXPECT_TRUE(db.tableExists(Location::Data, QStringLiteral("Departman")));
    EXPECT_EQ(db.scalar(QStringLiteral("SELECT count(*) FROM kok.PerSec")).toInt(), 1);
}
