#pragma once

#include "settings/PeriodTableNames.h"

#include <QDate>
#include <QWidget>

class CalendarStrip;
class ChangeHistoryPanel;
class Database;
class LeavePanel;
class MovementEditor;
class MovementGrid;
class PersonRecordSource;
class PhotoLabel;
class Prompter;
class QLabel;

// "G&eçiş": one person's movements two to a row with their states, the
// leave records, and the month of the person's work calendar. The record
// tool bar's pass commands act here.
class PassPage : public QWidget
{
    Q_OBJECT
public:
    PassPage(Database &db, const PeriodTableNames &names, Prompter &prompter, PersonRecordSource *source,
             QWidget *parent = nullptr);

    MovementGrid *grid() const { return m_grid; }
    MovementEditor *editor() const { return m_editor; }
    LeavePanel *leaves() const { return m_leaves; }
    CalendarStrip *strip() const { return m_strip; }
    ChangeHistoryPanel *history() const { return m_history; }

    // Reads the leave types (once the tables are open).
    void open();
    // Reads the shown person's records again, keeping the current cell.
    void showPerson();

    // Whether the pass commands may run: the person has movements and none
    // is being inserted.
    bool commandsEnabled() const;
    // Sets or clears a state bit on both records of the current pair.
    void toggle(int bit);
    void findFaulty();
    void findOverlap();
    // Makes a leave from the movement record dropped on the leave grid.
    void leaveFromMovement(int record);
    // "İzin Ekle": a leave over the current record's span, else the current
    // pair's times, else typed.
    void addLeave();
    void insertMovement();
    void editMovement();
    // "Neden?": asks for the current movement's day to be explained.
    void explainCurrentDay();

Q_SIGNALS:
    void explainRequested(qint64 kayitNo, QDate day);

private:
    void selectRecord(int record);
    void followMonth();
    void afterSearch(bool found, const QString &doneMessage);

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    PersonRecordSource *m_source;
    QLabel *m_no;
    QLabel *m_name;
    QLabel *m_surname;
    PhotoLabel *m_photo;
    MovementGrid *m_grid;
    MovementEditor *m_editor;
    LeavePanel *m_leaves;
    CalendarStrip *m_strip;
    ChangeHistoryPanel *m_history;
    // A search ran past the last person; the next one only says so.
    bool m_searchEnded = false;
    bool m_searching = false;
};
