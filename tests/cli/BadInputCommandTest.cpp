#include "TableChecksum.h"

#include "store/Database.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/sysmacros.h>

using namespace Qt::StringLiterals;

namespace {

// A saved report written by hand: `pages` empty pages of w × h points.
QByteArray savedReport(quint32 pages, double w, double h)
{
    QByteArray payload;
    const auto num = [&payload](auto v) {
        char b[sizeof v];
        qToLittleEndian(v, b);
        payload.append(b, sizeof v);
    };
    const auto real = [&num](double v) {
        quint64 bits;
        std::memcpy(&bits, &v, sizeof bits);
        num(bits);
    };
    const auto text = [&](const QByteArray &t) {
        num(quint32(t.size()));
        payload.append(t);
    };
    text("Deneme");
    num(qint32(0xffff)); // export mask
    num(qint32(0));      // lines
    num(quint32(1));     // one style
    text("DejaVu Sans");
    real(10);
    num(quint8(0));
    num(quint32(0));
    num(quint32(0xffffff));
    num(qint32(0));
    real(0.5);
    num(quint32(0)); // strings
    num(quint32(0)); // column keys
    num(quint32(0)); // images
    num(pages);
    for (quint32 p = 0; p < pages; ++p) {
        real(w);
        real(h);
        num(quint32(0));
    }
    num(quint8(0)); // no spreadsheet mirror
    const QByteArray compressed = qCompress(payload, 9);
    QByteArray file("VESKVRP\0", 8);
    char b[4];
    qToLittleEndian<quint16>(1, b);
    file.append(b, 2);
    qToLittleEndian<quint16>(0, b);
    file.append(b, 2);
    qToLittleEndian<quint32>(quint32(payload.size()), b);
    file.append(b, 4);
    qToLittleEndian<quint32>(quint32(compressed.size()), b);
    file.append(b, 4);
    file.append(QCryptographicHash::hash(compressed, QCryptographicHash::Sha256));
    file.append(compressed);
    return file;
}

void writeFile(const QString &path, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

struct Case
{
    const char *name;
    QStringList arguments; // "{home}" and "{dir}" are replaced
    int exitCode;
    const char *errContains;
};

class BadInputCommandTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Database &db = home.db();
        db.exec(u"INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\") "
                u"VALUES (1, 'Gündüz', '08:00:00', '17:00:00', 7, 6)"_s);
        db.exec(u"INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (2, 'Mazeret')"_s);
        db.exec(u"INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"Aylik\") VALUES (1, 'Ali', 100000000), (2, 'Ayşe', 0)"_s);
        db.exec(u"INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"DUZ\") SELECT \"KAYITNO\", '2026-03-02 08:00:00', 0 "
                u"FROM \"Personel\""_s);
        dir = home.path() + u"cikti/"_s;
        ASSERT_TRUE(QDir().mkpath(dir));
        ASSERT_EQ(::mkfifo(QFile::encodeName(dir + u"boru"_s).constData(), 0600), 0);
        // A device node like /dev/null, made here so that a fault replaces
        // only a copy.
        hasDevice = ::mknod(QFile::encodeName(dir + u"aygit"_s).constData(), S_IFCHR | 0600, makedev(1, 3)) == 0;
        writeFile(dir + u"rapor.vrp"_s, savedReport(1, 595.28, 841.89));
        writeFile(dir + u"dev-sayfa.vrp"_s, savedReport(1, 19999, 19999));
        writeFile(dir + u"cok-sayfa.vrp"_s, savedReport(100000, 595.28, 841.89));
        writeFile(dir + u"VelmoraVESK.txt"_s, "iyi bordro dosyası\n");
    }

    QStringList expand(const QStringList &arguments) const
    {
        QStringList out;
        for (QString a : arguments)
            out.append(a.replace(u"{home}"_s, home.path()).replace(u"{dir}"_s, dir));
        return out;
    }

    TempHome home;
    QString dir;
    bool hasDevice = false;
};

