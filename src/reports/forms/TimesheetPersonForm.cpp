#include "reports/forms/TimesheetPersonForm.h"

#include "reports/PeriodReportQuery.h"
#include "reports/PersonDayKey.h"
#include "reports/ReportContext.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/GroupLevel.h"
#include "reports/engine/ReportDocument.h"
#include "reports/engine/ReportFormat.h"
#include "reports/engine/ReportLookups.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/ReportBands.h"
#include "store/Database.h"

#include <QSqlQuery>

#include <cmath>

namespace {
qint64 personNo(const ReportRow &row)
{
    return std::llround(row.real(QStringLiteral("Sicil")));
}

QString hhmm(const Moment &m)
{
    return QStringLiteral("%1:%2").arg(m.hour(), 2, 10, QLatin1Char('0')).arg(m.minute(), 2, 10, QLatin1Char('0'));
}
} // namespace

TimesheetPersonForm::TimesheetPersonForm(ReportDocument &document, ReportContext &context, const ReportBands &bands)
    : m_doc(document), m_context(context), m_bands(bands), m_colourStyles(document)
{
    // The footers need every person's totals; one read instead of a query per person.
    const QString table = Database::qualified(Location::Data, context.settings.tableNames.totalResults());
    QSqlQuery q = context.db.exec(QStringLiteral("SELECT * FROM %1").arg(table));
    const auto index = ReportRow::indexOf(q);
    while (q.next()) {
        ReportRow row = ReportRow::fromQuery(q, index);
        m_totals.insert(personNo(row), std::move(row));
    }
}

void TimesheetPersonForm::install(BandWriter &writer, std::function<Band(const ReportRow &)> head,
                                  std::function<Band(const ReportRow &)> footer, std::function<void()> afterFooter)
{
    m_head = std::move(head);
    GroupLevel person;
    person.key = [](const ReportRow &row) { return QString::number(personNo(row)); };
    person.newPage = true;
    person.header = [this](const ReportRow &first) {
        m_person = first;
        m_inPerson = true;
        return m_head(first);
    };
    person.footer = std::move(footer);
    person.afterFooter = [this, after = std::move(afterFooter)] {
        m_inPerson = false;
        if (after)
            after();
    };
    writer.setGroup(0, std::move(person));
    // A person continued on a further page gets his head again.
    writer.setColumnHeader([this] { return m_inPerson ? m_head(m_person) : Band(); });
}

void TimesheetPersonForm::addDayColumns(ColumnSet &columns, bool correctionMarks, double entryWidth)
{
    columns.add({QStringLiteral("CikisDate"), QStringLiteral("Tarih"), 38, m_bands.plain(),
                 [this](const ReportRow &r) {
                     return m_firstOfDay ? ReportFormat::dayMonth(moment(r, QStringLiteral("BasTarih")).date()) : QString();
                 },
                 true, 0});
    columns.add({QStringLiteral("Gun1"), QStringLiteral("  Gün"), 20, m_bands.plain(),
                 [this](const ReportRow &r) {
                     return m_firstOfDay ? ReportFormat::shortDay(int(r.integer(QStringLiteral("Gun")))) : QString();
                 },
                 true, 0});
    columns.add({QStringLiteral("GirCikDurum"), QStringLiteral("     Giriş         Çıkış"), entryWidth, m_bands.plain(),
                 [this, correctionMarks](const ReportRow &r) { return entryExit(r, m_context.lookups, correctionMarks); },
                 true, 0});
}

void TimesheetPersonForm::installDetail(BandWriter &writer, const ColumnSet &columns,
                                        std::function<void(const Band &)> printed)
{
    writer.setBeforeDetail([this](const ReportRow &row) { m_firstOfDay = startsDay(row); });
    writer.setDetail([this, &columns, printed = std::move(printed)](const ReportRow &row) {
        Band b;
        b.addLine(m_bands.lineHeight());
        // A double-click on the line in the preview explains the day.
        if (const qint64 kayitNo = row.integer(QStringLiteral("PersonKayitNo")); kayitNo > 0)
            b.setLineKey(PersonDayKey{kayitNo, moment(row, QStringLiteral("BasTarih")).date()}.text());
        for (const ColumnSet::Column *c : columns.visibleColumns())
            b.text(c->x, c->width, c->format(row), rowStyle(c->style, row), c->key);
        if (printed)
            printed(b);
        return b;
    });
}

