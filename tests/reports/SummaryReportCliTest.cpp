#include "support/CliRunner.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QStringList args(std::initializer_list<const char *> list)
{
    QStringList out;
    for (const char *a : list)
        out << QString::fromUtf8(a);
    return out;
}

QByteArray head(const QString &path, int bytes)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.read(bytes) : QByteArray();
}

TEST(SummaryReportCli, EveryKindWritesEachFormatOfItsMask)
{
    QTemporaryDir dir;
    const QStringList home{QStringLiteral("--home"), dir.path()};
    ASSERT_EQ(runCli(args({"demo"}) + home + args({"--persons", "12", "--from", "2026-03-01", "--to", "2026-03-31"})).exitCode, 0);
    ASSERT_EQ(runCli(args({"compute"}) + home + args({"--from", "01.03.2026", "--to", "31.03.2026"})).exitCode, 0);
    const struct
    {
        const char *kind;
        QStringList extra;
    } kinds[] = {{"5", {}},  {"6", {}},  {"7", args({"--overtime", "1,5"})}, {"8", args({"--class", "2"})},
                 {"9", {}},  {"10", {}}, {"11", {}}, {"12", args({"--leave", "1,2"})}, {"13", args({"--leave", "1,2"})},
                 {"22", args({"--overtime", "1,2,3,4,5"})}, {"23", {}}};
    for (const auto &k : kinds) {
        for (const char *format : {"pdf", "xlsx"}) {
            const QString out = dir.filePath(QStringLiteral("cikti/k%1.%2").arg(QString::fromLatin1(k.kind), QString::fromLatin1(format)));
            const CliResult r = runCli(args({"report"}) + home + args({"--kind", k.kind, "--format", format, "--out"})
                                       + QStringList{out} + k.extra);
            ASSERT_EQ(r.exitCode, 0) << k.kind << " " << format << ": " << r.err.toStdString();
            EXPECT_FALSE(head(out, 4).isEmpty()) << k.kind << " " << format;
        }
        EXPECT_EQ(head(dir.filePath(QStringLiteral("cikti/k%1.pdf").arg(QString::fromLatin1(k.kind))), 5), QByteArray("%PDF-"));
        EXPECT_EQ(head(dir.filePath(QStringLiteral("cikti/k%1.xlsx").arg(QString::fromLatin1(k.kind))), 2), QByteArray("PK"));
    }
    // Plain text is not among these forms' formats; a leave report needs its types.
    EXPECT_EQ(runCli(args({"report"}) + home + args({"--kind", "5", "--format", "txt", "--out"})
                     + QStringList{dir.filePath(QStringLiteral("x.txt"))})
                  .exitCode,
              2);
    const CliResult noLeave = runCli(args({"report"}) + home + args({"--kind", "13", "--format", "pdf", "--out"})
                                     + QStringList{dir.filePath(QStringLiteral("x.pdf"))});
    EXPECT_NE(noLeave.exitCode, 0);
    EXPECT_TRUE(noLeave.err.contains(QStringLiteral("En az bir izin türü seçilmelidir."))) << noLeave.err.toStdString();
}

} // namespace
