#include "timesheet/ExplanationText.h"

#include "common/TurkishLocale.h"
#include "timesheet/Grup.h"
#include "timesheet/Izin1.h"

QString ExplanationText::time(Moment m, std::int64_t day)
{
    QString t = m.second() != 0 ? TurkishLocale::formatLongTime(m) : TurkishLocale::formatTime(m);
    const std::int64_t offset = m.dayNumber() - day;
    if (offset == 1)
        t += QStringLiteral(" (ertesi gün)");
    else if (offset == -1)
        t += QStringLiteral(" (önceki gün)");
    else if (offset != 0)
        t = TurkishLocale::formatDate(m) + QLatin1Char(' ') + t;
    return t;
}

QString ExplanationText::clock(int secondsOfDay)
{
    const int minutes = secondsOfDay / 60;
    return QStringLiteral("%1:%2")
        .arg(minutes / 60 % 24, 2, 10, QLatin1Char('0'))
        .arg(minutes % 60, 2, 10, QLatin1Char('0'));
}

QString ExplanationText::shift(const Grup &g)
{
    if (g.No == 0)
        return QStringLiteral("0 (tanımsız vardiya: saatleri boş)");
    QString s = QString::number(g.No) + QStringLiteral(" (");
    if (!g.Ad.isEmpty())
        s += g.Ad + QStringLiteral(", ");
    s += clock(g.BasMesai) + QLatin1Char('-') + clock(g.BitMesai);
    if (g.BasYemek != g.BitYemek)
        s += QStringLiteral(", yemek ") + clock(g.BasYemek) + QLatin1Char('-') + clock(g.BitYemek);
    return s + QLatin1Char(')');
}

QString ExplanationText::overtimeClass(int c)
{
    return c == 0 ? QStringLiteral("Boş") : QStringLiteral("Fazla%1").arg(c);
}

QString ExplanationText::holidayKind(int tip)
{
    switch (tip) {
    case 0:
        return QStringLiteral("tam gün resmi tatil");
    case 1:
        return QStringLiteral("yarım gün resmi tatil");
    case 2:
        return QStringLiteral("tam gün dini bayram");
    case 3:
        return QStringLiteral("yarım gün dini bayram");
    default:
        return QStringLiteral("tatil (tür %1)").arg(tip);
    }
}

QString ExplanationText::leaveType(const Izin1 &type)
{
    if (type.No == 0)
        return QStringLiteral("tanımsız izin türü (ücretsiz, hafta tatilini düşürür)");
    static const char *const kinds[] = {"", "Ücretli", "Ücretsiz", "Rapor", "Vizite", "Yıllık"};
    const QString kind = type.Tip >= 1 && type.Tip <= 5 ? QString::fromUtf8(kinds[type.Tip]) : QStringLiteral("diğer");
    return QStringLiteral("izin türü %1 (%2)").arg(type.No).arg(kind);
}

QString ExplanationText::rounding(PunchRounding::Way way)
{
    switch (way) {
    case PunchRounding::Way::Tolerance:
        return QStringLiteral("tolerans içinde, vardiya saatine çekildi");
    case PunchRounding::Way::FirstRounding:
        return QStringLiteral("ilk yuvarlama");
    case PunchRounding::Way::LastRounding:
        return QStringLiteral("son yuvarlama");
    case PunchRounding::Way::BothRoundings:
        return QStringLiteral("ilk ve son yuvarlama");
    case PunchRounding::Way::Unchanged:
        break;
    }
    return QStringLiteral("değişmedi");
}

QString ExplanationText::weekday(int weekday)
{
    return TurkishLocale::dayName(weekday);
}
