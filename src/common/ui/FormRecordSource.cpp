#include "common/ui/FormRecordSource.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/SqlModelRows.h"
#include "common/ui/SqlErrorText.h"

#include <QAbstractButton>
#include <QAbstractItemView>
#include <QComboBox>
#include <QDataWidgetMapper>
#include <QDateTimeEdit>
#include <QDoubleSpinBox>
#include <QSpinBox>
#include <QLineEdit>
#include <QSqlError>
#include <QSqlTableModel>


FormRecordSource::FormRecordSource(QSqlTableModel *model, Prompter &prompter, QObject *parent)
    : TableRecordSource(model, prompter, parent)
    , m_mapper(new QDataWidgetMapper(this))
{
    m_mapper->setModel(m_model);
    m_mapper->setSubmitPolicy(QDataWidgetMapper::ManualSubmit);
}

void FormRecordSource::addMapping(QWidget *control, const QString &field)
{
    m_mapper->addMapping(control, m_model->fieldIndex(field));
    watch(control);
}

void FormRecordSource::watch(QWidget *control)
{
    if (auto *edit = qobject_cast<QLineEdit *>(control))
        connect(edit, &QLineEdit::textEdited, this, &FormRecordSource::controlChanged);
    else if (auto *box = qobject_cast<QComboBox *>(control))
        connect(box, &QComboBox::currentIndexChanged, this, &FormRecordSource::controlChanged);
    else if (auto *button = qobject_cast<QAbstractButton *>(control))
        connect(button, &QAbstractButton::toggled, this, &FormRecordSource::controlChanged);
    else if (auto *date = qobject_cast<QDateTimeEdit *>(control))
        connect(date, &QDateTimeEdit::dateTimeChanged, this, &FormRecordSource::controlChanged);
    else if (auto *spin = qobject_cast<QSpinBox *>(control))
        connect(spin, &QSpinBox::valueChanged, this, &FormRecordSource::controlChanged);
    else if (auto *spin = qobject_cast<QDoubleSpinBox *>(control))
        connect(spin, &QDoubleSpinBox::valueChanged, this, &FormRecordSource::controlChanged);
}

void FormRecordSource::setView(QAbstractItemView *view)
{
    m_view = view;
    view->setModel(m_model);
    view->setEditTriggers(QAbstractItemView::NoEditTriggers);
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setSelectionMode(QAbstractItemView::SingleSelection);
    connect(view, &QAbstractItemView::clicked, this, [this](const QModelIndex &index) {
        if (index.row() == currentRow())
            return;
        try {
            postIfEditing();
            show(index.row());
        } catch (const VeskError &e) {
            prompter().error(QString(), e.message());
            show(currentRow());
        }
    });
}

int FormRecordSource::currentRow() const
{
    return rowCount() == 0 ? -1 : m_mapper->currentIndex();
}

QVariant FormRecordSource::value(const QString &field) const
{
    const int row = currentRow();
    return row < 0 ? QVariant() : m_model->data(m_model->index(row, m_model->fieldIndex(field)), Qt::EditRole);
}

void FormRecordSource::setValue(const QString &field, const QVariant &value)
{
    const int row = currentRow();
    if (row >= 0)
        m_model->setData(m_model->index(row, m_model->fieldIndex(field)), value);
}

void FormRecordSource::show(int row)
{
    m_loading = true;
    if (rowCount() == 0) {
        m_mapper->setCurrentIndex(-1);
    } else {
        row = qBound(0, row, rowCount() - 1);
        m_mapper->setCurrentIndex(row);
        if (m_view) {
            m_view->setCurrentIndex(m_model->index(row, qMax(0, m_view->currentIndex().column())));
            m_view->scrollTo(m_view->currentIndex());
        }
    }
    Q_EMIT recordShown(currentRow());
    m_loading = false;
}

void FormRecordSource::controlChanged()
{
    if (m_loading || isEditing() || isEmpty())
        return;
    setState(State::Edit);
}

bool FormRecordSource::locate(const QString &field, const QVariant &value)
{
    postIfEditing();
    fetchAll();
    const int column = m_model->fieldIndex(field);
    for (int row = 0; row < rowCount(); ++row) {
        if (SqlModelRows::sameValue(m_model->data(m_model->index(row, column), Qt::EditRole), value)) {
            show(row);
            return true;
        }
    }
    return false;
}

void FormRecordSource::insert()
{
    postIfEditing();
    beforeInsert();
    fetchAll();
    const int row = rowCount();
    if (!m_model->insertRow(row))
        throwModelError();
    m_loading = true;
    initNewRow(row);
    m_loading = false;
    setState(State::Insert);
    show(row);
}

void FormRecordSource::edit()
{
    if (isEmpty() || isEditing())
        return;
    setState(State::Edit);
}

void FormRecordSource::throwModelError() const
{
    const QSqlError error = m_model->lastError();
    throw VeskError(SqlErrorText::forUser(error));
}

void FormRecordSource::post()
{
    if (!isEditing())
        return;
    const int row = currentRow();
    m_mapper->submit();
    if (!beforePost(row))
        return;
    const int posted = submitRow(row);
    if (posted < 0)
        return;
    show(posted);
    afterPost(currentRow());
}

void FormRecordSource::moveTo(int row)
{
    show(row);
}
