/*
 * Frames record tables with a u32 length prefix and cuts them into users, punches or fingerprint
 * templates. Fixed-width tables are split by a record size that recordSize() infers from the byte
 * total and the record count.
 */
#include "punch/zk/ZkDataset.h"

#include "punch/zk/ZkBytes.h"

#include <algorithm>

namespace ZkDataset {

QByteArray frame(QByteArrayView records)
{
    QByteArray out;
    out.reserve(4 + records.size());
    ZkBytes::putU32(out, quint32(records.size()));
    out.append(records);
    return out;
}

std::optional<QByteArrayView> records(QByteArrayView dataset)
{
    if (dataset.size() < 4)
        return std::nullopt;
    const quint32 n = ZkBytes::u32(dataset, 0);
    // The announced length must fit in what follows: 10 bytes announcing 8 leave only 6, so
    // nothing is returned.
    if (qsizetype(n) > dataset.size() - 4)
        return std::nullopt;
    return dataset.sliced(4, n);
}

int recordSize(qsizetype bytes, quint32 count, std::initializer_list<int> widths)
{
    if (count == 0 || bytes <= 0 || bytes % count != 0)
        return 0;
    const qsizetype size = bytes / count;
    for (int w : widths) {
        if (w == size)
            return w;
    }
    // Padded punch records are accepted when 40 is among the widths: 392 bytes for 8 records gives
    // 49 per record, allowed up to 1024. Any other mismatch returns 0.
    const bool longStride = std::find(widths.begin(), widths.end(), ZkAttendance::LongSize) != widths.end();
    if (longStride && size > ZkAttendance::LongSize && size <= 1024)
        return int(size);
    return 0;
}

QList<ZkUser> users(QByteArrayView records, int recordSize)
{
    QList<ZkUser> out;
    if (recordSize <= 0)
        return out;
    out.reserve(records.size() / recordSize);
    // A trailing partial record is ignored, and a recordSize of 0 yields an empty list.
    for (qsizetype at = 0; at + recordSize <= records.size(); at += recordSize)
        out.append(ZkUser::decode(records.sliced(at, recordSize), recordSize));
    return out;
}

QList<ZkAttendance> attendance(QByteArrayView records, int recordSize)
{
    QList<ZkAttendance> out;
    if (recordSize <= 0)
        return out;
    out.reserve(records.size() / recordSize);
    for (qsizetype at = 0; at + recordSize <= records.size(); at += recordSize)
        out.append(ZkAttendance::decode(records.sliced(at, recordSize), recordSize));
    return out;
}

QList<ZkTemplate> templates(QByteArrayView records)
{
    QList<ZkTemplate> out;
    qsizetype at = 0;
    while (at + ZkTemplate::EntryHeaderSize <= records.size()) {
        const quint16 size = ZkBytes::u16(records, at);
        // Each entry's u16 size includes its header. A size below the header would never advance,
        // and one past the end would overrun, so parsing stops there and keeps the entries already
        // read.
        if (size < ZkTemplate::EntryHeaderSize || at + size > records.size())
            break;
        ZkTemplate t;
        t.uid = ZkBytes::u16(records, at + 2);
        t.finger = ZkBytes::u8(records, at + 4);
        t.flag = ZkBytes::u8(records, at + 5);
        t.data = records.sliced(at + ZkTemplate::EntryHeaderSize, size - ZkTemplate::EntryHeaderSize).toByteArray();
        out.append(t);
        at += size;
    }
    return out;
}

} // namespace ZkDataset
