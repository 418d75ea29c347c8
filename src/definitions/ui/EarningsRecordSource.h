#pragma once

#include "common/ui/SqlTableRecordSource.h"
#include "definitions/ui/PersonChooser.h"

class Clock;
class Database;

// The extra earnings and deductions of all persons ("Ekucret"), by person
// and date. A new row starts with the person search: cancelling it cancels
// the insertion; a choice gives the row the person, today, 0 and "Prim".
class EarningsRecordSource : public SqlTableRecordSource
{
    Q_OBJECT
public:
    EarningsRecordSource(Database &db, QAbstractItemView *view, Prompter &prompter, const Clock &clock,
                         PersonChooser chooser, QObject *parent = nullptr);

    // Moves to the first row of the person; false when the person has none.
    bool locatePerson(qint64 recordKey);
    void insert() override;

protected:
    void initNewRow(int row) override;

private:
    const Clock &m_clock;
    PersonChooser m_chooser;
    ChosenPerson m_chosen;
};
