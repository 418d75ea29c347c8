#include "app/ClockText.h"
#include "app/DataFolderChange.h"
#include "app/LogIn.h"
#include "settings/PasswordHash.h"
#include "period/PeriodList.h"
#include "settings/ProgramSettings.h"
#include "app/SingleInstance.h"
#include "common/Prompter.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"
#include "store/TableSchemas.h"

#include <QSignalSpy>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

TEST(ClockText, DayMonthNameYearTimeAndDayName)
{
    EXPECT_EQ(clockText(Moment::fromDateTime(QDate(2024, 1, 5), QTime(14, 3, 22))),
              QStringLiteral("05.Ocak.2024 14:03:22 Cuma"));
    EXPECT_EQ(clockText(Moment::fromDateTime(QDate(2026, 8, 30), QTime(0, 0, 0))),
              QStringLiteral("30.Ağustos.2026 00:00:00 Pazar"));
}

TEST(LogIn, UserNameAndPasswordMatchExactly)
{
    ProgramSettings s;
    EXPECT_FALSE(LogIn::isRequired(s));
    s.girisK = QStringLiteral("Yonetici");
    s.girisS = PasswordHash::hash(QStringLiteral("Gizli1"));
    EXPECT_TRUE(LogIn::isRequired(s));
    EXPECT_TRUE(LogIn::accepts(s, QStringLiteral("Yonetici"), QStringLiteral("Gizli1")));
    EXPECT_FALSE(LogIn::accepts(s, QStringLiteral("yonetici"), QStringLiteral("Gizli1")));
    EXPECT_FALSE(LogIn::accepts(s, QStringLiteral("YONETICI"), QStringLiteral("Gizli1")));
    EXPECT_FALSE(LogIn::accepts(s, QStringLiteral("Yonetici"), QStringLiteral("gizli1")));
    // A clear-text password from an older settings file still logs in.
    s.girisS = QStringLiteral("eski");
    EXPECT_TRUE(LogIn::accepts(s, QStringLiteral("Yonetici"), QStringLiteral("eski")));
}

TEST(DataFolderChange, SameFoldersWithOrWithoutSeparatorChangeNothing)
{
    ProgramSettings s;
    s.veriTabani = QStringLiteral("/srv/vesk/Veri/");
    s.netFileDir = QStringLiteral("/srv/vesk/NetDir/");
    EXPECT_FALSE(DataFolderChange(QStringLiteral("/srv/vesk/Veri"), QStringLiteral("/srv/vesk/NetDir")).changes(s));
    EXPECT_FALSE(DataFolderChange(QStringLiteral("/srv/vesk/Veri/"), QStringLiteral("/srv/vesk/NetDir/")).changes(s));
    EXPECT_TRUE(DataFolderChange(QStringLiteral("/srv/other"), QStringLiteral("/srv/vesk/NetDir")).changes(s));
    EXPECT_EQ(DataFolderChange(QStringLiteral("/srv/other"), QStringLiteral("/n")).dataFolder(), QStringLiteral("/srv/other/"));

    EXPECT_EQ(DataFolderChange::question(false),
              QStringLiteral("Programın kullandığı verilerin tümünün değiştirilmesini seçtiniz!\n"
                             "Yeni yerdeki veriler yüklenecek.\nEmin misiniz?"));
    EXPECT_EQ(DataFolderChange::question(true),
              QStringLiteral("Programın kullandığı verilerin tümünün değiştirilmesini seçtiniz!\n"
                             "Açık olan tüm pencereler kapatılıp Yeni yerdeki veriler yüklenecek.\nEmin misiniz?"));
}

TEST(PeriodList, ListsClosedMonthsFromArchivePersonTables)
{
    QTemporaryDir dir;
    ProgramSettings s = ProgramSettings::forHome(ProgramFolder(dir.path()));
    ScriptedPrompter prompter;
    PrepareDatabase(s, prompter);
    Database db(s.dataFile(), s.rootFile());

    PeriodList empty = PeriodList::build(db);
    EXPECT_EQ(empty.lines(), QStringList{QStringLiteral("Devir Yapılmamış...")});
    EXPECT_FALSE(empty.isEnabled());

    for (const char *name : {"202402Per", "202402Kay", "202402Mes", "202402Iz", "202311Per", "202311Kay", "202311Mes"})
        db.createTable(Location::Data, QString::fromLatin1(name), TableSchemas::tatil());
    const PeriodList list = PeriodList::build(db);
    EXPECT_EQ(list.lines(), (QStringList{QStringLiteral("Önceki Bilgiler..."),
                                          QStringLiteral("2023  Kasım Dosyalar Eksik..."),
                                          QStringLiteral("2024  Şubat")}));
    EXPECT_EQ(list.months(), (QList<int>{0, 11, 2}));
    EXPECT_TRUE(list.isEnabled());
}

TEST(SingleInstance, SecondStartBringsTheFirstForward)
{
    const QString key = SingleInstance::keyFor(QStringLiteral("VESK test ") + QUuid::createUuid().toString(QUuid::Id128),
                                               QStringLiteral("/tmp/home"));
    auto first = std::make_unique<SingleInstance>(key);
    ASSERT_TRUE(first->claim());
    QSignalSpy activated(first.get(), &SingleInstance::activationRequested);

    SingleInstance second(key);
    EXPECT_FALSE(second.claim());
    EXPECT_TRUE(second.activateRunning(3000));
    EXPECT_TRUE(activated.wait(3000));

    // Once the first has ended, the next start is the first again.
    first.reset();
    SingleInstance third(key);
    EXPECT_TRUE(third.claim());
}

TEST(SingleInstance, KeysFollowTitleAndHome)
{
    const QString a = SingleInstance::keyFor(QStringLiteral("VESK 1.0"), QStringLiteral("/a"));
    EXPECT_EQ(a, SingleInstance::keyFor(QStringLiteral("VESK 1.0"), QStringLiteral("/a/")));
    EXPECT_NE(a, SingleInstance::keyFor(QStringLiteral("VESK 1.0"), QStringLiteral("/b")));
    EXPECT_NE(a, SingleInstance::keyFor(QStringLiteral("VESK 1.1"), QStringLiteral("/a")));
    EXPECT_TRUE(a.startsWith(QStringLiteral("VESK_1.0-")));
}
