#include "common/VeskError.h"
#include "reports/ReportTestRows.h"
#include "reports/SummaryFixture.h"

#include <gtest/gtest.h>

namespace {

using Rows = QList<QStringList>;

struct LeaveSite : SummaryFixture
{
    LeaveSite()
    {
        addThreePersons();
        addLeaveType(1, QStringLiteral("Yıllık İzin"));
        addLeaveType(2, QStringLiteral("Mazeret"));
        addLeaveType(3, QStringLiteral("Rapor"));
        for (int t = 4; t <= 12; ++t)
            addLeaveType(t, QStringLiteral("Tür %1").arg(t));
        const auto day = [this](int no, const char *date, int inType, int in, int outType, int out) {
            addDay(no, QString::fromLatin1(date),
                   {{QStringLiteral("GunTip"), 7}, {QStringLiteral("GirisIzinTip"), inType}, {QStringLiteral("GirisIzin"), in},
                    {QStringLiteral("CikisIzinTip"), outType}, {QStringLiteral("CikisIzin"), out}});
        };
        day(101, "2026-03-02", 1, 480, 0, 0);
        day(101, "2026-03-03", 2, 60, 1, 30); // both sides count
        day(101, "2026-03-04", 3, 100, 0, 0);
        day(102, "2026-03-05", 0, 0, 2, 45);
        day(102, "2026-03-06", 12, 15, 0, 0);
        day(103, "2026-03-05", 0, 0, 0, 0);
    }
    GeneratedReport run(QList<int> types)
    {
        ReportRequest request;
        request.kind = 13;
        request.leaveTypes = types;
        return SummaryFixture::run(request);
    }
};

TEST(LeaveTotals, SumsEachPersonsMinutesByType)
{
    LeaveSite site;
    const GeneratedReport report = site.run({1, 2});
    EXPECT_EQ(bandRows(*report.document, BandKind::ColumnHeader),
              Rows{cells({u"Sicil", u"Ad Soyad", u"Yıllık İzin", u"Mazeret"})});
    // 480 + 30 of type 1 and 60 of type 2; the type 3 day is not chosen.
    EXPECT_EQ(bandRows(*report.document),
              (Rows{cells({u"S-101", u"Çağrı Işık", u"08:30", u"01:00"}), cells({u"ŞĞ102", u"Gülşen Öztürk", u"", u"00:45"})}));
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary),
              Rows{cells({u"Personel sayısı", u"2", u"Toplam :", u"08:30", u"01:45"})});
}

TEST(LeaveTotals, ColumnsFollowTheOrderChosen)
{
    LeaveSite site;
    const GeneratedReport report = site.run({3, 1});
    EXPECT_EQ(bandRows(*report.document),
              (Rows{cells({u"S-101", u"Çağrı Işık", u"01:40", u"08:30"})}));
    EXPECT_EQ(bandRows(*report.document, BandKind::Summary),
              Rows{cells({u"Personel sayısı", u"1", u"Toplam :", u"01:40", u"08:30"})});
}

TEST(LeaveTotals, MoreThanTenTypesContinueOnAnotherLine)
{
    LeaveSite site;
    QList<int> all;
    for (int t = 1; t <= 12; ++t)
        all << t;
    const GeneratedReport report = site.run(all);
    const Rows heading = bandRows(*report.document, BandKind::ColumnHeader);
    ASSERT_EQ(heading.size(), 2);
    EXPECT_EQ(heading.at(0).size(), 12); // two person columns and ten types
    EXPECT_EQ(heading.at(0).at(2), QStringLiteral("Yıllık İzin"));
    EXPECT_EQ(heading.at(0).last(), QStringLiteral("Tür 10"));
    EXPECT_EQ(heading.at(1), cells({u"", u"Tür 11", u"Tür 12"}));
    const Rows detail = bandRows(*report.document);
    ASSERT_EQ(detail.size(), 4); // two lines per person
    EXPECT_EQ(detail.at(0).mid(0, 5), cells({u"S-101", u"Çağrı Işık", u"08:30", u"01:00", u"01:40"}));
    EXPECT_EQ(detail.at(1), cells({u"", u"", u""}));
    EXPECT_EQ(detail.at(2).mid(0, 4), cells({u"ŞĞ102", u"Gülşen Öztürk", u"", u"00:45"}));
    EXPECT_EQ(detail.at(3), cells({u"", u"", u"00:15"}));
    const Rows summary = bandRows(*report.document, BandKind::Summary);
    ASSERT_EQ(summary.size(), 2);
    EXPECT_EQ(summary.at(0).mid(0, 6), cells({u"Personel sayısı", u"2", u"Toplam :", u"08:30", u"01:45", u"01:40"}));
    EXPECT_EQ(summary.at(1), cells({u"00:00", u"00:15"}));
}

TEST(LeaveTotals, NoTypeOrAnUnknownTypeIsRefused)
{
    LeaveSite site;
    const struct
    {
        QList<int> types;
        QString message;
    } cases[] = {{{}, QStringLiteral("En az bir izin türü seçilmelidir.")},
                 {{1, 40}, QStringLiteral("40 numaralı izin türü tanımlı değil.")}};
    for (int kind : {12, 13}) {
        for (const auto &c : cases) {
            ReportRequest request;
            request.kind = kind;
            request.leaveTypes = c.types;
            try {
                site.SummaryFixture::run(request);
                ADD_FAILURE() << "kind " << kind << " generated";
            } catch (const VeskError &e) {
                EXPECT_EQ(e.message(), c.message);
            }
        }
    }
}

} // namespace
