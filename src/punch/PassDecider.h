#pragma once

#include "punch/PassDecision.h"
#include "settings/PeriodTableNames.h"

#include <QSqlQuery>

class Database;

// Decides a pass: who it is (by card or by enrolment number) and, on a
// cafeteria terminal, whether an entitlement of this cafeteria fits the
// day and the time and whether a credit or the limit of the meal window
// allows the meal. A credit is taken at once, in the same statement that
// checks it, so no two decisions can spend the same credit. A meal already
// stored for the person in this minute refuses the pass before anything is
// taken: its row would be refused by the minute-long key.
// Decisions of one run are made one after the other on one connection.
class PassDecider
{
public:
    // names: the run's table names (cafeteria passes of the year).
    PassDecider(Database &db, const PeriodTableNames &names);

    PassDecision decide(const PassEvent &event);

private:
    void decideMeal(PassDecision &d, int yetkiTuru, int kalanKredi);
    bool mealStoredThisMinute(const PassDecision &d);

    Database &m_db;
    QSqlQuery m_personByCard;
    QSqlQuery m_personByNo;
    QSqlQuery m_entitlements;
    QSqlQuery m_windowCount;
    QSqlQuery m_mealAtMinute;
    QSqlQuery m_takeCredit;
    QSqlQuery m_creditLeft;
};
