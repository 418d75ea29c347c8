#pragma once

#include "timesheet/DayExplanation.h"
#include "timesheet/ResultSink.h"
#include "timesheet/TimesheetRecorder.h"

#include <cstdint>
#include <vector>

// Turns what the computation tells into the steps of each day from `from`
// to `to` (day numbers) and keeps those days' rows; other days pass
// unrecorded.
class ExplanationRecorder : public TimesheetRecorder, public ResultSink
{
public:
    ExplanationRecorder(std::int64_t from, std::int64_t to)
        : m_from(from)
        , m_to(to)
    {
    }

    // The recorded days in date order.
    std::vector<DayExplanation> takeDays() { return std::move(m_days); }

    void dayStarted(const PersonRunState &s) override;
    void shiftChosen(const PersonRunState &s, ShiftChoice how, int slot, int minutes) override;
    void pairRounded(const PersonRunState &s, const Hareket &pair, Moment in, Moment out, PunchRounding::Way inWay,
                     PunchRounding::Way outWay) override;
    void mealDeducted(const PersonRunState &s, const Hareket &pair, int overtimeClass, int overtimeBefore,
                      int mealBefore) override;
    void leaveConverted(const PersonRunState &s, const Izinler &leave, const Izin1 &before) override;
    void pairDone(const PersonRunState &s, std::size_t index) override;
    void restDayRule(const PersonRunState &s, bool earned) override;
    void dailyCompletion(const PersonRunState &s, int missingBefore) override;
    void dayWithoutPunches(const PersonRunState &s, const SonucRow &row, int planned) override;
    void dayFinished(const PersonRunState &s) override;

    void appendSonuc(const SonucRow &row) override;
    void appendTopSonuc(const TopSonucRow &) override { }

private:
    bool recording() const { return m_current != nullptr; }
    void add(const QString &text, std::vector<ExplanationFigure> figures = {});
    void dayKind(const PersonRunState &s, const Hareket &first);
    void pairFigures(const PersonRunState &s, std::size_t index);
    void pairExtras(const PersonRunState &s, std::size_t index);
    void withoutPunchesKind(const PersonRunState &s, const SonucRow &row, int planned);

    std::int64_t m_from;
    std::int64_t m_to;
    std::vector<DayExplanation> m_days;
    DayExplanation *m_current = nullptr;
    // On a day without punches the rest-day rule is told before the day's
    // kind; it is shown after it.
    ExplanationStep m_restDayStep;
};
