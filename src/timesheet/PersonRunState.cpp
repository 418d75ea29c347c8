#include "timesheet/PersonRunState.h"

PersonRunState::PersonRunState(const RunInputs &runInputs, const PersonInputs &personInputs, ResultSink &resultSink)
    : run(runInputs)
    , input(personInputs)
    , person(personInputs.person)
    , settings(personInputs.settings.value_or(AyarlarRecord()))
    , hasSettings(personInputs.settings.has_value())
    , dayMinutes(settings.dayMinutes())
    , sink(resultSink)
{
}

SonucRow PersonRunState::newRow() const
{
    SonucRow row;
    row.Sicil = person.NO;
    row.AdSoyad = person.adSoyad();
    row.SICILNO = person.SICILNO;
    row.BasTarih = dayStart();
    row.Gun = weekday;
    return row;
}

void PersonRunState::postRow(const SonucRow &row)
{
    if (beforeRange())
        return;
    if (row.SSK < 1)
        ++nonInsuredRows;
    sink.appendSonuc(row);
}
