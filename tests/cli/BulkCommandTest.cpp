#include "store/Database.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <gtest/gtest.h>

namespace {
QString s(const char *text)
{
    return QString::fromUtf8(text);
}
} // namespace

TEST(BulkCommand, PunchesAndLeaveForTheSelectedPersons)
{
    TempHome home;
    Database &db = home.db();
    db.exec(s("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\") "
              "VALUES (1, 'Gece', '22:00:00', '06:00:00', 7, 6)"));
    db.exec(s("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (2, 'Mazeret')"));
    db.exec(s("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (1, 'Ali'), (2, 'Ayşe')"));
    db.exec(s("INSERT INTO kok.\"PerSec\" (\"KAYITNO\") SELECT \"KAYITNO\" FROM \"Personel\" WHERE \"NO\" = 2"));
    const QStringList homeArgs = {s("--home"), home.path()};

    const CliResult punches = runCli(QStringList{s("bulk"), s("punches"), s("--from"), s("04.03.2024"), s("--to"),
                                                 s("10.03.2024"), s("--shift"), s("1"), s("--selected")}
                                     + homeArgs);
    ASSERT_EQ(punches.exitCode, 0) << punches.err.toStdString();
    EXPECT_TRUE(punches.out.startsWith(s("1 kişi, 10 satır, 0 atlandı, "))) << punches.out.toStdString();
    EXPECT_EQ(db.scalar(s("SELECT count(*) FROM \"Kayitlar\" k JOIN \"Personel\" p ON p.\"KAYITNO\" = k.\"KAYITNO\" "
                          "WHERE p.\"NO\" = 2 AND k.\"DUZ\" = 10"))
                  .toInt(),
              10);
    EXPECT_EQ(db.scalar(s("SELECT max(\"GIRIS\") FROM \"Kayitlar\"")).toString(), s("2024-03-09 06:00:00"));

    const CliResult leave = runCli(QStringList{s("bulk"), s("leave"), s("--start"), s("04.03.2024 08:00"), s("--end"),
                                               s("04.03.2024 10:30"), s("--type"), s("2")}
                                   + homeArgs);
    ASSERT_EQ(leave.exitCode, 0) << leave.err.toStdString();
    EXPECT_TRUE(leave.out.startsWith(s("2 kişi, 2 satır, 0 atlandı, "))) << leave.out.toStdString();
}

TEST(BulkCommand, BadRequestsAreRefusedWithOneLine)
{
    TempHome home;
    const QStringList homeArgs = {s("--home"), home.path()};
    const CliResult backwards = runCli(QStringList{s("bulk"), s("leave"), s("--start"), s("04.03.2024 10:00"), s("--end"),
                                                   s("04.03.2024 08:00"), s("--type"), s("1")}
                                       + homeArgs);
    EXPECT_EQ(backwards.exitCode, 2);
    EXPECT_EQ(backwards.err, s("vesk-cli bulk: İzin bitişi başlangıcından sonra olmalı.\n"));
    const CliResult unknown = runCli(QStringList{s("bulk"), s("vacation")} + homeArgs);
    EXPECT_EQ(unknown.exitCode, 2);
    const CliResult noTime = runCli(QStringList{s("bulk"), s("leave"), s("--start"), s("04.03.2024"), s("--end"),
                                                s("05.03.2024 08:00"), s("--type"), s("1")}
                                    + homeArgs);
    EXPECT_EQ(noTime.exitCode, 2);
    EXPECT_TRUE(noTime.err.contains(s("--start okunamadı"))) << noTime.err.toStdString();
}
