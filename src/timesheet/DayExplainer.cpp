#include "timesheet/DayExplainer.h"

#include "common/TurkishLocale.h"
#include "timesheet/ExplanationRecorder.h"
#include "timesheet/PersonComputation.h"

std::vector<DayExplanation> DayExplainer::explain(std::int64_t rangeStart, std::int64_t rangeEnd, std::int64_t from,
                                                  std::int64_t to) const
{
    ExplanationRecorder recorder(from, to);
    PersonComputation computation(m_run, m_person);
    computation.setRecorder(&recorder);
    computation.run(rangeStart, rangeEnd, recorder);
    std::vector<DayExplanation> recorded = recorder.takeDays();

    std::vector<DayExplanation> days;
    days.reserve(std::size_t(to - from + 1));
    auto next = recorded.begin();
    for (std::int64_t day = from; day <= to; ++day) {
        const QDate date = Moment::fromDayAndSeconds(day, 0).date();
        if (next != recorded.end() && next->date == date)
            days.push_back(std::move(*next++));
        else
            days.push_back(outsideEmployment(day));
    }
    return days;
}

DayExplanation DayExplainer::outsideEmployment(std::int64_t day) const
{
    DayExplanation d;
    d.date = Moment::fromDayAndSeconds(day, 0).date();
    const PersonRecord &p = m_person.person;
    QString why;
    if (!p.BASLANGIC.isEmpty() && day < p.BASLANGIC.dayNumber())
        why = QStringLiteral("Kişi bu günde henüz işe girmemişti (işe giriş %1): puantajı yapılmaz.")
                  .arg(TurkishLocale::formatDate(p.BASLANGIC));
    else if (!p.BITIS.isEmpty() && day > p.BITIS.dayNumber())
        why = QStringLiteral("Kişi bu günden önce işten ayrıldı (çıkış %1): puantajı yapılmaz.")
                  .arg(TurkishLocale::formatDate(p.BITIS));
    else
        why = QStringLiteral("Bu gün hesaplanan aralığın dışında.");
    d.steps.push_back({why, {}});
    return d;
}
