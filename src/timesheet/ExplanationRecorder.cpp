/*
 * Turns the calls a timesheet run makes into readable Turkish steps for each day whose day number
 * lies in the range from m_from to m_to, and keeps those days' result rows. dayStarted opens a
 * DayExplanation and points m_current at it. Every other hook returns early while m_current is
 * null, so days outside the range leave nothing behind. On a day with punches the hooks are
 * shiftChosen, the per-pair rounding, meal and leave hooks, pairDone, restDayRule and
 * dailyCompletion, with the rows arriving through appendSonuc. On a day without punches,
 * restDayRule stores its step in m_restDayStep and dayWithoutPunches places it after the rest-day
 * line. dayFinished sums the day's rows and closes the day.
 */
#include "timesheet/ExplanationRecorder.h"

#include "timesheet/ExplanationText.h"
#include "timesheet/Izinler.h"
#include "timesheet/PersonRunState.h"
#include "timesheet/RestDayRule.h"

namespace {
using T = ExplanationText;

int validClass(int c)
{
    // A class outside 0..5 falls back to class 0; 7 and -1 both give 0.
    return c >= 0 && c <= 5 ? c : 0;
}

// The overtime class the day's kind sends the pair's minutes outside the
// shift to, and the words for where that class comes from.
std::pair<int, QString> classOfDay(const PersonRunState &s)
{
    const Grup &w = s.working;
    switch (s.dayKind) {
    case DayKind::WeeklyRestDay:
        return {validClass(w.HHT_Fazla), QStringLiteral("vardiyanın hafta tatili sınıfı")};
    case DayKind::ContractualHoliday:
        return {validClass(w.Tatil1Fazla), QStringLiteral("vardiyanın sözleşmeli tatil sınıfı")};
    case DayKind::PublicHoliday: {
        // A day missing from the holiday list reads as kind 0 and takes the public-holiday class;
        // every kind other than 0 and 1 takes DB_Fazla.
        const int kind = s.run.holidays.find(s.day).value_or(0);
        if (kind == 0 || kind == 1)
            return {validClass(w.HRT_Fazla), QStringLiteral("vardiyanın resmi tatil sınıfı")};
        return {validClass(w.DB_Fazla), QStringLiteral("vardiyanın dini bayram sınıfı")};
    }
    case DayKind::Ordinary:
        break;
    }
    return {validClass(w.NormalFazla), QStringLiteral("vardiyanın çalışma günü sınıfı")};
}

bool halfDayHoliday(const PersonRunState &s)
{
    const int kind = s.run.holidays.find(s.day).value_or(0);
    return s.dayKind == DayKind::PublicHoliday && (kind == 1 || kind == 3);
}

QString pairName(std::size_t index)
{
    // Pairs are numbered from 1 for display, so index 0 is shown as pair 1.
    return QStringLiteral("Çift %1").arg(index + 1);
}

// Where a rest day or a contractual holiday comes from.
QString restSource(const PersonRunState &s, CalendarKind calendarKind, int shiftWeekday)
{
    // The calendar is named as the source only when it marks this same kind; otherwise the shift's
    // weekday is shown.
    if (s.calendarDay && s.calendarKind == calendarKind)
        return QStringLiteral("takvim günü");
    return QStringLiteral("vardiyada tanımlı gün: %1").arg(T::weekday(shiftWeekday));
}

QString ruleText(const PersonRunState &s)
{
    // Without settings no rule is read, and the text says the rest day is not earned.
    if (!s.hasSettings)
        return QStringLiteral("kişinin puantaj ayarı yok, hak edilmez");
    const SettingsPacking::RestDay r = s.settings.restDay();
    switch (r.rule) {
    case SettingsPacking::NormalHours:
        return QStringLiteral("haftalık normal çalışma en az %1 saat").arg(r.hours);
    case SettingsPacking::NormalAndOvertimeHours:
        return QStringLiteral("haftalık normal ve fazla çalışma en az %1 saat").arg(r.hours);
    case SettingsPacking::NoAbsence:
        return QStringLiteral("hafta içinde devamsızlık yok");
    case SettingsPacking::NormalHoursAndNoAbsence:
        return QStringLiteral("haftalık normal çalışma en az %1 saat ve devamsızlık yok").arg(r.hours);
    case SettingsPacking::Always:
        return QStringLiteral("her hafta hak edilir");
    case SettingsPacking::Never:
        return QStringLiteral("hiç hak edilmez");
    default:
        return QStringLiteral("kural seçilmemiş, hak edilmez");
    }
}
} // namespace

