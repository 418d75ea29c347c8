#include "timesheet/PunchRounding.h"

#include "timesheet/TimeSpans.h"

namespace {
bool within(int m, int low, int high)
{
    return m >= low && m <= high;
}
} // namespace

Moment PunchRounding::rebuild(Moment t, int minute)
{
    // Date + hours + minutes; a minute of 60 carries into the next hour.
    return Moment::fromDayAndMinutes(t.dayNumber(), t.hour() * 60 + minute);
}

void PunchRounding::tell(Way *way, bool first, bool last)
{
    if (way)
        *way = first && last ? Way::BothRoundings : first ? Way::FirstRounding : last ? Way::LastRounding : Way::Unchanged;
}

Moment PunchRounding::roundIn(Moment in, std::int64_t day, int basMesai, bool snapAllowed, Way *way) const
{
    const Moment start = TimeSpans::at(day, basMesai);
    if (snapAllowed && in >= start.addMinutes(-m_working.GirTolEksi) && in <= start.addMinutes(m_working.GirTolArti)) {
        if (way)
            *way = Way::Tolerance;
        return start;
    }
    int m = in.minute();
    bool first = false;
    if (m_settings.option(AyarlarRecord::FirstRoundingIn)) {
        if (within(m, 1, m_settings.Giris0))
            m = 0;
        if (within(m, 16, m_settings.Giris15))
            m = 15;
        if (within(m, 31, m_settings.Giris30))
            m = 30;
        if (within(m, 46, m_settings.Giris45))
            m = 45;
        first = true;
    }
    const int step = m_settings.entryStep();
    if (m_settings.option(AyarlarRecord::LastRounding) && step > 0) {
        m += (step - m % step) % step;
        tell(way, first, true);
        return rebuild(in, m);
    }
    tell(way, first, false);
    return first ? rebuild(in, m) : in;
}

Moment PunchRounding::roundOut(Moment out, std::int64_t day, int basMesai, int bitMesai, bool snapAllowed,
                               Way *way) const
{
    const Moment end = TimeSpans::at(day + (bitMesai < basMesai ? 1 : 0), bitMesai);
    if (snapAllowed && out >= end.addMinutes(-m_working.CikTolEksi) && out <= end.addMinutes(m_working.CikTolArti)) {
        if (way)
            *way = Way::Tolerance;
        return end;
    }
    int m = out.minute();
    bool first = false;
    if (m_settings.option(AyarlarRecord::FirstRoundingOut)) {
        if (within(m, m_settings.Cikis15, 14))
            m = 15;
        else if (within(m, m_settings.Cikis30, 29))
            m = 30;
        else if (within(m, m_settings.Cikis45, 44))
            m = 45;
        else if (within(m, m_settings.Cikis60, 59))
            m = 60;
        first = true;
    }
    const int step = m_settings.exitStep();
    if (m_settings.option(AyarlarRecord::LastRounding) && step > 0) {
        m -= m % step;
        tell(way, first, true);
        return rebuild(out, m);
    }
    tell(way, first, false);
    return first ? rebuild(out, m) : out;
}
