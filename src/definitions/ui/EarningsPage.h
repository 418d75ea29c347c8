#pragma once

#include "definitions/ui/PersonChooser.h"
#include "settings/PeriodTableNames.h"

#include <QWidget>

class Clock;
class Database;
class EarningsRecordSource;
class PersonLookupDelegate;
class Prompter;
class QTableView;

// "&Kazançlar - Kesintiler": every person's extra earnings and deductions
// in one grid, the person shown by number and name.
class EarningsPage : public QWidget
{
    Q_OBJECT
public:
    EarningsPage(Database &db, const PeriodTableNames &names, Prompter &prompter, const Clock &clock,
                 PersonChooser chooser, QWidget *parent = nullptr);

    QTableView *grid() const { return m_grid; }
    EarningsRecordSource *source() const { return m_source; }
    // Opens the table the first time the page is shown.
    void open();
    // The persons' numbers and names again (the register may have changed).
    void reloadPersons();
    // "Ara": the first row of the person chosen.
    void find();
    // The grid's text of a cell (the person columns show the looked-up values).
    QString cellText(int row, const QString &field) const;

private:
    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    const Clock &m_clock;
    PersonChooser m_chooser;
    QTableView *m_grid;
    EarningsRecordSource *m_source = nullptr;
    PersonLookupDelegate *m_number = nullptr;
    PersonLookupDelegate *m_name = nullptr;
};
