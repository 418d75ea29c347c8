#pragma once

#include "settings/PeriodTableNames.h"

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariantList>

class Database;

// The code-table searches of the definitions window: rows of a shift, leave
// type, calendar, settings or (sub-)department table whose number and name
// contain the typed text in Turkish upper case, by name. The first column of
// every row is the key `No`.
class CodeTableSearch
{
public:
    enum class Kind { Shift, Leave, Calendar, Settings, Department, SubDepartment };

    CodeTableSearch(Database &db, const PeriodTableNames &names, Kind kind);

    static QString caption(Kind kind);
    QStringList headers() const;
    QList<QVariantList> run(const QString &text) const;

private:
    QString table() const;

    Database &m_db;
    PeriodTableNames m_names;
    Kind m_kind;
};
