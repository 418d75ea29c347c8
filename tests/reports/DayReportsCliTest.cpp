#include "reports/ReportKind.h"
#include "reports/output/ExportFormats.h"
#include "support/CliRunner.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace {

// The daily list, the absence lists and the monthly grid from the command
// line, in every format their mask offers, on a small computed demo site.
TEST(DayReportsCli, EveryKindInEveryOfferedFormat)
{
    QTemporaryDir dir;
    const QStringList home{u"--home"_s, dir.path()};
    ASSERT_EQ(runCli(QStringList{u"demo"_s} + home
                     + QStringList{u"--persons"_s, u"6"_s, u"--from"_s, u"2024-03-01"_s, u"--to"_s, u"2024-03-10"_s})
                  .exitCode,
              0);
    ASSERT_EQ(runCli(QStringList{u"compute"_s} + home + QStringList{u"--from"_s, u"01.03.2024"_s, u"--to"_s, u"10.03.2024"_s})
                  .exitCode,
              0);
    const QList<std::pair<int, QStringList>> kinds{
        {2, {u"--from"_s, u"04.03.2024"_s, u"--to"_s, u"05.03.2024"_s}},
        {3, {u"--from"_s, u"04.03.2024"_s}},
        {4, {}},
        {15, {u"--from"_s, u"04.03.2024"_s}},
    };
    for (const auto &[kind, parameters] : kinds) {
        for (const ExportFormatInfo &format : ExportFormats::offered(ReportKind::find(kind)->exportMask)) {
            const QString out = dir.filePath(QStringLiteral("cikti/k%1%2").arg(kind).arg(format.extension));
            const CliResult run = runCli(QStringList{u"report"_s} + home
                                         + QStringList{u"--kind"_s, QString::number(kind), u"--format"_s, format.name,
                                                       u"--out"_s, out}
                                         + parameters);
            ASSERT_EQ(run.exitCode, 0) << kind << ' ' << format.name.toStdString() << ' ' << run.err.toStdString();
        }
    }
    // Without a start time the not-yet-in list is as of 08:00.
    QFile page(dir.filePath(u"cikti/k15.htm"_s));
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    EXPECT_TRUE(QString::fromUtf8(page.readAll()).contains(u"04.03.2024 08:00"_s));
    // The scratch computations leave no lock files behind.
    const QStringList locks = QDir(dir.path() + u"/Veri"_s).entryList({u"*.lock"_s});
    for (const QString &lock : locks)
        EXPECT_FALSE(lock.contains(u"rapor"_s) || lock.contains(u"gelmpuan"_s)) << lock.toStdString();
}

} // namespace
