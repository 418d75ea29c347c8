#pragma once

#include "settings/PeriodTableNames.h"

#include <QList>
#include <QString>

#include <cstdint>

class Database;

// The workstation's person selection list ("PerSec" in the root location):
// the persons a timesheet run computes when "Seçilenlerin puantajı
// yapılsın" is ticked, in the order they were chosen.
class PersonSelectionList
{
public:
    struct Person
    {
        std::int64_t otosira = 0; // 0 until stored
        std::int64_t kayitNo = 0;
        double no = 0;
        QString isim;
        QString soyad;
        QString sicilNo;
    };

    explicit PersonSelectionList(Database &db, const QString &table = QStringLiteral("PerSec"));

    int count();
    // In the order of selection.
    QList<Person> rows();
    // Persons of the open period whose name and surname contain the text
    // (Turkish upper case; the text is a bound value), by name.
    static QList<Person> candidates(Database &db, const PeriodTableNames &names, const QString &searchText);

    // Stores a dialog's changes in one transaction: the rows removed, then
    // the persons added in order, skipping a person number already listed.
    // A list left empty restarts its numbering at 1.
    void apply(const QList<std::int64_t> &removedRows, const QList<Person> &added);

private:
    Database &m_db;
    QString m_table;
};
