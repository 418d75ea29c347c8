#include "reports/forms/TFrYillikGunluk.h"

#include "common/TurkishLocale.h"
#include "reports/ReportContext.h"
#include "reports/ReportRequest.h"
#include "reports/engine/BandWriter.h"
#include "reports/engine/ColumnSet.h"
#include "reports/engine/ReportFormat.h"
#include "reports/forms/FormParts.h"
#include "reports/forms/ReportBands.h"
#include "reports/forms/ReportRange.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QCollator>
#include <QLocale>
#include <QSqlQuery>

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr int SecondsPerDay = 86400;
constexpr int ListedFrom = 27000;  // 7.5 hours
constexpr int CountedFrom = 36000; // 10 hours
constexpr int DepartmentsPerBlock = 4;

// The leave records joined with their person, department, sub-department and
// leave type. A person without a (sub-)department is still on leave: the
// list keeps them (`optional`), only the per-department table needs one.
QString leaveSource(const PeriodTableNames &names, bool optional)
{
    const QString join = optional ? QStringLiteral("LEFT JOIN") : QStringLiteral("INNER JOIN");
    return QStringLiteral("FROM %1 i INNER JOIN %2 p ON p.\"KAYITNO\" = i.\"KAYITNO\" "
                          "%6 %3 d ON d.\"No\" = p.\"DEPARTMAN\" "
                          "LEFT JOIN %4 a ON a.\"No\" = p.\"ALTDEPARTMAN\" "
                          "INNER JOIN %5 t ON t.\"No\" = i.\"IZIN\" ")
        .arg(Database::qualified(Location::Data, names.leaveRecords()), Database::qualified(Location::Data, names.persons()),
             Database::qualified(Location::Data, QStringLiteral("Departman")),
             Database::qualified(Location::Data, QStringLiteral("AltDepartman")),
             Database::qualified(Location::Data, QStringLiteral("Izin")), join);
}

const QString kSeconds = QStringLiteral("(SECONDSOF(i.\"SON\") - SECONDSOF(i.\"BAS\"))");

// The three sets of the list: other leaves covering the day by department,
// the annual leaves covering it, the annual leaves starting after it.
QString listSql(const PeriodTableNames &names)
{
    const QString columns =
        QStringLiteral("i.\"BAS\" AS \"BAS\", i.\"SON\" AS \"SON\", i.\"NEDEN\" AS \"NEDEN\", i.\"KAYITNO\" AS \"KAYITNO\", "
                       "(coalesce(p.\"ISIM\", '') || ' ' || coalesce(p.\"SOYAD\", '')) AS \"AdSoyad\", "
                       "a.\"Ad\" AS \"AltDepAd\", t.\"Tip\" AS \"TIP\", %1 / %2 AS \"ToplamGun\"")
            .arg(kSeconds)
            .arg(SecondsPerDay);
    const QString source = leaveSource(names, true);
    const QString covering = QStringLiteral("substr(i.\"BAS\", 1, 10) <= ? AND substr(i.\"SON\", 1, 10) >= ? AND %1 >= %2")
                                 .arg(kSeconds)
                                 .arg(ListedFrom);
    const QString left = QStringLiteral("(SECONDSOF(i.\"SON\") - SECONDSOF(?)) / %1").arg(SecondsPerDay);
    return QStringLiteral("SELECT 1 AS \"Kume\", coalesce(d.\"Ad\", '') AS \"DepAd\", coalesce(d.\"No\", 0) AS \"DDNO\", "
                          "%1 AS \"Kalan\", %2 %3 "
                          "WHERE t.\"Tip\" <> 5 AND %4 "
                          "UNION ALL SELECT 2, 'YILLIK İZİNLER', coalesce(d.\"No\", 0) * 10, %1, %2 %3 WHERE t.\"Tip\" = 5 AND %4 "
                          "UNION ALL SELECT 3, 'YILLIK İZİNE ÇIKACAKLAR', coalesce(d.\"No\", 0) * 100, %5 / %6, %2 %3 "
                          "WHERE t.\"Tip\" = 5 AND substr(i.\"BAS\", 1, 10) > ? AND %5 >= %7 "
                          "ORDER BY 1, 3, \"BAS\", \"AdSoyad\"")
        .arg(left, columns, source, covering, kSeconds)
        .arg(SecondsPerDay)
        .arg(ListedFrom);
}

// Every "?" of these queries stands for the day.
QVariantList dayBindings(const QString &sql, const QString &day)
{
    return QVariantList(sql.count(QLatin1Char('?')), day);
}

