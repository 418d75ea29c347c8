#pragma once

#include "common/ui/TableRecordSource.h"

#include <QList>
#include <QPointer>
#include <QSqlRecord>

class Prompter;
class QAbstractItemView;
class QSqlTableModel;

// A table model shown in a view, as the navigator's record source. Edits are
// held in the model until "post" (or a move to another record) writes them;
// the current record is the view's current row and is kept by key across
// writes and refreshes. Windows adjust new rows, posts and the delete
// question by overriding the hooks.
class SqlTableRecordSource : public TableRecordSource
{
    Q_OBJECT
public:
    SqlTableRecordSource(QSqlTableModel *model, QAbstractItemView *view, Prompter &prompter, QObject *parent = nullptr);

    int currentRow() const override;
    void setCurrentRow(int row);

    // A field a row cannot be posted without, shown to the user by its
    // caption; `unique` also refuses a value another row holds. SQLite takes
    // a NULL key, so the check is ours, made before anything is written.
    struct RequiredField
    {
        QString field;
        QString caption;
        bool unique = false;
    };
    void setRequiredFields(const QList<RequiredField> &fields) { m_required = fields; }

    void insert() override;
    void edit() override;
    void post() override;
    void cancel() override;

protected:
    void moveTo(int row) override;
    // Before a new row is made (the current record is still the old one).
    virtual void beforeInsert() {}
    // Fills a new row before the user types into it.
    virtual void initNewRow(int row) { Q_UNUSED(row) }
    // Last chance to adjust a row before it is written.
    virtual void beforePost(int row) { Q_UNUSED(row) }

private:
    // The grid editor open on the current cell, if any.
    QWidget *openEditor() const;
    // Closes it, writing what was typed into the model or dropping it.
    void closeOpenEditor(bool keepTyped);
    // Throws VeskError naming the first required field that is empty or
    // taken by another row.
    void checkRequired(int row);

    QPointer<QAbstractItemView> m_view;
    QList<RequiredField> m_required;
};