TEST_F(BadInputCommandTest, RefusedWithOneLineAndNothingChanged)
{
    const QString typo = home.path() + u"yazim-hatasi"_s;
    QList<Case> cases = {
        {"year typo in bulk punches",
         {u"bulk"_s, u"punches"_s, u"--from"_s, u"01.04.0026"_s, u"--to"_s, u"30.04.2026"_s, u"--shift"_s, u"1"_s},
         2, "01.01.1900 ile 31.12.2100"},
        {"bulk punches over a year",
         {u"bulk"_s, u"punches"_s, u"--from"_s, u"01.01.2025"_s, u"--to"_s, u"31.03.2026"_s, u"--shift"_s, u"1"_s},
         2, "en çok 366 gün"},
        {"bulk leave in year 3000",
         {u"bulk"_s, u"leave"_s, u"--start"_s, u"01.04.3000 08:00"_s, u"--end"_s, u"01.04.3000 12:00"_s, u"--type"_s,
          u"2"_s},
         2, "01.01.1900 ile 31.12.2100"},
        {"leave type not defined",
         {u"bulk"_s, u"leave"_s, u"--start"_s, u"01.04.2026 08:00"_s, u"--end"_s, u"01.04.2026 12:00"_s, u"--type"_s,
          u"9"_s},
         1, "İzin türü 9 tanımlı değil; tanımlı türler: 2 Mazeret."},
        {"payment past the column",
         {u"bulk"_s, u"payment"_s, u"--date"_s, u"01.04.2026"_s, u"--kind"_s, u"10"_s, u"--amount"_s,
          u"1000000000000000"_s},
         2, "en çok 922.337.203.685.477,5807"},
        {"raise past the column",
         {u"bulk"_s, u"wage"_s, u"--rate"_s, u"100000000000000"_s}, 1, "en büyük tutarı (922.337.203.685.477,5807)"},
        {"empty selection", {u"bulk"_s, u"leave"_s, u"--start"_s, u"01.04.2026 08:00"_s, u"--end"_s,
                             u"01.04.2026 12:00"_s, u"--type"_s, u"2"_s, u"--selected"_s},
         3, "seçilen personel listesi boş"},
        {"typo home for payroll", {u"payroll"_s, u"--home"_s, typo, u"--out"_s, u"{dir}VelmoraVESK.txt"_s}, 2,
         "bir VESK klasörü değil"},
        {"typo home for report",
         {u"report"_s, u"--home"_s, typo, u"--kind"_s, u"1"_s, u"--format"_s, u"pdf"_s, u"--out"_s, u"{dir}r.pdf"_s},
         2, "bir VESK klasörü değil"},
        {"report into a fifo",
         {u"report"_s, u"--kind"_s, u"1"_s, u"--format"_s, u"pdf"_s, u"--out"_s, u"{dir}boru"_s}, 2,
         "normal bir dosya değil"},
        {"payroll into a fifo", {u"payroll"_s, u"--out"_s, u"{dir}boru"_s}, 1, "normal bir dosya değil"},
        {"render into a fifo",
         {u"render"_s, u"--in"_s, u"{dir}rapor.vrp"_s, u"--format"_s, u"png"_s, u"--out"_s, u"{dir}boru"_s}, 2,
         "normal bir dosya değil"},
        {"render over its input",
         {u"render"_s, u"--in"_s, u"{dir}rapor.vrp"_s, u"--format"_s, u"pdf"_s, u"--out"_s, u"{dir}../cikti/rapor.vrp"_s},
         2, "--out ile --in aynı dosya"},
        {"render to an empty name",
         {u"render"_s, u"--in"_s, u"{dir}rapor.vrp"_s, u"--format"_s, u"pdf"_s, u"--out"_s, u""_s}, 2,
         "--out bir dosya adı olmalı"},
        {"oversized page",
         {u"render"_s, u"--in"_s, u"{dir}dev-sayfa.vrp"_s, u"--format"_s, u"png"_s, u"--out"_s, u"{dir}dev.png"_s}, 1,
         "Rapor dosyası bozuk"},
        {"too many pages",
         {u"render"_s, u"--in"_s, u"{dir}cok-sayfa.vrp"_s, u"--format"_s, u"pdf"_s, u"--out"_s, u"{dir}cok.pdf"_s}, 1,
         "Rapor dosyası bozuk"},
        {"unknown option", {u"compute"_s, u"--from"_s, u"01.03.2026"_s, u"--to"_s, u"31.03.2026"_s, u"--hizli"_s}, 2,
         "bilinmeyen seçenek 'hizli'"},
        {"month with a slash", {u"carry-over"_s, u"--month"_s, u"2026/01"_s}, 2, "--month yyyy-aa"},
        {"name that is not UTF-8",
         {u"report"_s, u"--kind"_s, u"1"_s, u"--format"_s, u"pdf"_s, u"--out"_s, u"{dir}"_s + QChar(0xD800) + u".pdf"_s},
         2, "geçerli UTF-8 değil"},
    };
    if (hasDevice) {
        cases.append({"report into a device node",
                      {u"report"_s, u"--kind"_s, u"1"_s, u"--format"_s, u"htm"_s, u"--out"_s, u"{dir}aygit"_s}, 2,
                      "normal bir dosya değil"});
        cases.append({"payroll into a device node", {u"payroll"_s, u"--out"_s, u"{dir}aygit"_s}, 1,
                      "normal bir dosya değil"});
    }

    // The commands prepare the tables of today's period first; init does
    // that once here, so that the checksum sees only what a refusal did.
    ASSERT_EQ(runCli({u"init"_s, u"--home"_s, home.path()}).exitCode, 0);
    const QString before = tableChecksum(home.settings().dataFile(), home.settings().rootFile());
    const QStringList filesBefore = QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot);
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        QStringList arguments = expand(c.arguments);
        if (!arguments.contains(u"--home"_s))
            arguments << u"--home"_s << home.path();
        const CliResult r = runCli(arguments);
        EXPECT_EQ(r.exitCode, c.exitCode) << r.err.toStdString();
        EXPECT_TRUE(r.err.contains(QString::fromUtf8(c.errContains))) << r.err.toStdString();
        EXPECT_EQ(r.err.count(u'\n'), 1) << r.err.toStdString();
        EXPECT_TRUE(r.err.endsWith(u'\n'));
        EXPECT_EQ(tableChecksum(home.settings().dataFile(), home.settings().rootFile()).toStdString(),
                  before.toStdString());
    }
    EXPECT_EQ(QDir(dir).entryList(QDir::AllEntries | QDir::NoDotAndDotDot), filesBefore);
    EXPECT_FALSE(QFileInfo::exists(typo));
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(dir + u"boru"_s).constData(), &st), 0);
    EXPECT_TRUE(S_ISFIFO(st.st_mode));
    if (hasDevice) {
        ASSERT_EQ(::stat(QFile::encodeName(dir + u"aygit"_s).constData(), &st), 0);
        EXPECT_TRUE(S_ISCHR(st.st_mode));
    }
    QFile payroll(dir + u"VelmoraVESK.txt"_s);
    ASSERT_TRUE(payroll.open(QIODevice::ReadOnly));
    EXPECT_EQ(payroll.readAll(), QByteArray("iyi bordro dosyası\n"));
}

TEST_F(BadInputCommandTest, AReportPageIsDrawnAsACompressedPicture)
{
    const CliResult r = runCli({u"render"_s, u"--home"_s, home.path(), u"--in"_s, dir + u"rapor.vrp"_s, u"--format"_s,
                                u"png"_s, u"--out"_s, dir + u"sayfa.png"_s});
    ASSERT_EQ(r.exitCode, 0) << r.err.toStdString();
    // An A4 page at 150 dpi is 1240 × 1754 pixels, 8.7 MB unpacked; a blank
    // one packs to a few kilobytes.
    const QFileInfo png(dir + u"sayfa.png"_s);
    ASSERT_TRUE(png.isFile());
    EXPECT_LT(png.size(), 200 * 1024);
    EXPECT_GT(png.size(), 0);
}

} // namespace
