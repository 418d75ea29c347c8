#include "reports/forms/TFrPuKartRep.h"

#include "common/TurkishLocale.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/ScratchResults.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportCancelled.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/ColouredStyles.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace {
// "dd/mm hh:nn"
QString dayAndTime(Moment m)
{
    return QStringLiteral("%1/%2 %3:%4")
        .arg(m.date().day(), 2, 10, QLatin1Char('0'))
        .arg(m.date().month(), 2, 10, QLatin1Char('0'))
        .arg(m.hour(), 2, 10, QLatin1Char('0'))
        .arg(m.minute(), 2, 10, QLatin1Char('0'));
}

// " dd/mm     " before a day-type or leave text.
QString dayOnly(Moment m)
{
    return QStringLiteral(" %1/%2     ")
        .arg(m.date().day(), 2, 10, QLatin1Char('0'))
        .arg(m.date().month(), 2, 10, QLatin1Char('0'));
}

QString timeOrBlank(qint64 minutes)
{
    return minutes == 0 ? QString() : ReportFormat::clock(minutes);
}

// What one result row prints besides the person.
struct DayLine
{
    QString entryExit; // GirCikDurum
    QString state;     // Durum
    qint64 late = 0;
    qint64 early = 0;
    qint64 overtime = 0;
};

DayLine dayLine(const ReportRow &row, const ReportLookups &lookups, bool summary)
{
    DayLine d;
    const int gunTip = int(row.integer(QStringLiteral("GunTip")));
    const Moment giris = SqlValue::toMoment(row.value(QStringLiteral("Giris")));
    const Moment cikis = SqlValue::toMoment(row.value(QStringLiteral("Cikis")));
    const QString inMark = ReportFormat::correctionMark(row.integer(QStringLiteral("GIRDUZ")));
    if (gunTip >= 50) {
        if (!summary)
            d.entryExit = inMark + dayAndTime(giris) + QStringLiteral(" -->")
                + ReportFormat::correctionMark(row.integer(QStringLiteral("CIKDUZ"))) + dayAndTime(cikis);
        d.state = QStringLiteral("Geldi");
        d.late = row.integer(QStringLiteral("GecKal"));
        d.early = row.integer(QStringLiteral("ErGit"));
        for (const char *f : {"Fazla1", "Fazla2", "Fazla3", "Fazla4"})
            d.overtime += row.integer(QString::fromLatin1(f));
    } else if (gunTip == 5) {
        d.entryExit = inMark + dayAndTime(giris) + QStringLiteral(" --> __/__ __:__");
        d.state = QStringLiteral("Geldi");
    } else if (gunTip == 7) {
        d.state = lookups.leaveName(int(row.integer(QStringLiteral("GirisIzinTip"))));
        d.entryExit = dayOnly(giris) + d.state;
    } else {
        d.entryExit = dayOnly(giris) + ReportFormat::dayType(gunTip);
        d.state = QStringLiteral("Gelmedi");
    }
    return d;
}

// Person-days per day kind, for the closing counts.
struct DayCounts
{
    qint64 came = 0, absent = 0, leave = 0, restDay = 0, holiday = 0, all = 0;

    void add(int gunTip)
    {
        ++all;
        if (gunTip == 1)
            ++holiday;
        else if (gunTip == 2 || gunTip == 3)
            ++restDay;
        else if (gunTip == 4)
            ++absent;
        else if (gunTip == 5 || gunTip >= 50)
            ++came;
        else if (gunTip == 7)
            ++leave;
    }
};
} // namespace

GeneratedReport TFrPuKartRep::generate(ReportContext &context, const ReportRequest &request)
{
    ScratchResults scratch(context.db, context.settings);
    if (!scratch.compute(request.from, request.to, request.filter, context.progress))
        throw ReportCancelled();
    context.fromText = TurkishLocale::formatDate(request.from);
    context.toText = TurkishLocale::formatDate(request.to);
    return build(context, scratch.dailyTable(), request.filter, request.summary);
}