void ExplanationRecorder::add(const QString &text, std::vector<ExplanationFigure> figures)
{
    // Callers must make sure m_current is set; each public hook checks recording() first, and the
    // private helpers run only from those hooks.
    m_current->steps.push_back(ExplanationStep {text, std::move(figures)});
}

void ExplanationRecorder::dayStarted(const PersonRunState &s)
{
    // The pointer and the stored rest-day step are reset on every day, so nothing from the
    // previous day leaks into this one.
    m_current = nullptr;
    m_restDayStep = {};
    // Both ends of the range are inclusive.
    if (s.beforeRange() || s.day < m_from || s.day > m_to)
        return;
    DayExplanation day;
    day.date = s.dayStart().date();
    m_days.push_back(std::move(day));
    // The pointer is taken after push_back, and the next dayStarted clears it before pushing
    // again, so a reallocation of m_days never leaves it dangling in use.
    m_current = &m_days.back();

    if (s.calendarDay) {
        const QString kind = s.calendarKind == CalendarKind::ContractualHoliday ? QStringLiteral(", sözleşmeli tatil")
            : s.calendarKind == CalendarKind::WeeklyRestDay                     ? QStringLiteral(", hafta tatili")
                                                                                : QString();
        add(QStringLiteral("Takvim günü: vardiya %1%2").arg(s.dayShiftNo).arg(kind));
    }
    // With no pairs the day follows the dayWithoutPunches path, and only this line is added here.
    if (s.pairs.empty()) {
        add(QStringLiteral("Bu güne ait hareket yok."));
        return;
    }
    QStringList pairs;
    for (std::size_t i = 0; i < s.pairs.size(); ++i) {
        const Hareket &p = s.pairs[i];
        const QString out = p.CikisYok ? QStringLiteral("çıkış yok") : T::time(p.HamCikis, s.day);
        pairs.append(QStringLiteral("%1) %2 - %3").arg(i + 1).arg(T::time(p.HamGiris, s.day), out));
    }
    add(QStringLiteral("Okunan hareketler: ") + pairs.join(QStringLiteral("; ")));
}

void ExplanationRecorder::shiftChosen(const PersonRunState &s, ShiftChoice how, int slot, int minutes)
{
    if (!recording())
        return;
    const QString source = s.calendarDay ? QStringLiteral("takvimin vardiyası")
                                         : QStringLiteral("kişinin %1. vardiyası").arg(slot + 1);
    QString why;
    switch (how) {
    case ShiftChoice::Overlap:
        why = QStringLiteral("%1; hareketler bu vardiyayla %2 dk örtüşüyor").arg(source).arg(minutes);
        break;
    case ShiftChoice::Nearest:
        why = QStringLiteral("%1; hareketler hiçbir vardiyayla örtüşmüyor, en yakını bu (%2 dk uzakta)")
                  .arg(source)
                  .arg(minutes);
        break;
    case ShiftChoice::PreviousDay:
        why = QStringLiteral("hareketler kişinin vardiyalarıyla ölçülemedi, önceki günün vardiyası kaldı");
        break;
    }
    add(QStringLiteral("Günün vardiyası %1: %2.").arg(T::shift(s.working), why));
    // Bit 2 of the last pair's Onay means overtime was not approved, so the step names class 0 as
    // where the overtime goes.
    if ((s.pairs.back().Onay & 2) != 0)
        add(QStringLiteral("Son çiftte fazla mesai onaylanmadı (ONAY 2): fazla çalışma bu gün %1 sayılır.")
                .arg(T::overtimeClass(0)));
}

