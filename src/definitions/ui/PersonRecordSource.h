#pragma once

#include "common/ui/FormRecordSource.h"
#include "settings/PeriodTableNames.h"

#include <functional>

class Clock;
class Database;

// The persons of the open period in number order, as the personnel window's
// form: a new person gets the register's defaults, a person without a number
// or with another person's number is refused and stays in edit, and deleting
// a person takes the person's movements and leave with it.
class PersonRecordSource : public FormRecordSource
{
    Q_OBJECT
public:
    PersonRecordSource(Database &db, const PeriodTableNames &names, Prompter &prompter, const Clock &clock,
                       QObject *parent = nullptr);

    qint64 currentKey() const;
    // 1-based position of the shown person, 0 when there is none.
    int position() const { return currentRow() + 1; }
    int count() const { return rowCount(); }
    // Record keys in the window's order (the pass searches walk them).
    QList<qint64> keys();
    bool showRow(int row);

    // A check of the form's own controls before a post (typed dates); a
    // non-empty text refuses the post with it.
    std::function<QString()> checkControls;

Q_SIGNALS:
    // After a post or a deletion: the counter changes.
    void countChanged();

protected:
    void initNewRow(int row) override;
    bool beforePost(int row) override;
    bool postRefused(const QSqlError &error) override;
    void afterPost(int row) override;
    bool confirmDelete() override;
    void deleteRow(int row) override;

private:
    Database &m_db;
    PeriodTableNames m_names;
    const Clock &m_clock;
};
