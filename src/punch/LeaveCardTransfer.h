#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QHash>
#include <QList>

#include <functional>

class Database;
class Progress;
class Prompter;

// "İzin Kartı Aktar": every movement row that a leave card marked with a
// leave type ("TUR" > 0) becomes a leave record of that type, from the
// person's shift start to the punch (an entry) or from the punch to the
// shift end (an exit), bounded by the neighbouring punches. Each visited row
// is marked "AKTAR" = 1; an existing identical leave record is not doubled.
// The whole run is one transaction (a stop keeps what was visited).
class LeaveCardTransfer
{
public:
    struct Result
    {
        int selected = 0;    // rows with a leave card still to transfer
        int visited = 0;
        int transferred = 0; // leave records written
        bool stopped = false;
    };

    // names: the tables of the period the transfer works on.
    LeaveCardTransfer(Database &db, const PeriodTableNames &names);

    // restart ("Baştan Başlat"): visit the rows transferred before as well.
    // progress: percent, the counter text "Aktarılan İzin: n / m", and the
    // cancel flag checked before each row. personShown receives
    // "ISIM SOYAD" of the row's person.
    Result run(bool restart, Progress *progress = nullptr,
               const std::function<void(const QString &)> &personShown = {});

    // Runs and shows the closing message as the dialog does.
    Result runAndReport(bool restart, Prompter &prompter, Progress *progress = nullptr);

private:
    struct Shift
    {
        int start = 0; // minutes of the day
        int end = 0;
    };
    struct Person
    {
        QString name;
        QList<int> shifts; // "MESAI1" … "MESAI4"
    };
    bool transferRow(qint64 recordKey, Moment time, int leaveType, const std::function<void(const QString &)> &shown);
    const Person *person(qint64 recordKey);
    const QList<Moment> &movementsOf(qint64 recordKey);
    const Shift *chooseShift(const Person &person, Moment entry, Moment exit);

    Database &m_db;
    PeriodTableNames m_names;
    QHash<int, Shift> m_shifts;
    QHash<qint64, Person> m_persons;
    qint64 m_movementsOwner = -1;
    QList<Moment> m_movements;
};
