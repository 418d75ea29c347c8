#include "support/CliRunner.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

TEST(HolidaysCommand, AddsAYearOnceAndPrintsWhatItAdded)
{
    QTemporaryDir dir;
    ASSERT_EQ(runCli({QStringLiteral("init"), QStringLiteral("--home"), dir.path()}).exitCode, 0);
    const QStringList call = {QStringLiteral("holidays"), QStringLiteral("--home"), dir.path(),
                              QStringLiteral("--year"), QStringLiteral("2026")};
    const CliResult first = runCli(call);
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    const QStringList lines = first.out.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    EXPECT_EQ(lines.size(), 17);
    EXPECT_EQ(lines.value(1), QStringLiteral("19.03.2026 3 Ramazan Bayramı Arifesi"));
    const CliResult second = runCli(call);
    EXPECT_EQ(second.exitCode, 0);
    EXPECT_TRUE(second.out.isEmpty());
    EXPECT_EQ(runCli({QStringLiteral("holidays"), QStringLiteral("--home"), dir.path(), QStringLiteral("--year"),
                      QStringLiteral("abc")})
                  .exitCode,
              2);
}
