#pragma once

#include "common/ui/RecordSource.h"

#include <QSqlRecord>
#include <QString>

class Prompter;
class QSqlError;
class QSqlTableModel;

// What the grid and the form record sources share: a table model with
// manual submit, the browse / edit / insert state, the place of the current
// row, finding a row again by its key, and the delete question.
class TableRecordSource : public RecordSource
{
    Q_OBJECT
public:
    // The model must use QSqlTableModel::OnManualSubmit.
    TableRecordSource(QSqlTableModel *model, Prompter &prompter, QObject *parent = nullptr);

    QSqlTableModel *model() const { return m_model; }
    Prompter &prompter() const { return m_prompter; }
    // The current row, -1 when the table is empty.
    virtual int currentRow() const = 0;
    void setDeleteQuestion(const QString &caption, const QString &text);

    bool isEmpty() const override;
    bool atStart() const override;
    bool atEnd() const override;
    bool isEditing() const override { return m_state != State::Browse; }
    bool isInserting() const override { return m_state == State::Insert; }

    // A move first posts what is being edited.
    void first() override;
    void prior() override;
    void next() override;
    void last() override;
    // Asks, then deletes the current row; an insert is only cancelled.
    void remove() override;
    // Drops the pending change and shows the row again.
    void cancel() override;
    // Reads the table again and keeps the current record by its key.
    void refresh() override;

Q_SIGNALS:
    void stateChanged();

protected:
    enum class State { Browse, Edit, Insert };

    // Shows the row (clamped to the table) as the current one.
    virtual void moveTo(int row) = 0;
    void postIfEditing();
    // Deletes the row from the table (after the question); throws VeskError.
    virtual void deleteRow(int row);
    // Asks before deleting; false cancels silently.
    virtual bool confirmDelete();

    State state() const { return m_state; }
    void setState(State state);
    int rowCount() const;
    void fetchAll();
    // The primary-key fields of a row, to find it again after a write.
    QSqlRecord keyOf(int row) const;
    // Writes the pending change of the row and goes back to browsing;
    // returns the row that now holds the record, -1 when the table refused
    // it and postRefused() told the user. Throws VeskError otherwise.
    int submitRow(int row);
    // The table refused the row. True when handled (told the user); else the
    // engine's text is thrown.
    virtual bool postRefused(const QSqlError &error)
    {
        Q_UNUSED(error)
        return false;
    }
    int findRow(const QSqlRecord &key);

    QSqlTableModel *m_model;

private:
    Prompter &m_prompter;
    State m_state = State::Browse;
    QString m_deleteCaption;
    QString m_deleteText;
};
