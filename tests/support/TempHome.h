#pragma once

#include "settings/ProgramSettings.h"
#include "common/Clock.h"
#include "store/Database.h"

#include <QTemporaryDir>

#include <memory>

// A fresh home folder for one test: settings loaded from it (a fixed clock
// decides the session date), optionally the tables prepared.
class TempHome
{
public:
    enum class Tables { Prepared, None };

    explicit TempHome(Tables tables = Tables::Prepared, Moment now = defaultNow());
    ~TempHome();

    static Moment defaultNow();

    QString path() const { return m_dir.path() + QLatin1Char('/'); }
    ProgramSettings &settings() { return m_settings; }
    FixedClock &clock() { return m_clock; }
    // A connection to the home's tables (opened on first use, this thread).
    Database &db();
    // Closes that connection (a restore needs the tables closed).
    void closeDb() { m_db.reset(); }
    void prepare();

private:
    QTemporaryDir m_dir;
    FixedClock m_clock;
    ProgramSettings m_settings;
    std::unique_ptr<Database> m_db;
    QString m_server; // the home's own database on the test cluster, if any
};
