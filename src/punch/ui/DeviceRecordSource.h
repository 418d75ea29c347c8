#pragma once

#include "common/ui/SqlTableRecordSource.h"
#include "punch/DeviceRow.h"

#include <optional>

// The device list as the navigator's record source: a new row takes the
// connection settings of the row the cursor was on, and the port follows
// the model when a row is saved.
class DeviceRecordSource : public SqlTableRecordSource
{
    Q_OBJECT
public:
    DeviceRecordSource(QSqlTableModel *model, QAbstractItemView *view, Prompter &prompter, QObject *parent = nullptr);

protected:
    void beforeInsert() override;
    void initNewRow(int row) override;
    void beforePost(int row) override;

private:
    void set(int row, const QString &field, const QVariant &value);

    std::optional<DeviceRow> m_current;
};