void ExplanationRecorder::pairRounded(const PersonRunState &s, const Hareket &pair, Moment in, Moment out,
                                      PunchRounding::Way inWay, PunchRounding::Way outWay)
{
    if (!recording())
        return;
    // The index comes from pointer arithmetic, so pair must be an element of s.pairs.
    const std::size_t index = std::size_t(&pair - s.pairs.data());
    const Grup &w = s.working;
    if (w.VarGunSec != 0)
        add(QStringLiteral("%1: vardiya gün kaydırması, saatler %2 gün kaydırıldı.")
                .arg(pairName(index))
                .arg(w.VarGunSec));
    // This mirrors the rule that tolerance is not applied on a Tatil1 or HHT weekday; here it only
    // picks the wording for an unchanged time.
    const bool snapAllowed = s.weekday != w.Tatil1 && s.weekday != w.HHT;
    const auto line = [&](const QString &side, Moment before, Moment after, PunchRounding::Way way, int minus,
                          int plus) {
        const QString tolerance = QStringLiteral("%1 toleransı (-%2/+%3 dk)").arg(side).arg(minus).arg(plus);
        QString why;
        // Tolerance with an unchanged time reads as already at shift time. Any other change names
        // its rounding way. An unchanged time reads as a holiday without tolerance or as outside
        // tolerance.
        if (way == PunchRounding::Way::Tolerance)
            why = before == after ? QStringLiteral("vardiya saatinde")
                                  : tolerance + QStringLiteral(" içinde, vardiya saatine çekildi");
        else if (way != PunchRounding::Way::Unchanged)
            why = T::rounding(way);
        else if (!snapAllowed)
            why = QStringLiteral("tatil gününde tolerans uygulanmaz, olduğu gibi");
        else
            why = tolerance + QStringLiteral(" dışında, olduğu gibi");
        const QString moved = before == after ? T::time(after, s.day)
                                              : T::time(before, s.day) + QStringLiteral(" → ") + T::time(after, s.day);
        add(QStringLiteral("%1 %2 %3: %4.").arg(pairName(index), side, moved, why));
    };
    line(QStringLiteral("giriş"), in, pair.GirisZaman, inWay, w.GirTolEksi, w.GirTolArti);
    if (pair.CikisYok)
        add(QStringLiteral("%1 çıkış okutulmamış: çift girişte biter, süresi 0 dk.").arg(pairName(index)));
    else
        line(QStringLiteral("çıkış"), out, pair.CikisZaman, outWay, w.CikTolEksi, w.CikTolArti);
}

void ExplanationRecorder::mealDeducted(const PersonRunState &s, const Hareket &pair, int overtimeClass,
                                       int overtimeBefore, int mealBefore)
{
    if (!recording())
        return;
    const std::size_t index = std::size_t(&pair - s.pairs.data());
    // A meal figure changed by the deduction means the overtime meal tier applied; an unchanged
    // one means the holiday meal-time deduction.
    const bool tiers = pair.Yemek != mealBefore;
    const QString why = tiers ? QStringLiteral("fazla mesai yemek kademesi")
                              : QStringLiteral("tatilde çalışmadan yemek süresi düşülür");
    add(QStringLiteral("%1 yemek kesintisi (%2): %3 %4 → %5 dk, yemek %6 → %7 dk.")
            .arg(pairName(index), why, T::overtimeClass(overtimeClass))
            .arg(overtimeBefore)
            .arg(pair.Fazla[overtimeClass])
            .arg(mealBefore)
            .arg(pair.Yemek));
}

void ExplanationRecorder::leaveConverted(const PersonRunState &s, const Izinler &leave, const Izin1 &before)
{
    if (!recording())
        return;
    add(QStringLiteral("Vizite izni yeterince uzun sürdüğü için rapor sayıldı: %1 → %2 (izin başlangıcı %3).")
            .arg(T::leaveType(before), T::leaveType(*leave.type), T::time(leave.BAS, s.day)));
}

void ExplanationRecorder::dayKind(const PersonRunState &s, const Hareket &first)
{
    const Grup &w = s.working;
    switch (s.dayKind) {
    case DayKind::Ordinary:
        // The Saturday half-day wording needs all of these: the first pair starts at the Saturday
        // start, no Tatil1 is set, weekday 6 applies and a Saturday schedule exists.
        if (first.BasMesai == w.CmtsBasMes && w.Tatil1 == 0 && s.weekday == 6 && w.hasSaturdaySchedule())
            add(QStringLiteral("Gün türü: çalışma günü, Cumartesi yarım gün programı %1-%2.")
                    .arg(T::clock(w.CmtsBasMes), T::clock(w.CmtsBitMes)),
                {{QStringLiteral("Plan"), first.Plan}});
        else
            add(QStringLiteral("Gün türü: çalışma günü."), {{QStringLiteral("Plan"), first.Plan}});
        return;
    case DayKind::WeeklyRestDay:
        add(QStringLiteral("Gün türü: hafta tatili (%1).").arg(restSource(s, CalendarKind::WeeklyRestDay, w.HHT)));
        return;
    case DayKind::ContractualHoliday:
        add(QStringLiteral("Gün türü: sözleşmeli tatil (%1).")
                .arg(restSource(s, CalendarKind::ContractualHoliday, w.Tatil1)));
        return;
    case DayKind::PublicHoliday:
        break;
    }
    const int kind = s.run.holidays.find(s.day).value_or(0);
    QString text = QStringLiteral("Gün türü: %1 (tatil günleri listesi)").arg(T::holidayKind(kind));
    // The precedence note appears only when the holiday also falls on the shift's HHT or Tatil1
    // weekday.
    if (w.option(Grup::PublicHolidayFirst)
        && ((w.HHT != 0 && s.weekday == w.HHT) || (w.Tatil1 != 0 && s.weekday == w.Tatil1)))
        text += QStringLiteral("; vardiyada resmi tatil hafta tatilinden önce gelir");
    add(text + QLatin1Char('.'));
    // The half-day note appears only when the first pair's shift end was moved away from the
    // shift's BitMesai.
    if (halfDayHoliday(s) && first.BitMesai != w.BitMesai)
        add(QStringLiteral("Yarım gün tatil: vardiya %1 yerine %2'de biter (yarım tatil hakkı %3 dk).")
                .arg(T::clock(w.BitMesai), T::clock(first.BitMesai))
                .arg(w.YarimTatilHak),
            {{QStringLiteral("Plan"), first.Plan}});
}

