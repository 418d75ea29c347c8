#include "definitions/ui/DefinitionRecordSource.h"

#include "common/Prompter.h"
#include "store/QuotedTableModel.h"
#include "store/Database.h"
#include "store/TableModelFactory.h"
#include "store/TableSchema.h"

#include <QSqlError>
#include <QSqlRecord>
#include <QSqlTableModel>

namespace {
const QString DefinitionErrorCaption = QStringLiteral("Hata");

bool isKeyViolation(const QSqlError &error)
{
    const QString code = error.nativeErrorCode();
    return code == QStringLiteral("1555") || code == QStringLiteral("2067") || code == QStringLiteral("19")
        || error.databaseText().contains(QStringLiteral("UNIQUE"), Qt::CaseInsensitive);
}
} // namespace

DefinitionRecordSource::DefinitionRecordSource(Database &db, const QString &table, const TableSchema &schema,
                                               Rules rules, Prompter &prompter, QObject *parent)
    : FormRecordSource(TableModelFactory::open(db, table, {QStringLiteral("No")}, parent), prompter, parent)
    , m_db(db)
    , m_table(table)
    , m_schema(schema)
    , m_rules(std::move(rules))
{
    model()->setParent(this);
    if (m_rules.numbering)
        m_highest = DefinitionNumbers::highest(db, table);
}

QVariant DefinitionRecordSource::emptyValue(const TableSchema &schema, const QString &field)
{
    const FieldDef *f = schema.field(field);
    if (!f)
        return {};
    switch (f->type) {
    case FieldType::String:
    case FieldType::Memo:
        return QString();
    case FieldType::Time:
        return QStringLiteral("00:00:00");
    case FieldType::Date:
    case FieldType::DateTime:
        return QVariant();
    default:
        return 0;
    }
}

void DefinitionRecordSource::refresh()
{
    FormRecordSource::refresh();
    if (m_rules.numbering && !isEditing())
        m_highest = qMax(m_highest, DefinitionNumbers::highest(m_db, m_table));
}

void DefinitionRecordSource::insertDuplicate()
{
    m_duplicating = true;
    try {
        insert();
    } catch (...) {
        m_duplicating = false;
        throw;
    }
    m_duplicating = false;
}

void DefinitionRecordSource::beforeInsert()
{
    m_buffer.clear();
    if (!m_duplicating || isEmpty())
        return;
    const QSqlRecord record = model()->record(currentRow());
    for (int i = 0; i < record.count(); ++i)
        if (!record.value(i).toString().isEmpty())
            m_buffer.insert(record.fieldName(i), record.value(i));
}

void DefinitionRecordSource::initNewRow(int row)
{
    const QSqlRecord record = model()->record(row);
    for (int i = 0; i < record.count(); ++i) {
        const QString name = record.fieldName(i);
        if (m_schema.primaryKey.contains(name))
            continue;
        model()->setData(model()->index(row, i), emptyValue(m_schema, name));
    }
    for (auto it = m_buffer.cbegin(); it != m_buffer.cend(); ++it)
        model()->setData(model()->index(row, model()->fieldIndex(it.key())), it.value());
    m_buffer.clear();
    if (m_rules.numbering) {
        const int no = m_highest + 1;
        model()->setData(model()->index(row, model()->fieldIndex(QStringLiteral("No"))), no);
        model()->setData(model()->index(row, model()->fieldIndex(QStringLiteral("Ad"))),
                         DefinitionNumbers::nameFor(*m_rules.numbering, no));
    }
    if (onNewRow)
        onNewRow(row);
}

bool DefinitionRecordSource::beforePost(int row)
{
    if (!m_rules.zeroNumberMessage.isEmpty()) {
        const QVariant no = model()->data(model()->index(row, model()->fieldIndex(QStringLiteral("No"))));
        if (no.toInt() == 0) {
            prompter().error(DefinitionErrorCaption, m_rules.zeroNumberMessage);
            return false;
        }
    }
    if (!m_rules.emptyNameMessage.isEmpty()) {
        const QVariant name = model()->data(model()->index(row, model()->fieldIndex(QStringLiteral("Ad"))));
        if (name.toString().trimmed().isEmpty()) {
            prompter().error(DefinitionErrorCaption, m_rules.emptyNameMessage);
            return false;
        }
    }
    return !onBeforePost || onBeforePost(row);
}

bool DefinitionRecordSource::postRefused(const QSqlError &error)
{
    if (!m_rules.keyMessage || !isKeyViolation(error))
        return false;
    prompter().question(DefinitionErrorCaption, QStringLiteral("Bu numara kullanılıyor..."), Prompter::Ok, Prompter::Ok,
                        Prompter::Icon::Error);
    return true;
}

void DefinitionRecordSource::afterPost(int row)
{
    const int no = model()->data(model()->index(row, model()->fieldIndex(QStringLiteral("No")))).toInt();
    m_highest = qMax(m_highest, no);
}

bool DefinitionRecordSource::confirmDelete()
{
    if (m_rules.deleteText.isEmpty())
        return FormRecordSource::confirmDelete();
    if (m_rules.deleteOkCancel)
        return prompter().question(m_rules.deleteCaption, m_rules.deleteText, Prompter::Ok | Prompter::Cancel,
                                   Prompter::Ok, Prompter::Icon::Question)
            == Prompter::Ok;
    return prompter().question(m_rules.deleteCaption, m_rules.deleteText, Prompter::Yes | Prompter::No, Prompter::No,
                               Prompter::Icon::Warning)
        == Prompter::Yes;
}

void DefinitionRecordSource::deleteRow(int row)
{
    if (onDelete)
        onDelete(row);
    else
        FormRecordSource::deleteRow(row);
}
