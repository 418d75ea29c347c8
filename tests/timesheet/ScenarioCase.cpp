#include "ScenarioCase.h"

#include <gtest/gtest.h>

void addPair(TimesheetScenario &s, const char *in, const char *out, int onay, int mesai)
{
    s.punch(in);
    s.punch(out, onay, mesai);
}

void withoutTolerances(TimesheetScenario &s, int no)
{
    Grup &g = s.shift(no);
    g.GirTolEksi = g.GirTolArti = g.CikTolEksi = g.CikTolArti = 0;
}

void expectCaseRows(const ScenarioCase &c)
{
    TimesheetScenario scenario;
    c.setup(scenario);
    const std::vector<SonucRow> rows = scenario.day(c.day);
    ASSERT_EQ(rows.size(), c.rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const QString diff = differences(rows[i], c.rows[i]);
        EXPECT_TRUE(diff.isEmpty()) << "row " << i + 1 << ": " << diff.toStdString();
    }
}

void addLeaveTypes(TimesheetScenario &s)
{
    Izin1 &paid = s.leaveType(1);
    paid.Tip = 1;
    paid.SSK = paid.HHT_Hak = paid.Ucret = true;
    s.leaveType(2).Tip = 2;
    Izin1 &report = s.leaveType(3);
    report.Tip = 3;
    report.HHT_Hak = true;
    Izin1 &visit = s.leaveType(4);
    visit.Tip = 4;
    visit.HHT_Hak = true;
    Izin1 &annual = s.leaveType(5);
    annual.Tip = 5;
    annual.SSK = annual.HHT_Hak = annual.Tatil1 = annual.HHT_Icinde = annual.HRT = annual.Ucret = true;
    Izin1 &balancing = s.leaveType(6);
    balancing.Tip = 1;
    balancing.SSK = balancing.HHT_Hak = balancing.Denklestir = true;
}
