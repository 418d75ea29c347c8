#include "common/ui/SqlTableRecordSource.h"

#include "common/Prompter.h"
#include "common/VeskError.h"

#include <QAbstractItemDelegate>
#include <QAbstractItemView>
#include <QApplication>
#include <QSqlError>
#include <QSqlTableModel>

SqlTableRecordSource::SqlTableRecordSource(QSqlTableModel *model, QAbstractItemView *view, Prompter &prompter,
                                           QObject *parent)
    : TableRecordSource(model, prompter, parent)
    , m_view(view)
{
    // Typing into a browsed record starts editing it, as the grids always did.
    connect(m_model, &QAbstractItemModel::dataChanged, this, [this] {
        if (state() == State::Browse && m_model->isDirty())
            setState(State::Edit);
    });
}

int SqlTableRecordSource::currentRow() const
{
    if (!m_view || rowCount() == 0)
        return -1;
    const int row = m_view->currentIndex().row();
    return row < 0 ? 0 : row;
}

void SqlTableRecordSource::setCurrentRow(int row)
{
    if (!m_view || rowCount() == 0)
        return;
    row = qBound(0, row, rowCount() - 1);
    const int column = qMax(0, m_view->currentIndex().column());
    m_view->setCurrentIndex(m_model->index(row, column));
    m_view->scrollTo(m_model->index(row, column));
}

void SqlTableRecordSource::insert()
{
    postIfEditing();
    beforeInsert();
    const int row = qMax(0, currentRow());
    if (!m_model->insertRow(row))
        throw VeskError(m_model->lastError().text());
    initNewRow(row);
    setCurrentRow(row);
    setState(State::Insert);
    if (m_view)
        m_view->edit(m_view->currentIndex());
}

void SqlTableRecordSource::edit()
{
    if (isEmpty() || isEditing())
        return;
    setState(State::Edit);
    if (m_view)
        m_view->edit(m_view->currentIndex());
}

QWidget *SqlTableRecordSource::openEditor() const
{
    if (!m_view)
        return nullptr;
    QWidget *editor = QApplication::focusWidget();
    if (!editor || !m_view->viewport()->isAncestorOf(editor))
        return nullptr;
    while (editor->parentWidget() != m_view->viewport())
        editor = editor->parentWidget();
    return editor;
}

void SqlTableRecordSource::closeOpenEditor(bool keepTyped)
{
    QWidget *editor = openEditor();
    if (!editor)
        return;
    QAbstractItemDelegate *delegate = m_view->itemDelegateForIndex(m_view->currentIndex());
    if (keepTyped)
        Q_EMIT delegate->commitData(editor);
    Q_EMIT delegate->closeEditor(editor, keepTyped ? QAbstractItemDelegate::NoHint
                                                   : QAbstractItemDelegate::RevertModelCache);
}

void SqlTableRecordSource::checkRequired(int row)
{
    if (m_required.isEmpty())
        return;
    fetchAll();
    for (const RequiredField &required : std::as_const(m_required)) {
        const QVariant value = m_model->data(m_model->index(row, m_model->fieldIndex(required.field)));
        if (value.isNull() || value.toString().trimmed().isEmpty())
            throw VeskError(QStringLiteral("\"%1\" alanı boş bırakılamaz.").arg(required.caption));
        if (!required.unique)
            continue;
        const int column = m_model->fieldIndex(required.field);
        for (int other = 0; other < rowCount(); ++other) {
            if (other != row && m_model->data(m_model->index(other, column)) == value)
                throw VeskError(QStringLiteral("\"%1\" alanında %2 değeri başka bir kayıtta var.")
                                    .arg(required.caption, value.toString()));
        }
    }
}

void SqlTableRecordSource::post()
{
    if (!isEditing())
        return;
    closeOpenEditor(true);
    const int row = currentRow();
    beforePost(row);
    checkRequired(row);
    setCurrentRow(submitRow(row));
}

void SqlTableRecordSource::cancel()
{
    if (isEditing())
        closeOpenEditor(false);
    TableRecordSource::cancel();
}

void SqlTableRecordSource::moveTo(int row)
{
    setCurrentRow(row);
}
