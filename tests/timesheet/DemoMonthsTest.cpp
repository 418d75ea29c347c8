// A synthetic site of 60 persons over February and March 2026 (punches with
// seconds, overtime, meals, leave, holidays): each month's results have no
// negative overtime class, balancing or premium value and no negative
// period total, the payroll transfer file is written, and the overtime
// detail report (per-day rows) and the total report agree on weekday
// overtime.
#include "reports/PayrollExport.h"
#include "reports/PeriodReportQuery.h"
#include "reports/forms/OvertimeChoice.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetRun.h"
#include "timesheet/demo/DemoSite.h"

#include <QFile>
#include <QSqlQuery>

#include <gtest/gtest.h>

using namespace Qt::Literals::StringLiterals;

namespace {

struct Month
{
    const char *name;
    QDate from;
    QDate to;
};

class DemoMonths : public testing::TestWithParam<Month>
{
protected:
    static void SetUpTestSuite()
    {
        s_home = new TempHome;
        DemoSite(s_home->db(), s_home->settings().tableNames, {60, QDate(2026, 2, 1), QDate(2026, 3, 31), 1}).build();
    }
    static void TearDownTestSuite()
    {
        delete s_home;
        s_home = nullptr;
    }
    void SetUp() override
    {
        TimesheetRequest request;
        request.from = GetParam().from;
        request.to = GetParam().to;
        const TimesheetRun::Result result = TimesheetRun(s_home->settings()).run(request);
        ASSERT_EQ(result.persons, 60);
    }

    static Database &db() { return s_home->db(); }
    static const PeriodTableNames &names() { return s_home->settings().tableNames; }

    // "column: n rows, lowest x" for each listed column of `table` with a
    // value below 0.
    static QStringList negatives(const QString &table, const QStringList &columns)
    {
        QStringList found;
        for (const QString &c : columns) {
            QSqlQuery q = db().exec(
                QStringLiteral("SELECT COUNT(*), MIN(\"%1\") FROM \"%2\" WHERE \"%1\" < 0").arg(c, table));
            if (q.next() && q.value(0).toInt() > 0)
                found << QStringLiteral("%1: %2 rows, lowest %3").arg(c, q.value(0).toString(), q.value(1).toString());
        }
        return found;
    }

    static TempHome *s_home;
};

TempHome *DemoMonths::s_home = nullptr;

TEST_P(DemoMonths, NoNegativeClassBalancingPremiumOrPeriodTotal)
{
    const QStringList daily = negatives(names().dailyResults(),
                                        {u"Bos"_s, u"Fazla1"_s, u"Fazla2"_s, u"Fazla3"_s, u"Fazla4"_s, u"Fazla5"_s,
                                         u"Denklestir"_s, u"Prim"_s, u"Cal"_s, u"Normal"_s, u"Yemek"_s});
    EXPECT_TRUE(daily.isEmpty()) << daily.join(u"; "_s).toStdString();

    // Every quantity of the period totals; only the amount payable may be
    // below 0 (deductions above the earnings).
    QStringList totalColumns = db().fieldNames(Location::Data, names().totalResults());
    for (const QString &notAQuantity : {u"KayitNo"_s, u"Sicil"_s, u"AdSoyad"_s, u"SICILNO"_s, u"OdenecekUcr"_s})
        totalColumns.removeAll(notAQuantity);
    ASSERT_TRUE(totalColumns.contains(u"Fz1"_s));
    const QStringList totals = negatives(names().totalResults(), totalColumns);
    EXPECT_TRUE(totals.isEmpty()) << totals.join(u"; "_s).toStdString();
}

TEST_P(DemoMonths, ThePayrollFileIsWrittenWithItsPeriod)
{
    const QString path = s_home->path() + QStringLiteral("bordro/VelmoraVESK.txt");
    const int persons = PayrollExport::writeFile(db(), names(), false, path);
    // A person hired later in the range has no totals row in an earlier month.
    EXPECT_EQ(persons, db().scalar(u"SELECT COUNT(*) FROM \"TopSonuc\""_s).toInt());
    EXPECT_GE(persons, 59);
    EXPECT_EQ(QFile(path).size(), persons * 128);
    const QString period = GetParam().from.toString(u"dd.MM.yyyy"_s) + u" - "_s
        + GetParam().to.toString(u"dd.MM.yyyy"_s);
    EXPECT_EQ(PayrollExport::resultsPeriod(db(), names()), period);
    EXPECT_TRUE(PayrollTransferFile::keptFileNote(path).contains(period))
        << PayrollTransferFile::keptFileNote(path).toStdString();
}

// The overtime detail report sums the per-day rows that have overtime; the
// total report prints the period totals. Weekday overtime must match.
TEST_P(DemoMonths, OvertimeDetailsAndTotalsAgreeOnWeekdayOvertime)
{
    const auto sum = [](const QString &sql, const QString &column) {
        QSqlQuery q = db().exec(sql);
        qint64 total = 0;
        int rows = 0;
        while (q.next()) {
            total += q.value(column).toLongLong();
            ++rows;
        }
        return std::pair {total, rows};
    };
    const OvertimeChoice weekday({true, false, false, false, false});
    const auto [details, detailRows] = sum(weekday.dataSet(names(), false, true), u"Fazla1"_s);
    const auto [totals, totalRows] = sum(PeriodReportQuery::totals(names(), false), u"Fz1"_s);
    EXPECT_GE(totalRows, 59);
    EXPECT_GT(detailRows, 0);
    EXPECT_GT(details, 0);
    EXPECT_EQ(details, totals);
}

INSTANTIATE_TEST_SUITE_P(February2026AndMarch2026, DemoMonths,
                         testing::Values(Month {"February", QDate(2026, 2, 1), QDate(2026, 2, 28)},
                                         Month {"March", QDate(2026, 3, 1), QDate(2026, 3, 31)}),
                         [](const testing::TestParamInfo<Month> &info) { return std::string(info.param.name); });

} // namespace
