#include "PunchTestData.h"

#include "common/VeskError.h"
#include "punch/OnlineLogStore.h"
#include "punch/RawPunchStore.h"
#include "support/TempHome.h"

#include <QDir>

#include <gtest/gtest.h>

using PunchTestData::at;
using PunchTestData::journalLines;

TEST(RawPunchLine, FormatsEveryFieldToItsMinimumWidth)
{
    struct Case
    {
        RawPunchLine line;
        const char *text;
    };
    const Case cases[] = {
        {{1, 0, 25, QStringLiteral("05.12.2011 08:30:00"), 25, 0},
         "001 0000000000 0000000025 05.12.2011 08:30:00 0000000025 00000\r\n"},
        {{1000, 1234567, 0, QStringLiteral("05.12.2011 08:30:00"), 7, 0},
         "1000 0001234567 0000000000 05.12.2011 08:30:00 0000000007 00000\r\n"},
        {{111, 0, 9, QStringLiteral("31.01.2012 17:45:12"), 9, 3},
         "111 0000000000 0000000009 31.01.2012 17:45:12 0000000009 00003\r\n"},
        {{2, 4294967295LL, 12345678901LL, QStringLiteral("01.01.2024 00:00:00"), 12345678901LL, 123456},
         "002 4294967295 12345678901 01.01.2024 00:00:00 12345678901 123456\r\n"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(c.line.text(), QByteArray(c.text));
}

TEST(OnlineLogLine, FormatsPassesAndWritesMidnightAsTheDateAlone)
{
    OnlineLogLine approved{25, 310, 0, at(QStringLiteral("05.12.2011 12:01:17")), 3, 0};
    EXPECT_EQ(approved.text(), QByteArray("0000000025 0000000310 000 05.12.2011 12:01:17 00003 00\r\n"));
    OnlineLogLine refused = approved;
    refused.storedStatus = 1;
    EXPECT_EQ(refused.text(), QByteArray("0000000025 0000000310 001 05.12.2011 12:01:17 00003 00\r\n"));
    OnlineLogLine midnight{7, 8, 5, at(QStringLiteral("06.12.2011 00:00:00")), 12, 4};
    EXPECT_EQ(midnight.text(), QByteArray("0000000007 0000000008 005 06.12.2011 00012 04\r\n"));
}

TEST(RawPunchStore, RunsOfOneDayAppendToOneFileInTheDepoFolder)
{
    TempHome home(TempHome::Tables::None, at(QStringLiteral("05.12.2011 09:00:00")));
    const ProgramFolder &folder = home.settings().folder;
    ASSERT_FALSE(QDir(folder.depoDir()).exists());
    {
        RawPunchStore first(folder, home.clock());
        EXPECT_EQ(first.fileName(), folder.depoDir() + QStringLiteral("Vlm20111205.txt"));
        first.write({1, 0, 25, QStringLiteral("05.12.2011 08:30:00"), 25, 0});
    }
    home.clock().set(at(QStringLiteral("05.12.2011 17:00:00")));
    {
        RawPunchStore second(folder, home.clock());
        second.write({2, 0, 26, QStringLiteral("05.12.2011 16:59:00"), 26, 0});
    }
    bool crlf = false;
    const QStringList lines = journalLines(folder.depoDir() + QStringLiteral("Vlm20111205.txt"), &crlf);
    EXPECT_TRUE(crlf);
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("001 ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("002 ")));
}

TEST(RawPunchStore, ARunThatPassesMidnightKeepsTheFileOfItsStart)
{
    TempHome home(TempHome::Tables::None, at(QStringLiteral("05.12.2011 23:59:00")));
    RawPunchStore store(home.settings().folder, home.clock());
    home.clock().set(at(QStringLiteral("06.12.2011 00:03:00")));
    store.write({1, 0, 25, QStringLiteral("06.12.2011 00:02:00"), 25, 0});
    store.close();
    const QString depo = home.settings().folder.depoDir();
    EXPECT_EQ(journalLines(depo + QStringLiteral("Vlm20111205.txt")).size(), 1);
    EXPECT_FALSE(QFile::exists(depo + QStringLiteral("Vlm20111206.txt")));
}

TEST(RawPunchStore, ASecondRunCannotOpenTheFileWhileTheFirstHoldsIt)
{
    TempHome home(TempHome::Tables::None);
    const ProgramFolder &folder = home.settings().folder;
    auto first = std::make_unique<RawPunchStore>(folder, home.clock());
    try {
        RawPunchStore second(folder, home.clock());
        FAIL() << "a second writer opened the journal";
    } catch (const VeskError &e) {
        EXPECT_TRUE(e.message().contains(QStringLiteral("kullanılıyor"))) << e.message().toStdString();
    }
    // The on-line journal is a different file and not affected.
    OnlineLogStore online(folder, home.clock());
    first.reset();
    EXPECT_NO_THROW(RawPunchStore(folder, home.clock()));
}

TEST(OnlineLogStore, ASecondProgramRunOfTheDayAppendsAfterTheFirst)
{
    TempHome home(TempHome::Tables::None, at(QStringLiteral("05.12.2011 07:00:00")));
    const ProgramFolder &folder = home.settings().folder;
    for (int run = 1; run <= 2; ++run) {
        OnlineLogStore store(folder, home.clock());
        store.write({run, run, 0, at(QStringLiteral("05.12.2011 12:01:17")), 3, 0});
    }
    const QStringList lines = journalLines(folder.depoDir() + QStringLiteral("Onl20111205.txt"));
    ASSERT_EQ(lines.size(), 2);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("0000000001 ")));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("0000000002 ")));
}

TEST(RawPunchStore, AFolderThatCannotBeMadeFailsTheOpen)
{
    TempHome home(TempHome::Tables::None);
    const ProgramFolder &folder = home.settings().folder;
    QFile blocker(folder.path() + QStringLiteral("Depo"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly)); // a file where the folder should be
    blocker.close();
    EXPECT_THROW(RawPunchStore(folder, home.clock()), VeskError);
}
