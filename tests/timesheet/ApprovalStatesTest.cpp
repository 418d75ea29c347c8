// The approval states of a pair's out punch: 1 approved (no effect on the
// computation), 2 overtime cancelled (only when the day's last pair carries
// it, for the whole day), 4 overtime moved to balancing.
#include "ScenarioCase.h"

#include <gtest/gtest.h>

namespace {

using S = TimesheetScenario;

const std::vector<ScenarioCase> &approvalCases()
{
    static const std::vector<ScenarioCase> list = {
        {"ApprovedOvertimeStaysOvertime", [](S &s) { addPair(s, "2024-03-05 08:00", "2024-03-05 19:00", 1); },
         "2024-03-05", {{.Cal = 660, .Normal = 480, .Yemek = 60, .Fazla1 = 120, .SSK = 1, .GunTip = 50, .GunTip2 = 256}}},
        // 08:00-12:00 and 13:00-19:00: the meal hour lies between the pairs.
        {"CancelOnAnEarlierPairHasNoEffect",
         [](S &s) {
             addPair(s, "2024-03-05 08:00", "2024-03-05 12:00", 2);
             addPair(s, "2024-03-05 13:00", "2024-03-05 19:00");
         },
         "2024-03-05",
         {{.Cal = 240, .Normal = 240, .SSK = 1, .GunTip = 50, .GunTip2 = 256},
          {.Cal = 360, .Normal = 240, .Fazla1 = 120, .SSK = 1, .GunTip = 50, .GunTip2 = 256}}},
        // 07:00 is outside the 10-minute tolerance: 60 before the shift.
        {"CancelOnTheLastPairSendsTheWholeDayToBos",
         [](S &s) {
             addPair(s, "2024-03-05 07:00", "2024-03-05 12:00");
             addPair(s, "2024-03-05 13:00", "2024-03-05 19:00", 2);
         },
         "2024-03-05",
         {{.Cal = 300, .Normal = 240, .Bos = 60, .SSK = 1, .GunTip = 50, .GunTip2 = 256},
          {.Cal = 360, .Normal = 240, .Bos = 120, .SSK = 1, .GunTip = 50, .GunTip2 = 256}}},
        {"CancelOnTheRestDay", [](S &s) { addPair(s, "2024-03-10 08:00", "2024-03-10 12:00", 2); }, "2024-03-10",
         {{.Cal = 240, .Bos = 240, .GunTip = 50, .GunTip2 = 64}}},
        {"BalancingOnTheRestDayTakesAll", [](S &s) { addPair(s, "2024-03-10 08:00", "2024-03-10 12:00", 4); },
         "2024-03-10", {{.Cal = 240, .Denklestir = 240, .GunTip = 50, .GunTip2 = 64}}},
        // MESAI 200 = 2 hours, less than the 240 of the rest day.
        {"BalancingOfTwoHoursOnTheRestDay", [](S &s) { addPair(s, "2024-03-10 08:00", "2024-03-10 12:00", 4, 200); },
         "2024-03-10", {{.Cal = 240, .Fazla2 = 120, .Denklestir = 120, .GunTip = 50, .GunTip2 = 64}}},
    };
    return list;
}

class ApprovalStatesTest : public ::testing::TestWithParam<ScenarioCase>
{
};

TEST_P(ApprovalStatesTest, RowsMatchTheHandCheckedColumns)
{
    expectCaseRows(GetParam());
}

INSTANTIATE_TEST_SUITE_P(Approval, ApprovalStatesTest, ::testing::ValuesIn(approvalCases()),
                         [](const ::testing::TestParamInfo<ScenarioCase> &info) { return std::string(info.param.name); });

} // namespace
