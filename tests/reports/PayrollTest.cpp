#include "common/VeskError.h"
#include "reports/PayrollLayout.h"
#include "reports/PayrollTransferFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

PayrollRecord person(const QString &sicil)
{
    PayrollRecord r;
    r.sicilNo = sicil;
    r.name = QStringLiteral("Ayşe Yılmaz");
    r.personNo = 7;
    r.days = {21, 4, 1, 2, 0, 0, 3, 0, 0, 30};
    r.minutes = {510, 20, 59, 6000, 0, 0, 0, 0, 0, 90, 0, 0, 0, 15};
    return r;
}

QString refusal(const PayrollRecord &r)
{
    try {
        PayrollTransferFile::line(r);
    } catch (const VeskError &e) {
        return e.message();
    }
    return {};
}

TEST(PayrollLayout, HoursAsHundredthsTruncated)
{
    const struct
    {
        qint64 minutes;
        const char *text;
    } cases[] = {{510, "008.50"}, {20, "000.33"}, {59, "000.98"}, {6000, "100.00"}, {0, "000.00"}, {1, "000.01"},
                 {59999, "999.98"}, {60000, ""}, {-1, ""}};
    for (const auto &c : cases)
        EXPECT_EQ(PayrollLayout::hours(c.minutes), QString::fromLatin1(c.text)) << c.minutes;
    EXPECT_EQ(PayrollLayout::days(7), QStringLiteral("007"));
    EXPECT_EQ(PayrollLayout::days(999), QStringLiteral("999"));
    EXPECT_EQ(PayrollLayout::days(1000), QString());
}

TEST(PayrollLayout, LineHasTheFixedColumns)
{
    const QByteArray line = PayrollTransferFile::line(person(QStringLiteral("A12")));
    ASSERT_EQ(line.size(), 128);
    EXPECT_TRUE(line.endsWith("\r\n"));
    EXPECT_EQ(line.left(12), QByteArray("A12         "));
    EXPECT_EQ(line.mid(12, 30), QByteArray("021004001002000000003000000030"));
    EXPECT_EQ(line.mid(42, 24), QByteArray("008.50000.33000.98100.00"));
    EXPECT_EQ(line.mid(96, 6), QByteArray("001.50")); // Fz1
    EXPECT_EQ(line.mid(120, 6), QByteArray("000.25")); // Prim
    // Each field starts where the layout says.
    for (int i = 1; i < PayrollLayout::FieldCount; ++i)
        EXPECT_EQ(PayrollLayout::field(i).start, PayrollLayout::field(i - 1).start + PayrollLayout::field(i - 1).width);
}

TEST(PayrollLayout, RegistryNumberIsCutPaddedAndInCodePage1254)
{
    EXPECT_EQ(PayrollTransferFile::line(person(QStringLiteral("123456789012345"))).left(12), QByteArray("123456789012"));
    EXPECT_EQ(PayrollTransferFile::line(person(QStringLiteral("ŞĞİ-ığüçö"))).left(12),
              QByteArray("\xDE\xD0\xDD-\xFD\xF0\xFC\xE7\xF6   "));
    const QString message = refusal(person(QStringLiteral("Ж12")));
    EXPECT_TRUE(message.contains(QStringLiteral("Ayşe Yılmaz"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Sicil\""))) << message.toStdString();
}

TEST(PayrollLayout, ValuesThatDoNotFitAreRefusedByPersonAndField)
{
    PayrollRecord big = person(QStringLiteral("B1"));
    big.minutes.at(13) = 60000;
    QString message = refusal(big);
    EXPECT_TRUE(message.contains(QStringLiteral("Ayşe Yılmaz (sicil B1)"))) << message.toStdString();
    EXPECT_TRUE(message.contains(QStringLiteral("\"Pirim\""))) << message.toStdString();
    PayrollRecord negative = person(QStringLiteral("B1"));
    negative.minutes.at(3) = -5;
    EXPECT_TRUE(refusal(negative).contains(QStringLiteral("\"Devamsız Saat\"")));
    PayrollRecord days = person(QStringLiteral("B1"));
    days.days.at(9) = 1000;
    EXPECT_TRUE(refusal(days).contains(QStringLiteral("\"SSK Gün\"")));
}

TEST(PayrollLayout, DescriptionFileIs2134BytesOfCodePage1254)
{
    const QByteArray text = PayrollLayout::descriptionFile();
    EXPECT_EQ(text.size(), 2134);
    EXPECT_TRUE(text.startsWith("Velmora VESK 1.0 Aktar\xFDm Dosyas\xFD ...\r\n\r\n"));
    const QByteArray pirim = QByteArray("Pirim").leftJustified(24, ' ') + QByteArray("121").leftJustified(21, ' ')
        + QByteArray("6").leftJustified(20, ' ') + "(3.2) Say\xFDsal\r\n";
    EXPECT_TRUE(text.endsWith(pirim));
    EXPECT_EQ(text.count("\r\n"), 29);
}

TEST(PayrollTransferFile, WritesDescriptionBesideAndCreatesTheFolder)
{
    QTemporaryDir dir;
    PayrollTransferFile file;
    file.append(person(QStringLiteral("A1")));
    file.append(person(QStringLiteral("A2")));
    const QString path = dir.filePath(QStringLiteral("yeni/klasor/VelmoraVESK.txt"));
    file.write(path, QStringLiteral("01.02.2026 - 28.02.2026"));
    QFile data(path);
    ASSERT_TRUE(data.open(QIODevice::ReadOnly));
    EXPECT_EQ(data.readAll().size(), 2 * 128);
    EXPECT_EQ(QFile(dir.filePath(QStringLiteral("yeni/klasor/Aciklama20.txt"))).size(), 2134);
}

// What a refusal says about the file left at the path: its period while the
// note beside it was written with exactly that file, otherwise that the
// period is unknown; or that no file is there.
TEST(PayrollTransferFile, ARefusalNamesThePeriodOfTheFileLeftAtThePath)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("aktar/VelmoraVESK.txt"));
    EXPECT_TRUE(PayrollTransferFile::keptFileNote(path).contains(QStringLiteral("önceki bir dosya yok")));

    PayrollTransferFile march;
    march.append(person(QStringLiteral("A1")));
    march.write(path, QStringLiteral("01.03.2026 - 31.03.2026"));
    const QString noted = PayrollTransferFile::keptFileNote(path);
    EXPECT_TRUE(noted.contains(QStringLiteral("01.03.2026 - 31.03.2026 dönemine ait"))) << noted.toStdString();

    // Replaced by something else: the note no longer fits the file.
    QFile other(path);
    ASSERT_TRUE(other.open(QIODevice::WriteOnly));
    other.write("elle yazılmış\r\n");
    other.close();
    const QString unknown = PayrollTransferFile::keptFileNote(path);
    EXPECT_TRUE(unknown.contains(QStringLiteral("hangi döneme ait olduğu bilinmiyor"))) << unknown.toStdString();
    EXPECT_FALSE(unknown.contains(QStringLiteral("01.03.2026")));
}

} // namespace