struct DepartmentCounts
{
    QString name;
    std::array<qint64, 5> counts{}; // annual, sick visit, report, absent on leave, all
};

std::vector<DepartmentCounts> summary(ReportContext &context, const QString &day)
{
    const QString sql = QStringLiteral("SELECT d.\"Ad\", sum(t.\"Tip\" = 5), sum(t.\"Tip\" = 4), sum(t.\"Tip\" = 3), "
                                       "sum(t.\"Tip\" IN (1, 2)), count(*) %1 "
                                       "WHERE substr(i.\"BAS\", 1, 10) <= ? AND substr(i.\"SON\", 1, 10) >= ? AND %2 >= %3 "
                                       "GROUP BY d.\"No\" ORDER BY d.\"No\"")
                            .arg(leaveSource(context.settings.tableNames, false), kSeconds)
                            .arg(CountedFrom);
    QSqlQuery q = context.db.exec(sql, dayBindings(sql, day));
    std::vector<DepartmentCounts> out;
    while (q.next()) {
        DepartmentCounts c;
        c.name = q.value(0).toString();
        for (int i = 0; i < 5; ++i)
            c.counts.at(size_t(i)) = q.value(i + 1).toLongLong();
        out.push_back(c);
    }
    // By name in Turkish alphabetical order (İdari before Kalite).
    QCollator collator{QLocale(QLocale::Turkish, QLocale::Turkey)};
    std::stable_sort(out.begin(), out.end(),
                     [&](const DepartmentCounts &a, const DepartmentCounts &b) { return collator.compare(a.name, b.name) < 0; });
    return out;
}
} // namespace