void ExplanationRecorder::pairFigures(const PersonRunState &s, std::size_t index)
{
    const Hareket &p = s.pairs[index];
    const auto [cls, classSource] = classOfDay(s);
    const QString clsName = T::overtimeClass(cls);
    QString how;
    // Ordinary and half-holiday days split the work into normal and overtime; other holidays send
    // all worked time to the class.
    if (s.dayKind == DayKind::Ordinary || halfDayHoliday(s))
        how = QStringLiteral("vardiya içindeki süre yemek düşülerek normal, vardiya dışındaki süre %1 (%2)")
                  .arg(clsName, classSource);
    else
        how = QStringLiteral("çalışılan tüm süre %1 (%2)").arg(clsName, classSource);
    std::vector<ExplanationFigure> f {
        {QStringLiteral("Cal"), p.Cal}, {QStringLiteral("Yemek"), p.Yemek}, {QStringLiteral("Normal"), p.Normal}};
    // A class is listed when it is non-zero or is the day's class. With cls 2 and no overtime,
    // only class 2 appears, with 0.
    for (int c = 0; c <= 5; ++c)
        if (p.Fazla[c] != 0 || c == cls)
            f.push_back({T::overtimeClass(c), p.Fazla[c]});
    f.push_back({QStringLiteral("Eksik"), p.Eksik});
    if (p.HRTSaat != 0)
        f.push_back({QStringLiteral("HRTSaat"), p.HRTSaat});
    if (p.Tatil1Gun != 0)
        f.push_back({QStringLiteral("Tatil1Gun"), p.Tatil1Gun});
    const QString out = p.CikisYok ? QStringLiteral("çıkış yok") : T::time(p.CikisZaman, s.day);
    add(QStringLiteral("%1 (%2 - %3): %4.").arg(pairName(index), T::time(p.GirisZaman, s.day), out, how), std::move(f));
}

void ExplanationRecorder::pairExtras(const PersonRunState &s, std::size_t index)
{
    const Hareket &p = s.pairs[index];
    const LeaveTypeList &types = s.run.leaveTypes;
    if (p.GirisIzin > 0)
        add(QStringLiteral("%1 öncesindeki boşluk izinle kapandı: %2.")
                .arg(pairName(index), T::leaveType(types.find(p.GirisIzinTip))),
            {{QStringLiteral("GirisIzin"), p.GirisIzin}, {QStringLiteral("Eksik"), p.Eksik}});
    if (p.CikisIzin > 0)
        add(QStringLiteral("%1 sonrasındaki boşluk izinle kapandı: %2.")
                .arg(pairName(index), T::leaveType(types.find(p.CikisIzinTip))),
            {{QStringLiteral("CikisIzin"), p.CikisIzin}, {QStringLiteral("Eksik"), p.Eksik}});
    if (p.GUNTIP3 != 0)
        add(QStringLiteral(
            "Bu gün için tüm vardiyayı kapsayan izin kaydı var, ama çalışıldığı için izin sayılmadı (GUNTIP3)."));
    if (p.GecKal > 0)
        add(QStringLiteral("Geç kalma: giriş %1, vardiya başı %2.")
                .arg(T::time(p.GirisZaman, s.day), T::clock(p.BasMesai)),
            {{QStringLiteral("GecKal"), p.GecKal}});
    if (p.ErGit > 0)
        add(QStringLiteral("Erken çıkma: çıkış %1, vardiya sonu %2.")
                .arg(T::time(p.CikisZaman, s.day), T::clock(p.BitMesai)),
            {{QStringLiteral("ErGit"), p.ErGit}});
    if (p.Denklestir > 0)
        add(QStringLiteral("Denkleştirme onayı (ONAY 4): fazla çalışma denkleştirmeye ayrıldı."),
            {{QStringLiteral("Denklestir"), p.Denklestir}});
    if (p.Prim > 0)
        add(QStringLiteral("Prim penceresine düşen çalışma prim olarak sayıldı."), {{QStringLiteral("Prim"), p.Prim}});
}

