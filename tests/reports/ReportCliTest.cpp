#include "support/CliRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList home(const QTemporaryDir &dir)
{
    return {QStringLiteral("--home"), dir.path()};
}

TEST(ReportCli, ReportPayrollAndRenderOfADemoSite)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home(dir)
                     + QStringList{QStringLiteral("--persons"), QStringLiteral("30"), QStringLiteral("--from"),
                                   QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("2024-03-31")})
                  .exitCode,
              0);
    ASSERT_EQ(runCli(QStringList{QStringLiteral("compute")} + home(dir)
                     + QStringList{QStringLiteral("--from"), QStringLiteral("01.03.2024"), QStringLiteral("--to"),
                                   QStringLiteral("31.03.2024")})
                  .exitCode,
              0);
    const QString vrp = dir.filePath(QStringLiteral("cikti/toplam.vrp"));
    const CliResult report = runCli(QStringList{QStringLiteral("report")} + home(dir)
                                    + QStringList{QStringLiteral("--kind"), QStringLiteral("1"), QStringLiteral("--format"),
                                                  QStringLiteral("vrp"), QStringLiteral("--out"), vrp});
    ASSERT_EQ(report.exitCode, 0) << report.err.toStdString();
    // The transfer file of the default "Dosya" was written with the report.
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("VelmoraVESK.txt"))).size(), 30 * 128);

    const QString pdf = dir.filePath(QStringLiteral("cikti/yeniden.pdf"));
    const CliResult render = runCli(QStringList{QStringLiteral("render")} + home(dir)
                                    + QStringList{QStringLiteral("--in"), vrp, QStringLiteral("--format"), QStringLiteral("pdf"),
                                                  QStringLiteral("--out"), pdf});
    ASSERT_EQ(render.exitCode, 0) << render.err.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");

    const QString payroll = dir.filePath(QStringLiteral("bordro/aktar.txt"));
    const CliResult pay = runCli(QStringList{QStringLiteral("payroll")} + home(dir)
                                 + QStringList{QStringLiteral("--out"), payroll});
    ASSERT_EQ(pay.exitCode, 0) << pay.err.toStdString();
    EXPECT_EQ(QFile(payroll).size(), 30 * 128);
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("bordro/Aciklama20.txt"))).size(), 2134);
}

TEST(ReportCli, RefusesAFormatOutsideTheKindsMaskAndUnknownKinds)
{
    QTemporaryDir dir;
    const CliResult text = runCli(QStringList{QStringLiteral("report")} + home(dir)
                                  + QStringList{QStringLiteral("--kind"), QStringLiteral("24"), QStringLiteral("--format"),
                                                QStringLiteral("txt"), QStringLiteral("--out"), dir.filePath(QStringLiteral("x.txt"))});
    EXPECT_EQ(text.exitCode, 2);
    EXPECT_TRUE(text.err.contains(QStringLiteral("kaydedilemez"))) << text.err.toStdString();
    const CliResult kind = runCli(QStringList{QStringLiteral("report")} + home(dir)
                                  + QStringList{QStringLiteral("--kind"), QStringLiteral("25"), QStringLiteral("--format"),
                                                QStringLiteral("pdf"), QStringLiteral("--out"), dir.filePath(QStringLiteral("x.pdf"))});
    EXPECT_EQ(kind.exitCode, 2);
    const CliResult list = runCli(QStringList{QStringLiteral("report")} + home(dir) + QStringList{QStringLiteral("--list")});
    EXPECT_EQ(list.exitCode, 0);
    EXPECT_TRUE(list.out.contains(QStringLiteral(" 1  Toplam Çalışma\n")));
    EXPECT_TRUE(list.out.contains(QStringLiteral("24  Personel Listesi\n")));
}

} // namespace
