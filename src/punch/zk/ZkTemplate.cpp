/*
 * Serialises one template into its bulk-table entry. The size field counts the 6 header bytes too,
 * so a 500-byte template is stored with size 506.
 */
#include "punch/zk/ZkTemplate.h"

#include "punch/zk/ZkBytes.h"

QByteArray ZkTemplate::encodeEntry() const
{
    QByteArray out;
    out.reserve(EntryHeaderSize + data.size());
    ZkBytes::putU16(out, quint16(data.size() + EntryHeaderSize));
    ZkBytes::putU16(out, uid);
    ZkBytes::putU8(out, finger);
    ZkBytes::putU8(out, flag);
    out.append(data);
    return out;
}
