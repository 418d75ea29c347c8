#include "backup/BackupSchedule.h"

#include "settings/ProgramSettings.h"
#include "common/TurkishLocale.h"

#include <limits>

namespace BackupSchedule {

namespace {
constexpr int Daily = 1;
constexpr int Weekly = 2;
constexpr int Monthly = 4;

bool backedUpToday(const ProgramSettings &s, Moment now)
{
    return !s.sonYedek.isEmpty() && s.sonYedek.dayNumber() == now.dayNumber();
}

// Calendar days since the last backup; "never" counts as very long ago.
qint64 daysSinceLastBackup(const ProgramSettings &s, Moment now)
{
    if (s.sonYedek.isEmpty())
        return std::numeric_limits<qint64>::max();
    return now.dayNumber() - s.sonYedek.dayNumber();
}
} // namespace

bool wantsDailyTimer(const ProgramSettings &s)
{
    return s.yedekAktif != 0 && (s.yedekTuru & Daily);
}

StartAction atStart(const ProgramSettings &s, Moment now)
{
    if (s.yedekAktif == 0)
        return StartAction::None;
    if (s.yedekTuru & Daily)
        return StartAction::StartDailyTimer;
    if (s.yedekTuru & Weekly) {
        const int sundayFirst = now.weekday() % 7;
        const bool due = (sundayFirst == s.haftaGunu && !backedUpToday(s, now)) || daysSinceLastBackup(s, now) >= 8;
        return due ? StartAction::BackUp : StartAction::None;
    }
    if (s.yedekTuru & Monthly) {
        const bool due = (now.date().day() == s.ayGunu + 1 && !backedUpToday(s, now))
            || daysSinceLastBackup(s, now) >= 32;
        return due ? StartAction::BackUp : StartAction::None;
    }
    return StartAction::None;
}

TickAction dailyTick(const ProgramSettings &s, Moment now, bool blocked)
{
    const QString time = TurkishLocale::formatLongTime(now);
    const QString due = (s.saat.isValid() ? s.saat : QTime(8, 0)).toString(QStringLiteral("HH:mm:ss"));
    if (!(s.yedekTuru & Daily) || time < due || backedUpToday(s, now))
        return TickAction::NotDue;
    return blocked ? TickAction::RetrySoon : TickAction::BackUp;
}

} // namespace BackupSchedule
