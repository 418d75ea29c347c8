#include "punch/TerminalAnswer.h"

#include "punch/TerminalDisplay.h"

namespace {
constexpr int kWidth = 16;

QString row(const QString &text)
{
    return text.left(kWidth).leftJustified(kWidth, QLatin1Char(' '));
}

const QString kRefused = QStringLiteral("   REDDEDİLDİ ! ");
const QString kApproved = QStringLiteral("ONAYLANDI.      ");
const QString kEnjoy = QStringLiteral("  Afiyet Olsun  ");
const QString kNotSuitable = QStringLiteral("Uygun değil.    ");
} // namespace

TerminalAnswer TerminalAnswer::forDecision(const PassDecision &d)
{
    TerminalAnswer a;
    const QString name = d.event.purpose == 1 ? d.name : QString();
    const QString limitText = QStringLiteral("%1 : %2").arg(d.limit).arg(d.count + 1);
    a.sound = 2;
    switch (d.status) {
    case PassStatus::NoDecision:
        return {};
    case PassStatus::NoCredit:
        a.rows = {kRefused, name, QString(), QStringLiteral("Krediniz YOK !  ")};
        break;
    case PassStatus::NoMealHere:
        a.rows = {kRefused, name, QStringLiteral("  Burada yemek  "), QStringLiteral("yeme izniniz YOK")};
        break;
    case PassStatus::LimitReached:
        a.rows = {kRefused, name, QStringLiteral("Limit Aşımı !   "), limitText};
        break;
    case PassStatus::DateNotSuitable:
        a.rows = {kRefused, name, QStringLiteral(" Yemek Tarihiniz"), kNotSuitable};
        break;
    case PassStatus::TimeNotSuitable:
        a.rows = {kRefused, name, QStringLiteral(" Yemek Saatiniz "), kNotSuitable};
        break;
    case PassStatus::DateAndTimeNotSuitable:
        a.rows = {kRefused, name, QStringLiteral(" Yemek Zamanınız"), kNotSuitable};
        break;
    case PassStatus::UnknownPerson:
        a.rows = {kRefused, QString::number(d.event.enrolment), QStringLiteral("Personel        "),
                  QStringLiteral("Tanımsız !!!    ")};
        break;
    case PassStatus::UnknownCard:
        a.rows = {QStringLiteral("TANIMSIZ KART..."), QString(), d.event.cardText, QString()};
        break;
    case PassStatus::AlreadyPassed:
        a.rows = {kRefused, name, QStringLiteral("Bu dakikada     "), QStringLiteral("zaten geçtiniz  ")};
        break;
    case PassStatus::NotStored:
        a.rows = {kRefused, name, QStringLiteral("Kayıt yapılamadı"), QStringLiteral("Tekrar deneyiniz")};
        break;
    case PassStatus::ApprovedCredit:
        a.rows = {kApproved, name, kEnjoy, QStringLiteral("Kalan Kredi: %1").arg(d.remainingCredit)};
        a.sound = 0;
        break;
    case PassStatus::ApprovedLimit:
        a.rows = {kApproved, name, kEnjoy, limitText};
        a.sound = 0;
        break;
    case PassStatus::ApprovedAttendance:
        a.rows = {kApproved, name, QString(), QString()};
        a.sound = 0;
        break;
    }
    for (QString &r : a.rows)
        r = row(r);
    return a;
}

bool TerminalAnswer::showOn(TerminalDisplay &display) const
{
    if (isEmpty())
        return true;
    bool ok = display.enableClock(false);
    for (int i = 0; i < rows.size(); ++i)
        ok = display.writeLcd(i, 0, rows.at(i)) && ok;
    return display.playVoiceByIndex(sound) && ok;
}
