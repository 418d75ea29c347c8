#include "common/ui/TableRecordSource.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/SqlErrorText.h"
#include "common/ui/SqlModelRows.h"
#include "store/QuotedTableModel.h"

#include <QSqlError>
#include <QSqlTableModel>

TableRecordSource::TableRecordSource(QSqlTableModel *model, Prompter &prompter, QObject *parent)
    : RecordSource(parent)
    , m_model(model)
    , m_prompter(prompter)
    , m_deleteCaption(QStringLiteral("Silme"))
    , m_deleteText(QStringLiteral("Kayıt silinsin mi?"))
{
}

void TableRecordSource::setDeleteQuestion(const QString &caption, const QString &text)
{
    m_deleteCaption = caption;
    m_deleteText = text;
}

bool TableRecordSource::confirmDelete()
{
    return m_prompter.question(m_deleteCaption, m_deleteText, Prompter::Yes | Prompter::No, Prompter::No,
                               Prompter::Icon::Warning)
        == Prompter::Yes;
}

bool TableRecordSource::isEmpty() const
{
    return rowCount() == 0;
}

bool TableRecordSource::atStart() const
{
    return rowCount() == 0 || currentRow() <= 0;
}

bool TableRecordSource::atEnd() const
{
    return rowCount() == 0 || (currentRow() >= rowCount() - 1 && !m_model->canFetchMore());
}

void TableRecordSource::setState(State state)
{
    m_state = state;
    Q_EMIT stateChanged();
}

int TableRecordSource::rowCount() const
{
    return m_model->rowCount();
}

void TableRecordSource::fetchAll()
{
    SqlModelRows::fetchAll(m_model);
}

QSqlRecord TableRecordSource::keyOf(int row) const
{
    return SqlModelRows::keyOf(m_model, row);
}

int TableRecordSource::findRow(const QSqlRecord &key)
{
    return SqlModelRows::findRow(m_model, key);
}

void TableRecordSource::postIfEditing()
{
    if (isEditing())
        post();
}

void TableRecordSource::first()
{
    postIfEditing();
    moveTo(0);
}

void TableRecordSource::prior()
{
    postIfEditing();
    moveTo(currentRow() - 1);
}

void TableRecordSource::next()
{
    postIfEditing();
    const int row = currentRow();
    if (row >= rowCount() - 1 && m_model->canFetchMore())
        m_model->fetchMore();
    moveTo(row + 1);
}

void TableRecordSource::last()
{
    postIfEditing();
    fetchAll();
    moveTo(rowCount() - 1);
}

void TableRecordSource::remove()
{
    if (isEmpty())
        return;
    if (isInserting()) {
        cancel();
        return;
    }
    if (!confirmDelete())
        return;
    if (isEditing())
        cancel();
    const int row = currentRow();
    deleteRow(row);
    moveTo(row);
}

void TableRecordSource::deleteRow(int row)
{
    m_model->removeRow(row);
    if (!m_model->submitAll()) {
        const QString message = SqlErrorText::forUser(m_model->lastError());
        m_model->revertAll();
        throw VeskError(message);
    }
}

int TableRecordSource::submitRow(int row)
{
    QSqlRecord key = keyOf(row);
    const bool inserting = isInserting();
    if (!m_model->submitAll()) {
        if (postRefused(m_model->lastError()))
            return -1;
        throw VeskError(SqlErrorText::forUser(m_model->lastError()));
    }
    setState(State::Browse);
    // A new row keyed by an auto-increment field learns its number only now.
    const auto *quoted = dynamic_cast<const QuotedTableModel *>(m_model);
    if (inserting && quoted && key.count() == 1 && key.isNull(0))
        key.setValue(0, quoted->lastInsertId());
    const int found = findRow(key);
    return found >= 0 ? found : row;
}

void TableRecordSource::cancel()
{
    if (!isEditing())
        return;
    const int row = currentRow();
    m_model->revertAll();
    setState(State::Browse);
    moveTo(row);
}

void TableRecordSource::refresh()
{
    if (isEditing())
        return;
    const int row = currentRow();
    const QSqlRecord key = row >= 0 ? keyOf(row) : QSqlRecord();
    if (!m_model->select())
        throw VeskError(SqlErrorText::forUser(m_model->lastError()));
    const int found = key.isEmpty() ? -1 : findRow(key);
    moveTo(found >= 0 ? found : row);
}
