#pragma once

#include "settings/PeriodTableNames.h"

#include <QDate>
#include <QGroupBox>

class Database;
class QTableWidget;

// "Değişiklik Geçmişi": who changed the records of one person's day, when,
// with what command, and the values before and after.
class ChangeHistoryPanel : public QGroupBox
{
    Q_OBJECT
public:
    ChangeHistoryPanel(Database &db, const PeriodTableNames &names, QWidget *parent = nullptr);

    // Shows the changes of the person's records of that day; clears the list
    // for no person or no day.
    void showDay(qint64 person, const QDate &day);
    QTableWidget *table() const { return m_table; }

private:
    Database &m_db;
    PeriodTableNames m_names;
    QTableWidget *m_table;
};
