#include "period/PeriodSwitch.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "period/ResultTableSwap.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {
QString quotedName(const QString &text)
{
    return QLatin1Char('"') + text + QLatin1Char('"');
}
} // namespace

PeriodSwitch::PeriodSwitch(ProgramSettings &settings, Prompter &prompter, const Clock &clock)
    : m_settings(settings)
    , m_prompter(prompter)
    , m_clock(clock)
{
}

QString PeriodSwitch::openQuestion(const QString &lineText)
{
    return quotedName(lineText) + QStringLiteral(" bilgilerine dönmeyi seçtiniz.\n Emin misiniz?");
}

QString PeriodSwitch::returnQuestion()
{
    return QStringLiteral("Güncel Bilgilere geri dönmeyi seçtiniz.\nEmin misiniz?");
}

QString PeriodSwitch::openedText()
{
    return QStringLiteral("İşlem başarıyla tamamlandı.");
}

QString PeriodSwitch::noResultsText(const QString &lineText)
{
    return quotedName(lineText)
        + QStringLiteral(" Dönemine ait puantajdosyası bulunamadı.\nBu dönemin raporlarını görmek için önce "
                         "puantaj işlemi yapılmalıdır.");
}

QString PeriodSwitch::returnedText()
{
    return QStringLiteral("İşlem tamamlandı.");
}

// Order of a switch: the settings of the data being left are written
// first, then the result tables change in one transaction, and only then
// does the running program take the new state. The switch's lasting state
// is in the tables (the settings files never record which month is open), so
// a stop anywhere leaves either the old state or the new one whole.
PeriodSwitch::Result PeriodSwitch::openMonth(const QDate &month, const QString &lineText)
{
    SaveSettings(m_settings);
    const QDate first(month.year(), month.month(), 1);
    ProgramSettings next = m_settings;
    ApplyPeriod(next, first);
    LoadSettings(next, m_clock);
    next.workingPeriodDate = first;
    PrepareDatabase(next, m_prompter);

    Database db(next.dataFile(), next.rootFile());
    const bool saved = ResultTableSwap(db, next.tableNames).openSavedMonth(first);
    m_settings = next;
    if (!saved) {
        m_prompter.information(QStringLiteral("Uyarı"), noResultsText(lineText));
        return Result::NoSavedResults;
    }
    m_prompter.information(caption(), openedText());
    return Result::Done;
}

void PeriodSwitch::returnToCurrent()
{
    SaveSettings(m_settings);
    ProgramSettings next = m_settings;
    ApplyPeriod(next, QDate());
    LoadSettings(next, m_clock);
    next.workingPeriodDate = m_clock.today().date();

    Database db(next.dataFile(), next.rootFile());
    ResultTableSwap(db, next.tableNames).restoreHeld();
    m_settings = next;
    m_prompter.information(caption(), returnedText());
}
