#pragma once

#include "common/ui/SqlTableRecordSource.h"
#include "settings/PeriodTableNames.h"

class Clock;
class Database;

// The persons of the pass definitions grid as the navigator's record
// source: "NO" is required and unique, a new person starts enabled with
// today's start date, and deleting a person deletes their movements and
// leave records too.
class PersonPassRecordSource : public SqlTableRecordSource
{
    Q_OBJECT
public:
    PersonPassRecordSource(QSqlTableModel *model, QAbstractItemView *view, Prompter &prompter, Database &db,
                           const PeriodTableNames &names, const Clock &clock, QObject *parent = nullptr);

    // The "KAYITNO" of the current person, 0 when none.
    qint64 currentKey() const;
    QString currentName() const;
    qint64 currentNumber() const;
    QVariant currentValue(const QString &field) const;

protected:
    void initNewRow(int row) override;
    // A card typed into the grid is written with its card text.
    void beforePost(int row) override;
    // The person goes with their movements and leave records.
    void deleteRow(int row) override;

private:
    Database &m_db;
    PeriodTableNames m_names;
    const Clock &m_clock;
};
