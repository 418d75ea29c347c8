#include "reports/SampleDocument.h"
#include "reports/output/CsvExport.h"
#include "reports/output/HtmlExport.h"
#include "reports/output/ImageExport.h"
#include "reports/output/LogicalRows.h"
#include "reports/output/PdfExport.h"
#include "reports/output/RtfExport.h"
#include "reports/output/SvgExport.h"
#include "reports/output/TextExport.h"
#include "reports/output/XlsxExport.h"
#include "reports/output/VrpFile.h"
#include "reports/engine/SpreadsheetMirror.h"

#include "common/VeskError.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QImage>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

QByteArray readAll(const QString &path)
{
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Runs a tool when it is installed; false when it is not.
bool run(const QString &program, const QStringList &args, QByteArray *out = nullptr, int *code = nullptr)
{
    if (QStandardPaths::findExecutable(program).isEmpty())
        return false;
    QProcess p;
    p.start(program, args);
    p.waitForFinished(60000);
    if (out)
        *out = p.readAllStandardOutput();
    if (code)
        *code = p.exitCode();
    return true;
}

// Splits RFC 4180 text into records of fields.
QList<QStringList> parseCsv(const QString &text)
{
    QList<QStringList> records;
    QStringList fields;
    QString field;
    bool quoted = false;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text.at(i);
        if (quoted) {
            if (c == QLatin1Char('"') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('"')) {
                field += c;
                ++i;
            } else if (c == QLatin1Char('"')) {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == QLatin1Char(',')) {
            fields << field;
            field.clear();
        } else if (c == QLatin1Char('\r') && i + 1 < text.size() && text.at(i + 1) == QLatin1Char('\n')) {
            fields << field;
            records << fields;
            fields.clear();
            field.clear();
            ++i;
        } else {
            field += c;
        }
    }
    return records;
}

TEST(Output, RowsComeFromTheLogicalPlacesNotFromPages)
{
    const auto doc = sampleDocument(30);
    ASSERT_GT(doc->pageCount(), 1);
    const QList<LogicalRows::Row> rows = LogicalRows::collect(*doc);
    // One heading (not one per page), thirty details, one summary.
    ASSERT_EQ(rows.size(), 32);
    EXPECT_EQ(rows.first().band, BandKind::ColumnHeader);
    EXPECT_EQ(rows.first().cells.at(1).column, QStringLiteral("ad"));
    EXPECT_EQ(rows.at(3).cells.at(1).text, sampleNames().at(2));
    EXPECT_EQ(rows.last().band, BandKind::Summary);
}

TEST(Output, CommaSeparatedTextReadsBackWithQuotesAndCommas)
{
    const auto doc = sampleDocument(4);
    const QByteArray bytes = CsvExport::bytes(*doc);
    ASSERT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
    const QList<QStringList> records = parseCsv(QString::fromUtf8(bytes.mid(3)));
    ASSERT_EQ(records.size(), 6);
    EXPECT_EQ(records.at(0), (QStringList{QStringLiteral("Sicil"), QStringLiteral("Personel"), QStringLiteral("Normal")}));
    EXPECT_EQ(records.at(3), (QStringList{QStringLiteral("1002"), sampleNames().at(2), QStringLiteral("02:30")}));
    EXPECT_EQ(CsvExport::field(QStringLiteral("a\"b")), QStringLiteral("\"a\"\"b\""));
}

TEST(Output, PdfCarriesTurkishTextAndEmbeddedFonts)
{
    QTemporaryDir dir;
    const auto doc = sampleDocument(30);
    const QString pdf = dir.filePath(QStringLiteral("rapor.pdf"));
    PdfExport::write(*doc, pdf);
    const QByteArray bytes = readAll(pdf);
    ASSERT_TRUE(bytes.startsWith("%PDF-"));
    QByteArray text;
    if (!run(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), pdf, QStringLiteral("-")}, &text))
        GTEST_SKIP() << "pdftotext is not installed";
    const QString s = QString::fromUtf8(text);
    for (const QString &name : sampleNames())
        EXPECT_TRUE(s.contains(name)) << name.toStdString();
    QByteArray info;
    ASSERT_TRUE(run(QStringLiteral("pdfinfo"), {pdf}, &info));
    EXPECT_TRUE(QString::fromUtf8(info).contains(QRegularExpression(QStringLiteral("Creator: +Velmora\n"))))
        << info.constData();
    QByteArray fonts;
    ASSERT_TRUE(run(QStringLiteral("pdffonts"), {pdf}, &fonts));
    EXPECT_TRUE(fonts.contains("DejaVuSans")) << fonts.constData();
    for (const QByteArray &line : fonts.split('\n').mid(2)) {
        if (!line.trimmed().isEmpty()) {
            EXPECT_TRUE(line.contains(" yes ")) << "font not embedded: " << line.constData();
        }
    }
}