void ExplanationRecorder::pairDone(const PersonRunState &s, std::size_t index)
{
    if (!recording())
        return;
    if (index == 0)
        dayKind(s, s.pairs.front());
    pairFigures(s, index);
    pairExtras(s, index);
}

void ExplanationRecorder::restDayRule(const PersonRunState &s, bool earned)
{
    if (!recording())
        return;
    const WeeklyAccumulators &w = s.week;
    QString text = QStringLiteral("Hafta tatili kuralı: %1; ").arg(ruleText(s));
    // restDayBlocked is set when a leave type without HHT_Hak was used during the week.
    if (w.restDayBlocked)
        text += QStringLiteral("hafta içinde hafta tatilini düşüren bir izin kullanıldı; ");
    if (RestDayRule::justHired(s))
        text += QStringLiteral("işe girişten sonraki ilk hafta tatili; ");
    text += earned ? QStringLiteral("hak edildi.") : QStringLiteral("hak edilmedi.");
    ExplanationStep step {text,
                          {{QStringLiteral("Hafta normal"), w.normalMinutes},
                           {QStringLiteral("Hafta fazla"), w.overtimeMinutes},
                           {QStringLiteral("Devamsız gün"), w.absentDays}}};
    // Without punches the step waits in m_restDayStep for withoutPunchesKind; with punches it goes
    // straight into the day.
    if (s.pairs.empty())
        m_restDayStep = std::move(step);
    else
        m_current->steps.push_back(std::move(step));
}

void ExplanationRecorder::dailyCompletion(const PersonRunState &s, int missingBefore)
{
    // Nothing is added when the completion moved nothing. Missing minutes going from 120 to 30
    // report 90 minutes moved.
    if (!recording() || missingBefore == s.dayTotals.Eksik)
        return;
    add(QStringLiteral("Günlük mesai tamamlama: fazla çalışmadan %1 dk normale aktarıldı.")
            .arg(missingBefore - s.dayTotals.Eksik),
        {{QStringLiteral("Eksik"), s.dayTotals.Eksik}});
}

void ExplanationRecorder::withoutPunchesKind(const PersonRunState &s, const SonucRow &row, int planned)
{
    const Grup &w = s.working;
    if (const auto kind = s.run.holidays.find(s.day)) {
        // Kinds 1 and 3 show the paid half-holiday right and the plan left to work.
        if (*kind == 1 || *kind == 3)
            add(QStringLiteral("%1 (tatil günleri listesi): yarım tatil hakkı ücretli, kalan plan çalışılmalıydı.")
                    .arg(T::holidayKind(*kind)),
                {{QStringLiteral("HRTSaat"), w.YarimTatilHak}, {QStringLiteral("Kalan plan"), planned}});
        else
            add(QStringLiteral("%1 (tatil günleri listesi): planlanan süre tatil ücreti alır.")
                    .arg(T::holidayKind(*kind)),
                {{QStringLiteral("HRTSaat"), row.HRTSaat}, {QStringLiteral("HRTGun"), row.HRTGun}});
    }
    if (w.HHT != 0 && s.weekday == w.HHT) {
        add(QStringLiteral("Hafta tatili (%1).").arg(restSource(s, CalendarKind::WeeklyRestDay, w.HHT)));
        // The stored step is non-empty only if restDayRule ran since this day's dayStarted; it is
        // copied in after the rest-day line.
        if (!m_restDayStep.text.isEmpty())
            m_current->steps.push_back(m_restDayStep);
        add(QStringLiteral("Hafta tatili sonucu."),
            {{QStringLiteral("HHTSaat"), row.HHTSaat},
             {QStringLiteral("HHTGun"), row.HHTGun},
             {QStringLiteral("SSK"), row.SSK}});
    }
    if (w.Tatil1 != 0 && s.weekday == w.Tatil1)
        add(QStringLiteral("Sözleşmeli tatil (%1): haftanın taşınan ücret dakikaları ödenir.")
                .arg(restSource(s, CalendarKind::ContractualHoliday, w.Tatil1)),
            {{QStringLiteral("Tatil1Gun"), row.Tatil1Gun}});
    // A row with leave is reported as leave, and the absence line appears only when there is no
    // leave.
    if (row.GirisIzin > 0) {
        add(QStringLiteral("İzin: %1.").arg(T::leaveType(s.run.leaveTypes.find(row.GirisIzinTip))),
            {{QStringLiteral("GirisIzin"), row.GirisIzin},
             {QStringLiteral("IzinGun"), row.IzinGun},
             {QStringLiteral("Eksik"), row.Eksik}});
    } else if (row.DevGun != 0 || row.Eksik > 0) {
        add(QStringLiteral("Devamsız: planlanan süre çalışılmadı ve izinle kapanmadı."),
            {{QStringLiteral("Eksik"), row.Eksik}, {QStringLiteral("DevGun"), row.DevGun}});
    }
}

