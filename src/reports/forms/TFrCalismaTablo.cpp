#include "reports/forms/TFrCalismaTablo.h"

#include "reports/PeriodReportQuery.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/ColouredStyles.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/PeriodShifts.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <array>

namespace {
constexpr int DaysInTable = 31;
constexpr quint32 Teal = 0xff008080;
constexpr quint32 Navy = 0xff000080;
constexpr quint32 RedFill = 0xffff0000;

// One day of a person as the grid shows it.
struct Cell
{
    QString text;
    quint32 colour = 0xff000000;
    quint32 fill = 0;
};

quint32 textColour(qint64 gunTip2)
{
    if (gunTip2 >= 1024 && gunTip2 <= 1039)
        return Teal;
    return ReportFormat::dayColour(gunTip2);
}

Cell cellOf(const ReportRow &r, const PeriodShifts &shifts, const ReportLookups &lookups)
{
    Cell c;
    const int gunTip = int(r.integer(QStringLiteral("GunTip")));
    c.colour = textColour(r.integer(QStringLiteral("GunTip2")));
    if (gunTip >= 50) {
        c.text = TFrCalismaTablo::shiftLetter(shifts.position(int(r.integer(QStringLiteral("Grup")))));
        for (const char *f : {"Fazla1", "Fazla2", "Fazla3", "Fazla4"})
            if (r.integer(QString::fromLatin1(f)) > 0) {
                c.text += QLatin1Char('*');
                break;
            }
        if (r.integer(QStringLiteral("GirisIzin")) > 0 || r.integer(QStringLiteral("CikisIzin")) > 0)
            c.colour = Teal;
        if (r.integer(QStringLiteral("GIRDUZ")) == 10 || r.integer(QStringLiteral("CIKDUZ")) == 10)
            c.fill = RedFill;
        return c;
    }
    static const char16_t *const codes[] = {u"", u"Rt ", u"Tt ", u"Ht ", u"__ ", u"Tk ", u"Fz ", u"İz "};
    c.text = gunTip >= 0 && gunTip <= 7 ? QString::fromUtf16(codes[gunTip]) : QString();
    if (gunTip == 7) {
        const QString shortName = lookups.leaveType(int(r.integer(QStringLiteral("GirisIzinTip")))).shortName;
        if (!shortName.isEmpty())
            c.text = shortName;
    }
    return c;
}
} // namespace

QString TFrCalismaTablo::shiftLetter(int position)
{
    static const char16_t *const letters[] = {
        u"A", u"B", u"C", u"D", u"E", u"F", u"G", u"H", u"I", u"J", u"K", u"L", u"M", u"N", u"O", u"P",
        u"R", u"S", u"T", u"U", u"V", u"Y", u"Z", u"X", u"a", u"b", u"c", u"d", u"e", u"f", u"g", u"h",
        u"i", u"j", u"k", u"l", u"m", u"n", u"o", u"p", u"r", u"s", u"t", u"u", u"v", u"y", u"z", u"x"};
    if (position < 1 || position > int(std::size(letters)))
        return QStringLiteral("?");
    return QString::fromUtf16(letters[position - 1]);
}

GeneratedReport TFrCalismaTablo::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(4);
    ReportDocument &doc = *result.document;
    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 6.5);
    ColouredStyles coloured(doc);
    const double h = bands.lineHeight() + 1;
    const double left = frame.body().left();
    const PeriodShifts shifts = PeriodShifts::load(context.db, context.settings.tableNames);

    // The days of the columns; a column past the period's end has none.
    const QDate start = context.settings.rapBaslangic.date();
    const QDate end = context.settings.rapBitis.date();
    const qint64 span = start.isValid() && end.isValid() ? start.daysTo(end) : 0;
    std::array<QDate, DaysInTable> days{};
    if (span > 0)
        for (int i = 0; i < DaysInTable && start.addDays(i) <= end; ++i)
            days.at(size_t(i)) = start.addDays(i);

    constexpr double sicilWidth = 48, nameWidth = 95, dayWidth = 19.5, gap = 1;
    const double firstDay = left + sicilWidth + gap + nameWidth + gap;
    const auto dayX = [&](int i) { return firstDay + i * (dayWidth + gap); };
    const auto dayKey = [](int i) { return QStringLiteral("Gun%1").arg(i + 1); };
    const int cellStyle = bands.centre();

    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    writer.setColumnHeader([&] {
        Band b;
        b.addLine(h);
        b.text(left, sicilWidth, QStringLiteral("Sicil"), bands.bold(), QStringLiteral("Sicil"));
        b.text(left + sicilWidth + gap, nameWidth, QStringLiteral("Personel"), bands.bold(), QStringLiteral("Personel"));
        if (span > 0) {
            for (int i = 0; i < DaysInTable; ++i) {
                const QDate &d = days.at(size_t(i));
                QString text = QStringLiteral("__");
                int style = bands.centreBold();
                if (d.isValid() && d.dayOfWeek() == Qt::Sunday) {
                    text = QStringLiteral("PZ");
                    style = coloured.of(bands.centreBold(), Navy);
                } else if (d.isValid()) {
                    text = QString::number(d.day());
                }
                b.text(dayX(i), dayWidth, text, style, dayKey(i));
            }
        }
        bands.closingRule(b);
        return b;
    });

    // The person's days, walked forward once in the order the run wrote them.
    QSqlQuery perDay = context.db.prepare(QStringLiteral("SELECT * FROM %1 WHERE \"Sicil\" = ? ORDER BY \"KayitNo\"")
                                              .arg(Database::qualified(Location::Data, context.settings.tableNames.dailyResults())));
    writer.setDetail([&](const ReportRow &person) {
        Band b;
        b.addLine(h);
        // The registry number as the person table has it now, else as the run wrote it.
        QString sicilNo = person.text(QStringLiteral("PersonSicilNo"));
        if (sicilNo.isEmpty())
            sicilNo = person.text(QStringLiteral("SICILNO"));
        b.text(left, sicilWidth, ReportFormat::textOrBlank(sicilNo), bands.plain(), QStringLiteral("Sicil"));
        b.text(left + sicilWidth + gap, nameWidth, ReportFormat::textOrBlank(person.text(QStringLiteral("AdSoyad"))),
               bands.plain(), QStringLiteral("Personel"));
        if (span <= 0)
            return b;
        std::array<Cell, DaysInTable> cells{};
        perDay.bindValue(0, person.value(QStringLiteral("Sicil")));
        Database::execPrepared(perDay);
        const auto index = ReportRow::indexOf(perDay);
        bool more = perDay.next();
        for (int i = 0; i < DaysInTable && more; ++i) {
            const QDate &d = days.at(size_t(i));
            if (!d.isValid())
                break;
            QDate rowDay = SqlValue::toMoment(perDay.value(QStringLiteral("BasTarih"))).date();
            while (more && rowDay < d) {
                more = perDay.next();
                if (more)
                    rowDay = SqlValue::toMoment(perDay.value(QStringLiteral("BasTarih"))).date();
            }
            if (more && rowDay == d)
                cells.at(size_t(i)) = cellOf(ReportRow::fromQuery(perDay, index), shifts, context.lookups);
        }
        perDay.finish();
        for (int i = 0; i < DaysInTable; ++i) {
            const Cell &c = cells.at(size_t(i));
            b.text(dayX(i), dayWidth, c.text, coloured.of(cellStyle, c.colour, c.fill), dayKey(i));
        }
        return b;
    });

    FormParts::writeAll(writer, context.db, PeriodReportQuery::totals(context.settings.tableNames, request.filter));
    return result;
}
