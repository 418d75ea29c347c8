#include "timesheet/TimesheetExplainer.h"

#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "timesheet/DayExplainer.h"
#include "timesheet/SonucColumns.h"
#include "timesheet/StoredSonucReader.h"
#include "timesheet/TimesheetLoader.h"

#include <QSqlQuery>

#include <algorithm>

namespace {
std::int64_t dayOf(const QDate &d)
{
    return Moment::fromDate(d).dayNumber();
}

void checkRange(const QDate &from, const QDate &to)
{
    if (!from.isValid() || !to.isValid())
        throw VeskError(QStringLiteral("Açıklanacak tarih geçerli değil."));
    if (to < from)
        throw VeskError(QStringLiteral("Bitiş tarihi başlangıçtan önce olamaz."));
    if (from.daysTo(to) >= TimesheetExplainer::MaxDays)
        throw VeskError(QStringLiteral("Bir seferde en çok %1 gün açıklanabilir.").arg(TimesheetExplainer::MaxDays));
}

void noteOutsideRun(DayExplanation &day, const QDate &runFrom, const QDate &runTo)
{
    const QString why = runFrom.isValid()
        ? QStringLiteral(
              "Bu gün en son puantajın aralığında değil (%1 - %2): saklı sonuç yok, hesap bu gün için yeniden yapıldı.")
              .arg(TurkishLocale::formatDate(runFrom), TurkishLocale::formatDate(runTo))
        : QStringLiteral("Henüz puantaj yapılmamış: saklı sonuç yok, hesap bu gün için yapıldı.");
    day.steps.insert(day.steps.begin(), ExplanationStep {why, {}});
}
} // namespace

TimesheetExplainer::TimesheetExplainer(const ProgramSettings &settings)
    : m_dataFile(settings.dataFile())
    , m_rootFile(settings.rootFile())
    , m_names(settings.tableNames)
    , m_runFrom(settings.rapBaslangic.isEmpty() ? QDate() : settings.rapBaslangic.date())
    , m_runTo(settings.rapBitis.isEmpty() ? QDate() : settings.rapBitis.date())
{
}

TimesheetExplainer::Result TimesheetExplainer::explainSicilNo(const QString &sicilNo, QDate from, QDate to) const
{
    checkRange(from, to);
    std::vector<std::int64_t> keys;
    {
        Database db(m_dataFile, m_rootFile);
        QSqlQuery q = db.exec(QStringLiteral("SELECT KAYITNO FROM %1 WHERE SICILNO = ? ORDER BY NO")
                                  .arg(Database::qualified(Location::Data, m_names.persons())),
                              {sicilNo.trimmed()});
        while (q.next())
            keys.push_back(q.value(0).toLongLong());
    }
    if (keys.empty())
        throw VeskError(QStringLiteral("Sicil numarası '%1' olan personel bulunamadı.").arg(sicilNo.trimmed()));
    if (keys.size() > 1)
        throw VeskError(
            QStringLiteral("Sicil numarası '%1' birden çok personelde kayıtlı; sicil numaralarını düzeltin.")
                .arg(sicilNo.trimmed()));
    return explainPerson(keys.front(), from, to);
}

TimesheetExplainer::Result TimesheetExplainer::explainPerson(std::int64_t kayitNo, QDate from, QDate to) const
{
    checkRange(from, to);
    const bool runKnown = m_runFrom.isValid() && m_runTo.isValid() && m_runFrom <= m_runTo;
    const std::int64_t first = dayOf(from);
    const std::int64_t last = dayOf(to);
    const std::int64_t runStart = runKnown ? dayOf(m_runFrom) : 0;
    const std::int64_t runEnd = runKnown ? dayOf(m_runTo) : -1;
    const std::int64_t insideFrom = std::max(first, runStart);
    const std::int64_t insideTo = std::min(last, runEnd);
    const bool anyInside = runKnown && insideFrom <= insideTo;
    const bool anyOutside = !anyInside || first < insideFrom || last > insideTo;

    Database db(m_dataFile, m_rootFile);
    Result result;
    result.runFrom = runKnown ? m_runFrom : QDate();
    result.runTo = runKnown ? m_runTo : QDate();

    // Days inside the run are recomputed over the run's range; days outside
    // it over the asked range.
    std::vector<DayExplanation> inside;
    std::vector<DayExplanation> outside;
    std::optional<PersonInputs> person;
    if (anyInside) {
        TimesheetLoader loader(db, m_names, runStart, runEnd);
        const RunInputs inputs = loader.loadRunInputs();
        person = loader.loadPerson(kayitNo);
        if (person)
            inside = DayExplainer(inputs, *person).explain(runStart, runEnd, insideFrom, insideTo);
    }
    if (anyOutside) {
        TimesheetLoader loader(db, m_names, first, last);
        const RunInputs inputs = loader.loadRunInputs();
        person = loader.loadPerson(kayitNo);
        if (person)
            outside = DayExplainer(inputs, *person).explain(first, last, first, last);
    }
    if (!person)
        throw VeskError(QStringLiteral("Personel bulunamadı (kayıt %1); silinmiş olabilir.").arg(kayitNo));
    result.sicilNo = person->person.SICILNO;
    result.name = person->person.adSoyad();

    std::map<std::int64_t, std::vector<SonucRow>> stored;
    bool personStored = false;
    if (anyInside && db.tableExists(Location::Data, m_names.dailyResults())) {
        const StoredSonucReader reader(db, Database::qualified(Location::Data, m_names.dailyResults()));
        stored = reader.read(person->person.NO, insideFrom, insideTo);
        personStored = !stored.empty() || !reader.read(person->person.NO, runStart, runEnd).empty();
    }

    for (std::int64_t day = first; day <= last; ++day) {
        const bool inRun = anyInside && day >= insideFrom && day <= insideTo;
        DayExplanation d = inRun ? std::move(inside[std::size_t(day - insideFrom)])
                                 : std::move(outside[std::size_t(day - first)]);
        if (!inRun) {
            noteOutsideRun(d, result.runFrom, result.runTo);
        } else if (!personStored) {
            d.steps.insert(
                d.steps.begin(),
                ExplanationStep {QStringLiteral("Bu kişi en son puantajda hesaplanmamış: saklı sonuç yok."), {}});
        } else {
            d.storedKnown = true;
            if (const auto it = stored.find(day); it != stored.end())
                d.storedRows = it->second;
            d.changes = SonucColumns::differences(d.storedRows, d.rows);
        }
        result.days.push_back(std::move(d));
    }
    return result;
}