TEST(Output, XlsxIsAValidZipWithTheTexts)
{
    QTemporaryDir dir;
    const auto doc = sampleDocument(30);
    const QString xlsx = dir.filePath(QStringLiteral("rapor.xlsx"));
    XlsxExport::write(*doc, xlsx);
    ASSERT_TRUE(readAll(xlsx).startsWith("PK"));
    int code = -1;
    QByteArray out;
    if (!run(QStringLiteral("unzip"), {QStringLiteral("-t"), xlsx}, &out, &code))
        GTEST_SKIP() << "unzip is not installed";
    EXPECT_EQ(code, 0) << out.constData();
    QByteArray strings;
    ASSERT_TRUE(run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")}, &strings));
    EXPECT_TRUE(QString::fromUtf8(strings).contains(QStringLiteral("Gülşen Öztürk")));
    // Nothing but the workbook is left in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).size(), 1);
}

TEST(Output, AMirroredReportSavesItsOwnMirrorSheetBySheet)
{
    QTemporaryDir dir;
    const auto doc = sampleDocument(3);
    SpreadsheetMirror &mirror = doc->startMirror();
    mirror.reset();
    mirror.write(QStringLiteral("Sicil"), 0);
    mirror.write(QStringLiteral("Çağrı Işık"), 0);
    mirror.advanceRow(SpreadsheetMirror::RowsPerSheet - 1);
    mirror.newSheetWhenFull();
    EXPECT_EQ(mirror.sheetCount(), 1); // on row 16,000: not past it yet
    mirror.advanceRow(1);
    mirror.newSheetWhenFull();
    ASSERT_EQ(mirror.sheetCount(), 2);
    EXPECT_EQ(mirror.row(), 1);
    mirror.write(QStringLiteral("İkinci sayfa"), 0);
    const QString xlsx = dir.filePath(QStringLiteral("ayna.xlsx"));
    XlsxExport::write(*doc, xlsx);
    QByteArray first, second;
    if (!run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet1.xml")}, &first))
        GTEST_SKIP() << "unzip is not installed";
    run(QStringLiteral("unzip"), {QStringLiteral("-p"), xlsx, QStringLiteral("xl/worksheets/sheet2.xml")}, &second);
    EXPECT_TRUE(QString::fromUtf8(first).contains(QStringLiteral("Çağrı Işık")));
    EXPECT_FALSE(QString::fromUtf8(first).contains(QStringLiteral("Gülşen"))); // the mirror, not the printed rows
    EXPECT_TRUE(QString::fromUtf8(second).contains(QStringLiteral("İkinci sayfa")));
}

TEST(Output, PicturesOnePerPage)
{
    QTemporaryDir dir;
    const auto doc = sampleDocument(30);
    const QStringList files = ImageExport::write(*doc, dir.filePath(QStringLiteral("r.png")), "png", 72);
    ASSERT_EQ(files.size(), doc->pageCount());
    EXPECT_TRUE(files.at(1).endsWith(QStringLiteral("r_2.png")));
    const QImage first(files.first());
    EXPECT_EQ(first.size(), QSize(400, 200));
    const QStringList jpeg = ImageExport::write(*doc, dir.filePath(QStringLiteral("r.jpg")), "jpeg", 72);
    EXPECT_FALSE(QImage(jpeg.first()).isNull());
    const QStringList bmp = ImageExport::write(*doc, dir.filePath(QStringLiteral("r.bmp")), "bmp", 72);
    EXPECT_TRUE(readAll(bmp.first()).startsWith("BM"));
    const QStringList svg = SvgExport::write(*doc, dir.filePath(QStringLiteral("r.svg")));
    EXPECT_TRUE(QString::fromUtf8(readAll(svg.first())).contains(QStringLiteral("Çağrı Işık")));
}

TEST(Output, FlowFormatsKeepTheTexts)
{
    QTemporaryDir dir;
    const auto doc = sampleDocument(4);
    const QString html = dir.filePath(QStringLiteral("r.htm"));
    HtmlExport::write(*doc, html);
    const QString page = QString::fromUtf8(readAll(html));
    EXPECT_TRUE(page.contains(QStringLiteral("İsmail &quot;Usta&quot;, Şahin")));
    EXPECT_TRUE(page.contains(QStringLiteral("src=\"Resim/r_1.png\"")));
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("Resim/r_1.png"))));

    const QByteArray rtf = RtfExport::bytes(*doc);
    EXPECT_TRUE(rtf.startsWith("{\\rtf1"));
    EXPECT_TRUE(rtf.contains(RtfExport::escape(QStringLiteral("Çağrı"))));
    EXPECT_EQ(RtfExport::escape(QStringLiteral("ğ{")), QByteArray("\\u287?\\{"));

    const QString text = TextExport::text(*doc);
    EXPECT_TRUE(text.contains(QStringLiteral("Gülşen Öztürk")));
    const QStringList lines = text.split(QStringLiteral("\r\n"));
    // The name column starts at the same character on every detail line.
    const qsizetype a = lines.indexOf(QRegularExpression(QStringLiteral(" *1000 .*")));
    ASSERT_GE(a, 0);
    EXPECT_EQ(lines.at(a).indexOf(sampleNames().at(0)), lines.at(a + 1).indexOf(sampleNames().at(1)));
}

