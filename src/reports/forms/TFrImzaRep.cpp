#include "reports/forms/TFrImzaRep.h"

#include "common/TurkishLocale.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/SelectionJoin.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/engine/SpreadsheetMirror.h"
#include "reports/forms/ReportBands.h"
#include "reports/forms/ReportRange.h"
#include "reports/forms/SelectionGroup.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlQuery>

#include <vector>

namespace {
constexpr int HandEdited = 10; // DUZ of a punch added or corrected by a user

struct Punch
{
    Moment at;
    int door = 0;
    bool edited = false;
};

struct Person
{
    qint64 kayitNo = 0;
    QString sicil;
    QString name;
    QString selection;
    QString selectionHeading;
};

const QStringList kSignatureFields = {
    QStringLiteral("SICILNO"),  QStringLiteral("adsoyad"),  QStringLiteral("SECILEN"),   QStringLiteral("SECILENSAHA"),
    QStringLiteral("Giris"),    QStringLiteral("GirisKapi"), QStringLiteral("Cikis"),    QStringLiteral("CikisKapi"),
    QStringLiteral("Sure"),     QStringLiteral("GirisTarih"), QStringLiteral("GirisSaat"), QStringLiteral("CikisTarih"),
    QStringLiteral("CikisSaat"), QStringLiteral("Ilk"),
};

QString mark(const Punch &p)
{
    return p.edited ? QStringLiteral("* ") : QString();
}

// Short date, and the long time unless the punch is at midnight.
QString punchText(Moment m)
{
    return m.secondsOfDay() == 0 ? TurkishLocale::formatDate(m.date())
                                 : TurkishLocale::formatDate(m.date()) + QLatin1Char(' ') + TurkishLocale::formatLongTime(m);
}

QString dayText(Moment m)
{
    return QLatin1Char(' ') + ReportFormat::shortDay(m.weekday());
}

std::vector<Person> persons(ReportContext &context, bool filter, const ReportRange &range)
{
    const PeriodTableNames &names = context.settings.tableNames;
    const SelectionJoin join = SelectionJoin::build(names, filter, QStringLiteral("p.\"NO\""), QStringLiteral("PerSec"));
    const QString sql =
        QStringLiteral("SELECT p.\"KAYITNO\" AS \"KAYITNO\", p.\"SICILNO\" AS \"SICILNO\", "
                       "(coalesce(p.\"ISIM\", '') || ' ' || coalesce(p.\"SOYAD\", '')) AS \"adsoyad\", %1 "
                       "FROM %2 p %3 WHERE EXISTS (SELECT 1 FROM %4 k WHERE k.\"KAYITNO\" = p.\"KAYITNO\" "
                       "AND k.\"GIRIS\" BETWEEN ? AND ?) ORDER BY %5 p.\"SICILNO\", p.\"KAYITNO\"")
            .arg(join.columns, Database::qualified(Location::Data, names.persons()), join.joins,
                 Database::qualified(Location::Data, names.movements()), join.orderPrefix);
    QSqlQuery q = context.db.exec(sql, {SqlValue::dateTime(range.start), SqlValue::dateTime(range.end)});
    std::vector<Person> out;
    while (q.next())
        out.push_back(Person{q.value(0).toLongLong(), q.value(1).toString(), q.value(2).toString(),
                             q.value(QStringLiteral("SECILEN")).toString(), q.value(QStringLiteral("SECILENSAHA")).toString()});
    return out;
}

// The person's punches from S on, up to and including the first one after E
// (the out punch of a pair that ends after E), and how many came before S.
std::vector<Punch> punches(ReportContext &context, qint64 kayitNo, const ReportRange &range, qint64 *before)
{
    const QString table = Database::qualified(Location::Data, context.settings.tableNames.movements());
    *before = context.db
                  .scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" < ?").arg(table),
                          {kayitNo, SqlValue::dateTime(range.start)})
                  .toLongLong();
    QSqlQuery q = context.db.exec(
        QStringLiteral("SELECT \"GIRIS\", \"YON\", \"DUZ\" FROM %1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" >= ? ORDER BY \"GIRIS\"")
            .arg(table),
        {kayitNo, SqlValue::dateTime(range.start)});
    std::vector<Punch> out;
    while (q.next()) {
        out.push_back(Punch{SqlValue::toMoment(q.value(0)), q.value(1).toInt(), q.value(2).toInt() == HandEdited});
        if (out.back().at > range.end)
            break;
    }
    return out;
}
} // namespace

