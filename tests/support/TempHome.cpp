#include "support/TempHome.h"

#include "common/Prompter.h"
#include "store/PrepareDatabase.h"

#include <stdexcept>

TempHome::TempHome(Tables tables, Moment now)
    : m_clock(now)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary home");
    m_settings = ProgramSettings::forHome(ProgramFolder(m_dir.path()), m_clock);
    if (tables == Tables::Prepared)
        prepare();
}

Moment TempHome::defaultNow()
{
    return Moment::fromDateTime(QDate(2024, 3, 15), QTime(10, 0));
}

void TempHome::prepare()
{
    ScriptedPrompter prompter;
    PrepareDatabase(m_settings, prompter);
}

Database &TempHome::db()
{
    if (!m_db)
        m_db = std::make_unique<Database>(m_settings.dataFile(), m_settings.rootFile());
    return *m_db;
}
