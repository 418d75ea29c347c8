#include "definitions/PassSearches.h"

#include "definitions/MovementStates.h"
#include "definitions/PersonPasses.h"

PassSearches::PassSearches(Database &db, PeriodTableNames names)
    : m_db(db)
    , m_names(std::move(names))
{
}

QString PassSearches::faultyDoneMessage()
{
    return QStringLiteral("\"Hatalı kayıt\" arama işlemi tamamlandı..");
}

QString PassSearches::overlapDoneMessage()
{
    return QStringLiteral("\"Çakışan izin\" arama işlemi tamamlandı..");
}

std::optional<PassSearches::Hit> PassSearches::faultyPass(const QList<qint64> &persons, int person, int record)
{
    for (int p = std::max(0, person); p < persons.size(); ++p) {
        const PersonPasses passes = PersonPasses::load(m_db, m_names, persons.at(p));
        if (!passes.checksStay)
            continue;
        for (qsizetype i = p == person ? std::max(0, record) : 0; i < passes.movements.size(); ++i) {
            if (i % 2 == 1 && (passes.movements.at(i).state & MovementStates::All) == 0
                && passes.outsideLimits(passes.duration(i)))
                return Hit{p, int(i)};
        }
    }
    return std::nullopt;
}

std::optional<PassSearches::Hit> PassSearches::overlappingLeave(const QList<qint64> &persons, int person, int leave)
{
    for (int p = std::max(0, person); p < persons.size(); ++p) {
        const PersonPasses passes = PersonPasses::load(m_db, m_names, persons.at(p));
        for (qsizetype i = p == person ? std::max(1, leave + 1) : 1; i < passes.leaves.size(); ++i) {
            if (passes.leaves.at(i).start <= passes.leaves.at(i - 1).end)
                return Hit{p, int(i)};
        }
    }
    return std::nullopt;
}
