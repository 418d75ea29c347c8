#pragma once

#include "punch/PassDecision.h"
#include "settings/PeriodTableNames.h"

#include <QSqlQuery>

class Database;
class OnlineLogStore;

// Stores a decided pass in three steps, so the caller can put the passes of
// a batch into one transaction per file: the meal pass of the year
// (cafeteria terminal) or the movement row (attendance terminal) in the data
// file, the row of the month's on-line log in the workstation's file, then
// the journal line. A row that cannot be stored never stops the work, it only
// shows in the save result.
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

    // All three steps for one pass, each committed on its own.
    int store(const PassDecision &decision);
    // The meal or movement row: AllSaved, MealFailed or MovementFailed.
    int storePass(const PassDecision &decision);
    // The on-line log row; adds LogFailed to the result of storePass.
    int storeLog(const PassDecision &decision, int passResult);
    // Not for unknown persons or cards. Throws JournalWriteError only when
    // the journal line cannot be written.
    void writeJournal(const PassDecision &decision, int saveResult);

private:
    OnlineLogStore &m_journal;
    QSqlQuery m_logRow;
    QSqlQuery m_mealRow;
    QSqlQuery m_movementRow;
};
