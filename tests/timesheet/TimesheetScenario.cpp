#include "TimesheetScenario.h"

#include <algorithm>

std::vector<SonucRow> CollectingSink::rowsOf(const char *day) const
{
    const Moment d = TimesheetScenario::at(day);
    std::vector<SonucRow> out;
    std::copy_if(rows.begin(), rows.end(), std::back_inserter(out), [&](const SonucRow &r) { return r.BasTarih == d; });
    return out;
}

TimesheetScenario::TimesheetScenario()
{
    Grup &dayShift = shift(1);
    dayShift.Ad = QStringLiteral("Gündüz");
    dayShift.BasMesai = time("08:00");
    dayShift.BitMesai = time("17:00");
    dayShift.BasYemek = time("12:00");
    dayShift.BitYemek = time("13:00");
    dayShift.Tatil1 = 6;
    dayShift.HHT = 7;
    dayShift.NormalFazla = 1;
    dayShift.Tatil1Fazla = 4;
    dayShift.HHT_Fazla = 2;
    dayShift.HRT_Fazla = 3;
    dayShift.DB_Fazla = 5;
    dayShift.GirTolEksi = dayShift.GirTolArti = dayShift.CikTolEksi = dayShift.CikTolArti = 10;

    Grup night = dayShift;
    night.No = 2;
    night.Ad = QStringLiteral("Gece");
    night.BasMesai = time("22:00");
    night.BitMesai = time("06:00");
    night.BasYemek = time("02:00");
    night.BitYemek = time("02:30");
    shift(2) = night;

    person.person.KAYITNO = 1;
    person.person.NO = 101;
    person.person.ISIM = QStringLiteral("Ayşe");
    person.person.SOYAD = QStringLiteral("Yılmaz");
    person.person.SICILNO = QStringLiteral("S-101");
    person.person.MESAI = {1, 0, 0, 0};
}

Moment TimesheetScenario::at(const char *dateTime)
{
    return Moment::fromStorageText(QString::fromLatin1(dateTime));
}

int TimesheetScenario::time(const char *hhmm)
{
    const QString t = QString::fromLatin1(hhmm);
    return t.left(2).toInt() * 3600 + t.mid(3, 2).toInt() * 60;
}

std::int64_t TimesheetScenario::dayOf(const char *date)
{
    return at(date).dayNumber();
}

Grup &TimesheetScenario::shift(int no)
{
    for (Grup &g : m_shifts)
        if (g.No == no)
            return g;
    Grup g;
    g.No = no;
    m_shifts.push_back(g);
    return m_shifts.back();
}

AyarlarRecord &TimesheetScenario::settings()
{
    if (!person.settings) {
        person.settings = AyarlarRecord();
        person.settings->No = 1;
        person.person.AYAR = 1;
    }
    return *person.settings;
}

void TimesheetScenario::punch(const char *dateTime, int onay, int mesai, int duz)
{
    person.punches.push_back(PunchRecord{at(dateTime), mesai, onay, duz});
    std::sort(person.punches.begin(), person.punches.end(),
              [](const PunchRecord &a, const PunchRecord &b) { return a.GIRIS < b.GIRIS; });
}

void TimesheetScenario::calendarDay(const char *date, int tip, int grup)
{
    if (!m_calendar) {
        m_calendar = std::make_shared<CalendarPlan>();
        person.calendar = m_calendar;
        person.person.CALISMA = 1;
    }
    m_calendar->set(dayOf(date), CalendarPlan::Day{tip, grup});
}

Izin1 &TimesheetScenario::leaveType(int no)
{
    for (Izin1 &t : m_leaveTypes)
        if (t.No == no)
            return t;
    Izin1 t;
    t.No = no;
    m_leaveTypes.push_back(t);
    return m_leaveTypes.back();
}

void TimesheetScenario::leave(const char *from, const char *to, int izin)
{
    person.leaves.push_back(PersonInputs::LeaveRecord{at(from), at(to), izin});
    std::sort(person.leaves.begin(), person.leaves.end(), [](const auto &a, const auto &b) {
        return a.BAS != b.BAS ? a.BAS < b.BAS : a.SON < b.SON;
    });
}

void TimesheetScenario::extraPayment(const char *date, const char *amount, int tur)
{
    Money tutar;
    Money::fromText(QString::fromLatin1(amount), &tutar);
    // Date order, then entry order, as the payments are read.
    const std::int64_t day = dayOf(date);
    const auto after = std::upper_bound(person.extraPayments.begin(), person.extraPayments.end(), day,
                                        [](std::int64_t d, const ExtraPayment &p) { return d < p.day; });
    person.extraPayments.insert(after, ExtraPayment{day, tutar, tur});
}

RunInputs TimesheetScenario::runInputs() const
{
    RunInputs run;
    run.shifts = ShiftList(m_shifts);
    run.leaveTypes = LeaveTypeList(m_leaveTypes);
    for (const auto &[day, tip] : m_holidays)
        run.holidays.set(day, tip);
    return run;
}

CollectingSink TimesheetScenario::run(const char *from, const char *to, const PersonComputation::StopCheck &stop,
                                      bool *completed) const
{
    const RunInputs run = runInputs();
    CollectingSink sink;
    PersonComputation computation(run, person);
    const bool done = computation.run(dayOf(from), dayOf(to), sink, stop);
    if (completed)
        *completed = done;
    return sink;
}

std::vector<SonucRow> TimesheetScenario::day(const char *date) const
{
    return run(date, date).rows;
}