GeneratedReport TFrImzaRep::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(14);
    ReportDocument &doc = *result.document;
    const ReportRange range = ReportRange::shownIn(context, request);
    const bool pairs = request.entries && request.exits;
    const bool fromIns = request.entries; // odd positions are in punches
    const bool filter = request.filter;

    const std::vector<Person> people = persons(context, filter, range);
    const QString selectionHeading = people.empty() ? (filter ? QString() : QStringLiteral("Departman"))
                                                    : people.front().selectionHeading;
    const QString firstHeading = fromIns ? QStringLiteral("Giriş") : QStringLiteral("Çıkış");

    const PageFrame frame = PageFrame::a4Landscape();
    ReportBands bands(doc, context, frame, 7.5);
    bands.setLegend(QStringLiteral("* : Kullanıcı tarafından eklenmiş veya düzeltilmiş kayıt"));
    const double h = bands.lineHeight();
    const double left = frame.body().left();

    ColumnSet columns;
    const auto column = [&](const char *key, const QString &heading, double width, int style = -1) {
        const QString k = QString::fromLatin1(key);
        columns.add({k, heading, width, style < 0 ? bands.plain() : style,
                     [k](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(k)); }, true, 0});
    };
    column("SICILNO", QStringLiteral("Sicil"), 60);
    column("adsoyad", QStringLiteral("Personel"), 130);
    column("SECILEN", selectionHeading, 100);
    column("Giris", firstHeading, 125);
    column("GirisKapi", QStringLiteral("Kapı"), 80);
    column("Cikis", QStringLiteral("Çıkış"), 125);
    column("CikisKapi", QStringLiteral("Kapı"), 80);
    column("Sure", QStringLiteral("Süre"), 45, bands.right());
    if (!pairs) {
        columns.setVisible(QStringLiteral("Cikis"), false);
        columns.setVisible(QStringLiteral("CikisKapi"), false);
        columns.setVisible(QStringLiteral("Sure"), false);
    }
    columns.pack(left, 5);

    // The spreadsheet copy: heads first, lines from row 6.
    SpreadsheetMirror &mirror = doc.startMirror();
    mirror.reset();
    const auto cell = [&](int row, int col, const QString &text, int style) {
        mirror.setRow(row);
        mirror.setColumn(col);
        mirror.write(text, style);
    };
    cell(1, 4, doc.title, bands.bold());
    cell(2, 1, QStringLiteral("Başlangıç :"), bands.plain());
    cell(2, 2, context.fromText, bands.plain());
    cell(2, 4, context.companyName, bands.bold());
    cell(3, 1, QStringLiteral("Bitiş :"), bands.plain());
    cell(3, 2, context.toText, bands.plain());
    cell(4, 1, context.criteria, bands.plain());
    cell(5, 1, QStringLiteral("Sicil"), bands.bold());
    cell(5, 2, QStringLiteral("Personel"), bands.bold());
    cell(5, 3, selectionHeading, bands.bold());
    cell(5, 4, firstHeading, bands.bold());
    cell(5, 6, QStringLiteral("Kapı"), bands.bold());
    if (pairs) {
        cell(5, 7, QStringLiteral("Çıkış"), bands.bold());
        cell(5, 9, QStringLiteral("Kapı"), bands.bold());
        cell(5, 10, QStringLiteral("Süre"), bands.bold());
    }
    mirror.setRow(6);
    const auto nextMirrorRow = [&] {
        mirror.advanceRow(1);
        mirror.newSheetWhenFull();
    };
    const auto mirrorCount = [&](const QString &label, int count) {
        mirror.setColumn(9);
        mirror.write(label, bands.bold());
        mirror.write(QString::number(count), bands.bold());
        nextMirrorRow();
    };

    SelectionGroup selection(filter);
    BandWriter writer(doc, frame, context.progress);
    bands.install(writer, doc.title, true);
    writer.setColumnHeader([&] { return bands.columnHeader(columns, bands.bold()); });
    selection.install(writer, [&](const ReportRow &) {
        Band b;
        b.addLine(h);
        b.text(left + 400, 120, QStringLiteral("Personel Sayısı :"), bands.bold());
        b.text(left + 520, 60, QString::number(selection.groupPersons()), bands.bold());
        b.addLine(4);
        mirrorCount(QStringLiteral("Personel Sayısı :"), selection.groupPersons());
        return b;
    });
    writer.setBeforeDetail([&](const ReportRow &row) {
        if (row.integer(QStringLiteral("Ilk")) != 0)
            selection.countPerson();
        mirror.setColumn(1);
        const QStringList mirrored = {QStringLiteral("SICILNO"),   QStringLiteral("adsoyad"),   QStringLiteral("SECILEN"),
                                      QStringLiteral("GirisTarih"), QStringLiteral("GirisSaat"), QStringLiteral("GirisKapi")};
        for (const QString &key : mirrored)
            mirror.write(row.text(key), bands.plain());
        if (pairs) {
            for (const char *key : {"CikisTarih", "CikisSaat", "CikisKapi", "Sure"})
                mirror.write(row.text(QString::fromLatin1(key)), bands.plain());
        }
        nextMirrorRow();
    });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });
    writer.setSummary([&] {
        Band b;
        bands.closingRule(b);
        b.addLine(h);
        b.text(left + 400, 120, QStringLiteral("Genel Toplam:"), bands.bold());
        b.text(left + 520, 60, QString::number(selection.reportPersons()), bands.bold());
        mirrorCount(QStringLiteral("Genel Toplam:"), selection.reportPersons());
        return b;
    });

    const auto index = ReportRow::indexOf(kSignatureFields);
    for (const Person &person : people) {
        qint64 before = 0;
        const std::vector<Punch> list = punches(context, person.kayitNo, range, &before);
        // The first punch from S on whose position among all of the person's
        // punches has the chosen parity.
        size_t i = (((before + 1) % 2 == 1) == fromIns) ? 0 : 1;
        bool first = true;
        while (i < list.size() && list.at(i).at <= range.end) {
            const Punch &in = list.at(i);
            QVariantList v(kSignatureFields.size());
            v[0] = first ? person.sicil : QString();
            v[1] = first ? person.name : QString();
            v[2] = person.selection;
            v[3] = person.selectionHeading;
            v[4] = QString(mark(in) + ReportFormat::dateMinute(in.at) + dayText(in.at));
            v[5] = context.lookups.device(in.door);
            v[9] = TurkishLocale::formatDate(in.at.date());
            v[10] = TurkishLocale::formatLongTime(in.at);
            v[13] = first ? 1 : 0;
            if (pairs && i + 1 < list.size()) {
                const Punch &out = list.at(i + 1);
                v[6] = QString(mark(out) + punchText(out.at) + dayText(out.at));
                v[7] = context.lookups.device(out.door);
                v[8] = ReportFormat::clock(Moment::minutesBetween(in.at, out.at));
                v[11] = TurkishLocale::formatDate(out.at.date());
                v[12] = TurkishLocale::formatLongTime(out.at);
            }
            // A pair takes two punches; a one-direction list keeps its parity.
            i += 2;
            first = false;
            writer.addRow(ReportRow(index, v));
        }
    }
    writer.finish();
    return result;
}
