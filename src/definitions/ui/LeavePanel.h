#pragma once

#include "common/Moment.h"
#include "definitions/PersonPasses.h"
#include "settings/PeriodTableNames.h"

#include <QHash>
#include <QWidget>

class CodeComboBox;
class Database;
class LeaveGrid;
class Prompter;
class QLineEdit;
class QPushButton;
class QStandardItemModel;

// "İzinler :" on the pass page: the person's leave records, and a leave
// being entered (typed, or made by dragging a movement onto the grid). A
// new leave is stored only once it has a type and ends after it starts.
class LeavePanel : public QWidget
{
    Q_OBJECT
public:
    LeavePanel(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent = nullptr);

    LeaveGrid *grid() const { return m_grid; }
    CodeComboBox *typeBox() const { return m_type; }
    QLineEdit *reasonEdit() const { return m_reason; }
    QLineEdit *startEdit() const { return m_start; }
    QLineEdit *endEdit() const { return m_end; }
    QPushButton *addButton() const { return m_add; }

    // Reads the leave types (once the tables are open).
    void open();
    void setLeaves(qint64 recordKey, const QList<PersonPasses::Leave> &leaves);
    // The selected leave row, -1 when none.
    int currentLeave() const;
    void selectLeave(int leave);

    bool isEntering() const { return m_entering; }
    // Starts a new leave with the span filled in (empty moments: typed).
    void startLeave(Moment start, Moment end);
    // Opens the selected leave for correction.
    void editCurrent();
    // Stores the new or corrected leave; false (the leave stays in entry) when refused.
    bool post();
    // The same, naming the way it was posted in the change trail.
    bool postAs(const QString &command);
    void cancel();
    // Asks, then deletes the selected leave.
    void removeCurrent();

Q_SIGNALS:
    // A leave was stored or deleted: the person's records are read again.
    void changed();
    // "İzin Ekle" (button, menu or Insert): the page fills in the selected pair's times.
    void addRequested();

private:
    void showEntry(bool visible);

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    LeaveGrid *m_grid;
    QStandardItemModel *m_model;
    QWidget *m_entry;
    QLineEdit *m_start;
    QLineEdit *m_end;
    CodeComboBox *m_type;
    QLineEdit *m_reason;
    QPushButton *m_add;
    QPushButton *m_save;
    QPushButton *m_discard;
    qint64 m_key = 0;
    QList<PersonPasses::Leave> m_leaves;
    QHash<int, QString> m_typeNames;
    bool m_entering = false;
    // The leave being corrected, -1 for a new one.
    int m_editing = -1;
};
