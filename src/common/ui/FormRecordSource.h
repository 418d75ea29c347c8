#pragma once

#include "common/ui/TableRecordSource.h"

#include <QPointer>
#include <QSqlRecord>

class Prompter;
class QAbstractItemView;
class QDataWidgetMapper;
class QSqlError;
class QSqlTableModel;
class QWidget;

// A table model shown in a form: the mapped controls follow the current row,
// and typing into one starts editing (never while the controls are being
// filled). An optional grid over the same model follows the current row.
// Edits stay in the controls until "post" writes them. Windows adjust new
// rows, shown rows, posts and refused posts by overriding the hooks.
class FormRecordSource : public TableRecordSource
{
    Q_OBJECT
public:
    FormRecordSource(QSqlTableModel *model, Prompter &prompter, QObject *parent = nullptr);

    QDataWidgetMapper *mapper() const { return m_mapper; }
    // Maps a control to a field; its change signal starts editing.
    void addMapping(QWidget *control, const QString &field);
    // A control that is not mapped but whose change starts editing (packed
    // fields, option boxes).
    void watch(QWidget *control);
    void setView(QAbstractItemView *view);

    int currentRow() const override;
    // The value of the current row (what the controls show, not yet posted).
    QVariant value(const QString &field) const;
    void setValue(const QString &field, const QVariant &value);
    // Moves to the row whose field equals the value; false when none does.
    bool locate(const QString &field, const QVariant &value);
    // True while the controls are being filled from a row.
    bool isLoading() const { return m_loading; }
    // A change of a control: starts editing when a record is shown.
    void controlChanged();

    void insert() override;
    void edit() override;
    void post() override;

Q_SIGNALS:
    // The controls show another row (or none); emitted under the loading guard.
    void recordShown(int row);

protected:
    void moveTo(int row) override;
    // Before a new row is made (the current record is still the old one).
    virtual void beforeInsert() {}
    // Fills a new row (model values) before it is shown.
    virtual void initNewRow(int row) { Q_UNUSED(row) }
    // After the controls were written to the row: checks and adjusts it.
    // False refuses the post silently (the hook has told the user); the
    // record stays in edit.
    virtual bool beforePost(int row)
    {
        Q_UNUSED(row)
        return true;
    }
    virtual void afterPost(int row) { Q_UNUSED(row) }
    void throwModelError() const;

private:
    void show(int row);

    QDataWidgetMapper *m_mapper;
    QPointer<QAbstractItemView> m_view;
    bool m_loading = false;
};
