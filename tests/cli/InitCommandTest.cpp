#include "support/CliRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(InitCommand, CreatesTablesOnceThenReportsNothingToDo)
{
    QTemporaryDir dir;
    const CliResult first = runCli({QStringLiteral("init"), QStringLiteral("--home"), dir.path()});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_EQ(first.out.count(QStringLiteral("oluşturuldu: ")), 23) << first.out.toStdString();
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/Veri/VelmoraVESK.db")));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/VelmoraVESK.ini")));
    EXPECT_TRUE(QFile::exists(dir.path() + QStringLiteral("/Cfg/VelmoraVESK.ini")));

    const CliResult second = runCli({QStringLiteral("init"), QStringLiteral("--home"), dir.path()});
    ASSERT_EQ(second.exitCode, 0);
    EXPECT_FALSE(second.out.contains(QStringLiteral("oluşturuldu")));
    EXPECT_FALSE(second.out.contains(QStringLiteral("güncellendi")));
}

TEST(InitCommand, UnusableFoldersFailWithOneClearLine)
{
    QTemporaryDir dir;
    // A home below a plain file cannot be created.
    QFile blocker(dir.path() + QStringLiteral("/file"));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    const CliResult r = runCli({QStringLiteral("init"), QStringLiteral("--home"), blocker.fileName() + QStringLiteral("/home")});
    EXPECT_EQ(r.exitCode, 1);
    EXPECT_EQ(r.err.count(QLatin1Char('\n')), 1) << r.err.toStdString();
    EXPECT_TRUE(r.err.startsWith(QStringLiteral("vesk-cli init: "))) << r.err.toStdString();

    // A data folder that does not exist.
    QFile ini(dir.path() + QStringLiteral("/VelmoraVESK.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[Options]\r\nVeriTabani=" + dir.path().toUtf8() + "/yok/\r\n");
    ini.close();
    const CliResult missing = runCli({QStringLiteral("init"), QStringLiteral("--home"), dir.path()});
    EXPECT_EQ(missing.exitCode, 1);
    EXPECT_TRUE(missing.err.contains(QStringLiteral("Veri klasörü bulunamadı"))) << missing.err.toStdString();
}

TEST(Cli, UnknownCommandIsABadCall)
{
    const CliResult r = runCli({QStringLiteral("nosuch")});
    EXPECT_EQ(r.exitCode, 2);
    EXPECT_TRUE(r.err.contains(QStringLiteral("bilinmeyen komut")));
}
