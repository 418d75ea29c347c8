#pragma once

#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkTemplate.h"
#include "punch/zk/ZkUser.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QList>

#include <optional>

// A bulk table as a terminal sends it: u32 N, then N bytes of records.
namespace ZkDataset {

QByteArray frame(QByteArrayView records);
// The N record bytes, or nothing when fewer than N bytes follow the prefix.
std::optional<QByteArrayView> records(QByteArrayView dataset);

// Record width from the table's byte size and the record count the terminal
// reports: the exact quotient when it is one of `widths`; when 40 is among
// them, a larger quotient is a padded 40-byte record with that stride. 0 when the
// numbers do not fit (the table changed between the two reads).
int recordSize(qsizetype bytes, quint32 count, std::initializer_list<int> widths);

QList<ZkUser> users(QByteArrayView records, int recordSize);
QList<ZkAttendance> attendance(QByteArrayView records, int recordSize);
// Stops at the first entry whose size does not fit.
QList<ZkTemplate> templates(QByteArrayView records);

} // namespace ZkDataset
