#pragma once

#include "punch/PassDecision.h"
#include "settings/PeriodTableNames.h"

#include <QSqlQuery>

class Database;
class OnlineLogStore;

// Stores a decided pass: a row of the month's on-line log, then a meal pass
// of the year (cafeteria terminal) or a movement row (attendance terminal),
// each committed on its own; then the journal line. A row that cannot be
// stored never stops the work, it only shows in the save result.
class PassStore
{
public:
    // The save result of the journal line.
    enum SaveResult {
        AllSaved = 0,
        LogFailed = 1,
        MealFailed = 2,
        LogAndMealFailed = 3,
        MovementFailed = 4,
        LogAndMovementFailed = 5,
    };

    PassStore(Database &db, const PeriodTableNames &names, OnlineLogStore &journal);

    // Throws JournalWriteError only when the journal line cannot be written.
    int store(const PassDecision &decision);

private:
    Database &m_db;
    OnlineLogStore &m_journal;
    QSqlQuery m_logRow;
    QSqlQuery m_mealRow;
    QSqlQuery m_movementRow;
};
