#include "reports/SampleDocument.h"

#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/PageSinkScope.h"
#include "reports/engine/ReportFonts.h"

#include <QBuffer>
#include <QImage>

QStringList sampleNames()
{
    return {QStringLiteral("Çağrı Işık"), QStringLiteral("Gülşen Öztürk"), QStringLiteral("İsmail \"Usta\", Şahin"),
            QStringLiteral("Ümit Ağaoğlu")};
}

std::unique_ptr<ReportDocument> sampleDocument(int rows)
{
    auto doc = std::make_unique<ReportDocument>();
    doc->title = QStringLiteral("TOPLAM RAPOR");
    // Made as a report form makes its document: it hands out finished pages.
    doc->setPageSink(PageSinkScope::take());
    ReportStyle plain;
    ReportStyle bold = plain;
    bold.bold = true;
    ReportStyle red = plain;
    red.colour = 0xffff0000;
    ReportStyle right = plain;
    right.alignment = 0x0002 | 0x0080;
    const int sPlain = doc->styleId(plain), sBold = doc->styleId(bold), sRed = doc->styleId(red),
              sRight = doc->styleId(right);
    const double h = ReportFonts::lineHeight(plain);

    QImage logo(20, 10, QImage::Format_RGB32);
    logo.fill(Qt::blue);
    QByteArray png;
    QBuffer buffer(&png);
    buffer.open(QIODevice::WriteOnly);
    logo.save(&buffer, "PNG");
    const int image = doc->addImage(png);

    ColumnSet columns;
    columns.add({QStringLiteral("no"), QStringLiteral("Sicil"), 50, sPlain, {}, true, 0});
    columns.add({QStringLiteral("ad"), QStringLiteral("Personel"), 150, sPlain, {}, true, 0});
    columns.add({QStringLiteral("saat"), QStringLiteral("Normal"), 50, sRight, {}, true, 0});
    columns.pack(30);

    BandWriter writer(*doc, PageFrame{QSizeF(400, 200), QMarginsF(20, 20, 20, 20)});
    writer.setPageHeader([&](int) {
        Band b;
        b.addLine(h * 1.5);
        b.text(30, 200, QStringLiteral("TOPLAM RAPOR"), sBold);
        b.image(QRectF(300, 0, 20, 10), image);
        return b;
    });
    writer.setColumnHeader([&] {
        Band b;
        columns.headingLine(b, h, sBold);
        b.rule(30, columns.right(), h, sPlain);
        return b;
    });
    writer.setPageFooter([&](int page) {
        Band b;
        b.addLine(h);
        b.text(30, 100, QStringLiteral("Sayfa %1").arg(page), sPlain);
        return b;
    });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        b.addLine(h);
        b.text(30, 200, QStringLiteral("Toplam Personel : %1").arg(rows), sRed);
        return b;
    });
    const auto index = ReportRow::indexOf(QStringList{QStringLiteral("no"), QStringLiteral("ad"), QStringLiteral("saat")});
    for (int i = 0; i < rows; ++i)
        writer.addRow(ReportRow(index, {QString::number(1000 + i), sampleNames().at(i % sampleNames().size()),
                                        QStringLiteral("%1:30").arg(i, 2, 10, QLatin1Char('0'))}));
    writer.finish();
    return doc;
}