GeneratedReport TFrPuKartRep::build(ReportContext &context, const QString &dailyTable, bool filter, bool summary)
{
    GeneratedReport result = GeneratedReport::forKind(2);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Portrait();
    ReportBands bands(doc, context, frame, 7);
    bands.setLegend(QStringLiteral("* : Kullanıcı tarafından eklenmiş veya düzeltilmiş kayıt. "));
    ColouredStyles coloured(doc);
    const double h = bands.lineHeight();
    const double left = frame.body().left();

    // Per-row values worked out once before the row prints.
    DayLine line;
    bool firstOfDay = true;
    int number = 0;
    DayCounts counts;
    QString lastPerson;
    QDate lastDay;

    ColumnSet columns;
    const auto personText = [&](const QString &field) {
        return [&firstOfDay, field](const ReportRow &r) { return firstOfDay ? r.text(field) : QString(); };
    };
    columns.add({QStringLiteral("Sira"), QStringLiteral("Sıra"), 22, bands.right(),
                 [&](const ReportRow &) { return firstOfDay ? QString::number(number) : QString(); }, true, 0});
    columns.add({QStringLiteral("SICILNO"), QStringLiteral("Sicil"), 45, bands.plain(), personText(QStringLiteral("SICILNO")), true, 0});
    columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Personel"), 95, bands.plain(), personText(QStringLiteral("AdSoyad")), true, 0});
    columns.add({QStringLiteral("Vardiya"), QStringLiteral("Vardiya"), 60, bands.plain(),
                 [&](const ReportRow &r) {
                     return firstOfDay ? context.lookups.shift(int(r.integer(QStringLiteral("Grup")))) : QString();
                 },
                 true, 0});
    columns.add({QStringLiteral("GirCikDurum"), summary ? QStringLiteral("Açıklama") : QStringLiteral("Giriş - Çıkış"),
                 135, bands.plain(), [&](const ReportRow &) { return line.entryExit; }, true, 0});
    columns.add({QStringLiteral("GecGel"), QStringLiteral("Geç Kal."), 34, bands.right(),
                 [&](const ReportRow &) { return timeOrBlank(line.late); }, !summary, 0});
    columns.add({QStringLiteral("ErkenCik"), QStringLiteral("Erken Çık"), 38, bands.right(),
                 [&](const ReportRow &) { return timeOrBlank(line.early); }, !summary, 0});
    columns.add({QStringLiteral("FazlaM"), QStringLiteral("Fazla M."), 34, bands.right(),
                 [&](const ReportRow &) { return timeOrBlank(line.overtime); }, !summary, 0});
    columns.add({QStringLiteral("Durum"), QStringLiteral("Durum"), 70, bands.plain(),
                 [&](const ReportRow &) { return line.state; }, true, 0});
    columns.pack(left, 3);

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    writer.setColumnHeader([&] { return bands.columnHeader(columns, bands.bold()); });
    writer.setBeforeDetail([&](const ReportRow &row) {
        const QString person = row.text(QStringLiteral("Sicil"));
        const QDate day = SqlValue::toMoment(row.value(QStringLiteral("BasTarih"))).date();
        firstOfDay = person != lastPerson || day != lastDay;
        lastPerson = person;
        lastDay = day;
        if (firstOfDay) {
            ++number;
            counts.add(int(row.integer(QStringLiteral("GunTip"))));
        }
        line = dayLine(row, context.lookups, summary);
    });
    writer.setDetail([&](const ReportRow &row) {
        // Every text of the row takes the colour of its day.
        const quint32 colour = ReportFormat::dayColour(row.integer(QStringLiteral("GunTip2")));
        Band b;
        b.addLine(h);
        for (const ColumnSet::Column *c : columns.visibleColumns())
            b.text(c->x, c->width, c->format(row), coloured.of(c->style, colour), c->key);
        return b;
    });
    writer.setSummary([&] {
        Band b;
        bands.closingRule(b);
        b.addLine(h);
        b.text(left, 60, QStringLiteral("Toplamlar:"), bands.bold());
        const std::pair<const char16_t *, qint64> parts[] = {
            {u"Gelen:", counts.came},          {u"Devamsız :", counts.absent},  {u"İzin:", counts.leave},
            {u"Hafta Tatili :", counts.restDay}, {u"Resmi Tatil :", counts.holiday}, {u"Genel Toplam", counts.all},
        };
        // Wide enough for "Genel Toplam" in bold; the last count ends at the body's edge.
        double x = left + 56;
        for (const auto &[label, count] : parts) {
            b.text(x, 62, QString::fromUtf16(label), bands.rightBold());
            b.text(x + 64, 18, QString::number(count), bands.plain());
            x += 80;
        }
        return b;
    });

    QString sql = QStringLiteral("SELECT s.* FROM %1 s ").arg(Database::qualified(Location::Data, dailyTable));
    if (filter)
        sql += QStringLiteral("LEFT JOIN %1 r ON s.\"Sicil\" = r.\"NO\" ORDER BY r.\"OTOSIRA\", s.\"KayitNo\"")
                   .arg(Database::qualified(Location::Root, QStringLiteral("PerSec")));
    else
        sql += QStringLiteral("ORDER BY s.\"KayitNo\"");
    FormParts::writeAll(writer, context.db, sql);
    return result;
}
