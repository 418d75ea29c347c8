#include "reports/ReportKind.h"
#include "reports/output/ExportFormats.h"
#include "support/CliRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// The detailed and wage reports from the command line on a computed demo
// site: every format of the kind's mask is written, the others refused.
TEST(DetailedReportCli, EveryFormatTheKindOffers)
{
    QTemporaryDir dir;
    const QStringList home{QStringLiteral("--home"), dir.path()};
    ASSERT_EQ(runCli(QStringList{QStringLiteral("demo")} + home
                     + QStringList{QStringLiteral("--persons"), QStringLiteral("4"), QStringLiteral("--from"),
                                   QStringLiteral("2024-03-01"), QStringLiteral("--to"), QStringLiteral("2024-03-31")})
                  .exitCode,
              0);
    ASSERT_EQ(runCli(QStringList{QStringLiteral("compute")} + home
                     + QStringList{QStringLiteral("--from"), QStringLiteral("01.03.2024"), QStringLiteral("--to"),
                                   QStringLiteral("31.03.2024")})
                  .exitCode,
              0);
    for (int kind : {0, 18, 19}) {
        for (const char *name : {"pdf", "xlsx", "txt", "csv"}) {
            const ExportFormatInfo *format = ExportFormats::byName(QString::fromLatin1(name));
            ASSERT_NE(format, nullptr);
            const bool offered = (ReportKind::find(kind)->exportMask & format->bit) != 0;
            const QString out = dir.filePath(QStringLiteral("cikti/k%1%2").arg(kind).arg(format->extension));
            const CliResult run = runCli(QStringList{QStringLiteral("report")} + home
                                         + QStringList{QStringLiteral("--kind"), QString::number(kind), QStringLiteral("--format"),
                                                       QString::fromLatin1(name), QStringLiteral("--out"), out});
            SCOPED_TRACE(QStringLiteral("kind %1 %2").arg(kind).arg(QString::fromLatin1(name)).toStdString());
            EXPECT_EQ(run.exitCode, offered ? 0 : 2) << run.err.toStdString();
            EXPECT_EQ(QFile(out).size() > 0, offered);
        }
    }
    // Only the detailed report and the wage total offer plain text.
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("cikti/k0.txt"))));
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("cikti/k18.txt"))));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("UcrAciklama20.txt"))));
}

} // namespace
