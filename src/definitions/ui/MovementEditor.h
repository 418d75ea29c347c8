#pragma once

#include "common/Moment.h"
#include "settings/PeriodTableNames.h"

#include <QLineEdit>

class Database;
class Prompter;

// The time of one movement record typed through "##.##.#### ##:##" on the
// pass page, for a correction or a new record. A time that cannot be read
// (a date that does not exist, no time) or that the person already has is
// refused with a message and the record stays in edit.
class MovementEditor : public QLineEdit
{
    Q_OBJECT
public:
    enum class State { Browse, Edit, Insert };

    MovementEditor(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent = nullptr);

    State state() const { return m_state; }
    bool isInserting() const { return m_state == State::Insert; }
    void startEdit(qint64 recordKey, Moment time);
    void startInsert(qint64 recordKey, Moment suggestion);
    // True when stored (or nothing was being edited). `command` names the
    // way it was posted in the change trail (empty: Enter or leaving the record).
    bool post(const QString &command = QString());
    void cancel();

Q_SIGNALS:
    void posted(Moment time);
    void stateChanged();

protected:
    void keyPressEvent(QKeyEvent *event) override;

private:
    void setState(State state);

    Database &m_db;
    PeriodTableNames m_names;
    Prompter &m_prompter;
    State m_state = State::Browse;
    qint64 m_key = 0;
    Moment m_oldTime;
};
