#include "punch/ui/DeviceRecordSource.h"

#include "common/VeskError.h"
#include "punch/DeviceRowRules.h"

#include <QSqlTableModel>

DeviceRecordSource::DeviceRecordSource(QSqlTableModel *model, QAbstractItemView *view, Prompter &prompter,
                                       QObject *parent)
    : SqlTableRecordSource(model, view, prompter, parent)
{
    setDeleteQuestion(QStringLiteral("Silme"), QStringLiteral("Kayıt Silinsin mi?"));
    setRequiredFields({RequiredField{QStringLiteral("NO"), QStringLiteral("No"), true}});
}

void DeviceRecordSource::set(int row, const QString &field, const QVariant &value)
{
    model()->setData(model()->index(row, model()->fieldIndex(field)), value);
}

void DeviceRecordSource::beforeInsert()
{
    const int row = currentRow();
    m_current.reset();
    if (row >= 0)
        m_current = DeviceRow::fromRecord(model()->record(row));
}

void DeviceRecordSource::initNewRow(int row)
{
    const DeviceRow fresh = DeviceRowRules::newRow(m_current ? &*m_current : nullptr);
    set(row, QStringLiteral("PORT"), fresh.port);
    set(row, QStringLiteral("HABERLESME"), fresh.haberlesme);
    set(row, QStringLiteral("COM"), fresh.com);
    set(row, QStringLiteral("IP"), fresh.ip);
    set(row, QStringLiteral("BAUDRATE"), fresh.baudRate);
    set(row, QStringLiteral("SECILI"), fresh.secili);
    set(row, QStringLiteral("MODEL"), fresh.model);
}

void DeviceRecordSource::beforePost(int row)
{
    DeviceRow device = DeviceRow::fromRecord(model()->record(row));
    const int typed = device.port;
    DeviceRowRules::beforeSave(device);
    if (device.port != typed)
        set(row, QStringLiteral("PORT"), device.port);
    // A row without its number is refused by the required-field check that follows.
    if (model()->data(model()->index(row, model()->fieldIndex(QStringLiteral("NO")))).isNull())
        return;
    if (const QString why = DeviceRowRules::refusal(device); !why.isEmpty())
        throw VeskError(why);
}