TEST(Output, SavedReportRestoresEveryPageExactly)
{
    const auto doc = sampleDocument(30);
    doc->startMirror().write(QStringLiteral("Çağrı"), 1);
    const QByteArray bytes = VrpFile::serialize(*doc);
    const auto back = VrpFile::parse(bytes);
    EXPECT_TRUE(back->sameContent(*doc));
    EXPECT_TRUE(back->openedFromFile);
    ASSERT_NE(back->mirror(), nullptr);
    EXPECT_EQ(back->mirror()->cells().first().text, QStringLiteral("Çağrı"));
    for (int p = 0; p < doc->pageCount(); ++p)
        EXPECT_EQ(ImageExport::render(*doc, p, 96), ImageExport::render(*back, p, 96)) << p;
}

TEST(Output, DamagedAndForeignSavedReportsAreRefusedClearly)
{
    const QByteArray good = VrpFile::serialize(*sampleDocument(3));
    const auto message = [](const QByteArray &data) {
        try {
            VrpFile::parse(data);
        } catch (const VeskError &e) {
            return e.message();
        }
        return QString();
    };
    EXPECT_EQ(message(QByteArray("%PDF-1.4 not ours")), QStringLiteral("Bu dosya bir Velmora rapor dosyası değil."));
    EXPECT_EQ(message(good.left(good.size() / 2)), QStringLiteral("Rapor dosyası bozuk veya eksik; açılamadı."));
    QByteArray flipped = good;
    flipped[flipped.size() - 5] = char(flipped.at(flipped.size() - 5) ^ 0x40);
    EXPECT_EQ(message(flipped), QStringLiteral("Rapor dosyası bozuk veya eksik; açılamadı."));
    QByteArray newer = good;
    newer[8] = 9;
    EXPECT_TRUE(message(newer).contains(QStringLiteral("sürüm")));
    QByteArray garbage = good.left(12);
    for (int i = 0; i < 500; ++i)
        garbage.append(char((i * 37) & 0xff));
    EXPECT_EQ(message(garbage), QStringLiteral("Rapor dosyası bozuk veya eksik; açılamadı."));
}

} // namespace