GeneratedReport TFrYillikGunluk::generate(ReportContext &context, const ReportRequest &request)
{
    GeneratedReport result = GeneratedReport::forKind(20);
    ReportDocument &doc = *result.document;
    const QDate day = ReportRange::firstDay(request);
    doc.title += QLatin1Char(' ') + TurkishLocale::formatDate(day) + QLatin1Char(' ') + TurkishLocale::dayName(day.dayOfWeek());
    const QString dayText = SqlValue::date(day).toString();

    const PageFrame frame = PageFrame::a4Portrait();
    ReportBands bands(doc, context, frame, 7);
    const double h = bands.lineHeight();
    const double left = frame.body().left();
    const double right = frame.body().right();
    ReportStyle smallBold = doc.style(bands.bold());
    smallBold.pointSize = 6.5;
    const int headingLeft = doc.styleId(smallBold);
    smallBold.alignment = doc.style(bands.right()).alignment;
    const int headingRight = doc.styleId(smallBold);

    int serial = 0;
    ColumnSet columns;
    const auto text = [](const char *field) {
        const QString key = QString::fromLatin1(field);
        return [key](const ReportRow &r) { return ReportFormat::textOrBlank(r.text(key)); };
    };
    const auto moment = [](const char *field) {
        const QString key = QString::fromLatin1(field);
        return [key](const ReportRow &r) { return ReportRange::cell(r, key); };
    };
    columns.add({QStringLiteral("SN"), QStringLiteral("S.N."), 18, bands.right(),
                 [&serial](const ReportRow &) { return QString::number(serial); }, true, 0});
    columns.add({QStringLiteral("AltDepAd"), QStringLiteral("BÖLÜMÜ - UNVANI"), 76, bands.plain(), text("AltDepAd"), true, 0});
    columns.add({QStringLiteral("AdSoyad"), QStringLiteral("Adı Soyadı"), 80, bands.plain(), text("AdSoyad"), true, 0});
    columns.add({QStringLiteral("BAS"), QStringLiteral("İzin Başlama"), 66, bands.plain(), moment("BAS"), true, 0});
    columns.add({QStringLiteral("SON"), QStringLiteral("İzin Bitiş"), 66, bands.plain(), moment("SON"), true, 0});
    columns.add({QStringLiteral("ToplamGun"), QStringLiteral("Toplam İzin Günü"), 70, bands.right(),
                 // A leave shorter than a whole day counts as one day.
                 [](const ReportRow &r) { return QString::number(std::max<qint64>(1, r.integer(QStringLiteral("ToplamGun")))); },
                 true, 0});
    columns.add({QStringLiteral("Kalan"), QStringLiteral("Kalan Gün"), 42, bands.right(),
                 [](const ReportRow &r) { return QString::number(r.integer(QStringLiteral("Kalan"))); }, true, 0});
    columns.add({QStringLiteral("NEDEN"), QStringLiteral("MAZERETİ"), 95, bands.plain(), text("NEDEN"), true, 0});
    columns.pack(left, 3);

    bool headingsShown = false;
    BandWriter writer(doc, frame, context.progress);
    // The title with its day is longer than the common head allows: it
    // takes a line of its own, the full width of the page.
    ReportStyle titleStyle = doc.style(bands.centreBold());
    titleStyle.pointSize = 12;
    const int title = doc.styleId(titleStyle);
    writer.setPageHeader([&](int) {
        Band b;
        b.addLine(h);
        b.text(left, (right - left) / 2, context.companyName, bands.bold());
        b.addLine(h * 2.2);
        b.text(left, right - left, doc.title, title);
        b.addLine(2);
        b.rule(left, right, 1, bands.rule());
        return b;
    });
    writer.setPageFooter([&](int page) { return bands.pageFooter(page); });
    GroupLevel group;
    group.key = [](const ReportRow &r) { return r.text(QStringLiteral("DepAd")); };
    group.footerEnabled = false;
    group.header = [&](const ReportRow &first) {
        serial = 0;
        Band b;
        b.addLine(4);
        b.addLine(h + 2);
        b.text(left, right - left, first.text(QStringLiteral("DepAd")), bands.bold(), QStringLiteral("DepAd"));
        if (!headingsShown) {
            headingsShown = true;
            b.addLine(h);
            for (const ColumnSet::Column *c : columns.visibleColumns())
                b.text(c->x, c->width, c->heading, c->style == bands.right() ? headingRight : headingLeft, c->key);
            b.addLine(2);
            b.rule(left, right, 1, bands.rule());
        }
        return b;
    };
    writer.setGroup(0, std::move(group));
    writer.setBeforeDetail([&](const ReportRow &) { ++serial; });
    writer.setDetail([&](const ReportRow &row) { return columns.rowBand(row, h); });

    // The summary table, in blocks of four departments; "Toplam" follows
    // the last department, so no department is ever left out.
    const std::vector<DepartmentCounts> departments = summary(context, dayText);
    writer.setSummary([&] {
        static const char16_t *const labels[] = {u"Yıllık İzinli :", u"Vizite:", u"Raporlu:", u"Gelmeyen (izinli):",
                                                 u"Toplam İzinli Personel:"};
        std::array<qint64, 5> totals{};
        for (const DepartmentCounts &d : departments)
            for (size_t i = 0; i < 5; ++i)
                totals.at(i) += d.counts.at(i);
        std::vector<std::pair<QString, std::array<qint64, 5>>> cols;
        for (const DepartmentCounts &d : departments)
            cols.emplace_back(d.name, d.counts);
        cols.emplace_back(QStringLiteral("Toplam"), totals);

        const double labelWidth = 110;
        const double cellWidth = (right - left - labelWidth) / (DepartmentsPerBlock + 1);
        Band b;
        b.addLine(3 * h);
        b.text(left, right - left, QStringLiteral("GÜNLÜK İZİNLİ PERSONEL ÖZET TABLO"), bands.centreBold(), {}, h, 1.5 * h);
        size_t from = 0;
        while (from < cols.size()) {
            // The last block may take five columns: four departments and "Toplam".
            size_t to = std::min(cols.size(), from + DepartmentsPerBlock);
            if (cols.size() - to == 1)
                to = cols.size();
            b.addLine(h + 2);
            for (size_t c = from; c < to; ++c)
                b.text(left + labelWidth + double(c - from) * cellWidth, cellWidth - 2, cols.at(c).first, bands.rightBold(),
                       QStringLiteral("Ozet%1").arg(c - from));
            b.addLine(2);
            b.rule(left, left + labelWidth + double(to - from) * cellWidth, 1, bands.rule());
            for (size_t r = 0; r < 5; ++r) {
                b.addLine(h);
                b.text(left, labelWidth, QString::fromUtf16(labels[r]), bands.bold(), QStringLiteral("OzetSatir"));
                for (size_t c = from; c < to; ++c)
                    b.text(left + labelWidth + double(c - from) * cellWidth, cellWidth - 2,
                           QString::number(cols.at(c).second.at(r)), bands.right(), QStringLiteral("Ozet%1").arg(c - from));
            }
            b.addLine(h);
            from = to;
        }
        return b;
    });

    const QString sql = listSql(context.settings.tableNames);
    FormParts::writeAll(writer, context.db, sql, dayBindings(sql, dayText));
    return result;
}