void ExplanationRecorder::dayWithoutPunches(const PersonRunState &s, const SonucRow &row, int planned)
{
    if (!recording())
        return;
    // This follows the shift choice in DayWithoutPunches. When the previous shift equals the day's
    // own shift, the text reads as the person's shift.
    const bool previous = !s.calendarDay && s.previousDayShift >= 1 && s.previousDayShift != s.dayShiftNo;
    const QString source = s.calendarDay ? QStringLiteral("takvimin vardiyası")
        : previous                       ? QStringLiteral("hareket yok, önceki günün vardiyası sürer")
                                         : QStringLiteral("kişinin vardiyası");
    QString schedule;
    if (s.weekday == 6 && s.working.hasSaturdaySchedule())
        schedule = QStringLiteral(", Cumartesi yarım gün programı");
    add(QStringLiteral("Günün vardiyası %1: %2%3.").arg(T::shift(s.working), source, schedule),
        {{QStringLiteral("Plan"), planned}});
    withoutPunchesKind(s, row, planned);
}

void ExplanationRecorder::dayFinished(const PersonRunState &)
{
    if (!recording())
        return;
    // The sum runs over the rows collected by appendSonuc; entry and exit leave are added together
    // into GirisIzin and shown as Izin.
    SonucRow sum;
    for (const SonucRow &r : m_current->rows) {
        sum.Cal += r.Cal;
        sum.Normal += r.Normal;
        sum.Yemek += r.Yemek;
        sum.Eksik += r.Eksik;
        sum.Bos += r.Bos;
        for (int c = 0; c < 5; ++c)
            sum.Fazla[c] += r.Fazla[c];
        sum.GecKal += r.GecKal;
        sum.ErGit += r.ErGit;
        sum.GirisIzin += r.GirisIzin + r.CikisIzin;
        sum.HHTSaat += r.HHTSaat;
        sum.HRTSaat += r.HRTSaat;
        sum.Denklestir += r.Denklestir;
        sum.Prim += r.Prim;
    }
    std::vector<ExplanationFigure> f {{QStringLiteral("Cal"), sum.Cal},
                                      {QStringLiteral("Normal"), sum.Normal},
                                      {QStringLiteral("Yemek"), sum.Yemek},
                                      {QStringLiteral("Eksik"), sum.Eksik}};
    // The first four figures are always shown, and the rest only when non-zero.
    const auto optional = [&f](const char *name, int value) {
        if (value != 0)
            f.push_back({QString::fromLatin1(name), value});
    };
    optional("Bos", sum.Bos);
    static const char *const classes[] = {"Fazla1", "Fazla2", "Fazla3", "Fazla4", "Fazla5"};
    for (int c = 0; c < 5; ++c)
        optional(classes[c], sum.Fazla[c]);
    optional("GecKal", sum.GecKal);
    optional("ErGit", sum.ErGit);
    optional("Izin", sum.GirisIzin);
    optional("HHTSaat", sum.HHTSaat);
    optional("HRTSaat", sum.HRTSaat);
    optional("Denklestir", sum.Denklestir);
    optional("Prim", sum.Prim);
    add(QStringLiteral("Günün sonucu:"), std::move(f));
    // Closing the day makes later hooks no-ops until the next dayStarted.
    m_current = nullptr;
}

void ExplanationRecorder::appendSonuc(const SonucRow &row)
{
    // Rows of days outside the range are dropped.
    if (recording())
        m_current->rows.push_back(row);
}