void TimesheetPersonForm::run(BandWriter &writer, bool filter)
{
    FormParts::writeAll(writer, m_context.db, PeriodReportQuery::dailyWithPerson(m_context.settings.tableNames, filter));
}

bool TimesheetPersonForm::startsDay(const ReportRow &row)
{
    const qint64 sicil = personNo(row);
    const QString day = row.text(QStringLiteral("BasTarih"));
    const bool starts = !m_hasPrevious || sicil != m_previousSicil || day != m_previousDay;
    m_hasPrevious = true;
    m_previousSicil = sicil;
    m_previousDay = day;
    return starts;
}

int TimesheetPersonForm::rowStyle(int base, const ReportRow &row)
{
    return m_colourStyles.of(base, ReportFormat::dayColour(row.integer(QStringLiteral("GunTip2"))));
}

const ReportRow &TimesheetPersonForm::totals(const ReportRow &row) const
{
    const auto it = m_totals.constFind(personNo(row));
    return it == m_totals.cend() ? m_none : it.value();
}

Band TimesheetPersonForm::personHead(const ReportRow &row, bool withWage, int shifts) const
{
    const double h = m_bands.lineHeight();
    const double left = 22;
    const ReportLookups &lookups = m_context.lookups;
    QString sicil = row.text(QStringLiteral("PersonSicilNo"));
    if (sicil.isEmpty())
        sicil = row.text(QStringLiteral("SICILNO"));
    Band b;
    b.addLine(h);
    double x = left;
    const auto pair = [&](const QString &label, double labelWidth, const QString &value, double valueWidth) {
        b.text(x, labelWidth, label, m_bands.plain());
        b.text(x + labelWidth, valueWidth, ReportFormat::textOrBlank(value), m_bands.bold());
        x += labelWidth + valueWidth + 8;
    };
    pair(QStringLiteral("Sicil"), 24, sicil, 60);
    pair(QStringLiteral("Personel"), 36, row.text(QStringLiteral("AdSoyad")), 140);
    if (withWage)
        pair(QStringLiteral("Maaş"), 22, ReportFormat::money(Money::fromUnits(row.integer(QStringLiteral("PersonMaas")))), 60);
    pair(QStringLiteral("Departman"), 44, lookups.department(int(row.integer(QStringLiteral("PersonDepartman")))), 150);
    b.addLine(h);
    x = left;
    for (int i = 1; i <= shifts; ++i)
        pair(QStringLiteral("Mesai %1:").arg(i), 36,
             lookups.shift(int(row.integer(QStringLiteral("PersonMesai%1").arg(i)))), 140);
    return b;
}

Moment TimesheetPersonForm::moment(const ReportRow &row, const QString &field)
{
    return Moment::fromStorageText(row.text(field));
}

QString TimesheetPersonForm::entryExit(const ReportRow &row, const ReportLookups &lookups, bool correctionMarks)
{
    const int gunTip = int(row.integer(QStringLiteral("GunTip")));
    const Moment in = moment(row, QStringLiteral("Giris"));
    const auto mark = [&](const char *field) {
        return row.integer(QString::fromLatin1(field)) == 10 ? QStringLiteral("*") : QStringLiteral(" ");
    };
    if (gunTip >= 50) {
        const Moment out = moment(row, QStringLiteral("Cikis"));
        const QString turn = in.date().day() != out.date().day() ? QStringLiteral("+") : QStringLiteral("   ");
        if (correctionMarks)
            return mark("GIRDUZ") + hhmm(in) + mark("CIKDUZ") + hhmm(out) + turn;
        return QStringLiteral(" %1 --> %2").arg(hhmm(in), hhmm(out)) + turn;
    }
    if (gunTip == 5)
        return (correctionMarks ? mark("GIRDUZ") + hhmm(in) : QStringLiteral(" ") + hhmm(in))
            + QStringLiteral(" --> ??:??      ");
    if (gunTip == 7)
        return lookups.leaveName(int(row.integer(QStringLiteral("GirisIzinTip"))));
    return ReportFormat::dayType(gunTip);
}

QString TimesheetPersonForm::leaveColumn(const ReportRow &row, const ReportLookups &lookups, const QString &typeField,
                                         const QString &minutesField)
{
    const int type = int(row.integer(typeField));
    if (type <= 0)
        return QStringLiteral("..   ..");
    return lookups.leaveShortName(type) + QLatin1Char(' ') + ReportFormat::clock(row.integer(minutesField));
}
