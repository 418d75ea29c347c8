#include "support/TempHome.h"

#include "common/Prompter.h"
#include "settings/IniFile.h"
#include "store/PrepareDatabase.h"
#include "store/ServerAddress.h"
#include "support/TestServer.h"

#include <stdexcept>

TempHome::TempHome(Tables tables, Moment now)
    : m_clock(now)
{
    if (!m_dir.isValid())
        throw std::runtime_error("cannot create a temporary home");
    if (TestServer::enabled()) {
        // The server run: the home names its own database in its settings,
        // so the program, the command line and the windows all find it.
        m_server = TestServer::createDatabase();
        const ProgramFolder folder(m_dir.path());
        IniFile ini = IniFile::load(folder.mainSettingsFile());
        ini.setValue(ServerAddress::settingsSection(), ServerAddress::settingsKey(), m_server);
        ini.save(folder.mainSettingsFile());
    }
    m_settings = ProgramSettings::forHome(ProgramFolder(m_dir.path()), m_clock);
    if (tables == Tables::Prepared)
        prepare();
}

TempHome::~TempHome()
{
    m_db.reset();
    if (!m_server.isEmpty()) {
        try {
            TestServer::dropDatabase(m_server);
        } catch (...) {
        }
    }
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
