#pragma once

#include <QByteArray>

// One fingerprint template as the bulk template table carries it:
// u16 entry size (template + 6), u16 uid, u8 finger 0–9, u8 flag, template.
struct ZkTemplate
{
    static constexpr int EntryHeaderSize = 6;

    quint16 uid = 0;
    quint8 finger = 0;
    quint8 flag = 1; // 0 invalid, 1 valid, 3 valid + duress
    QByteArray data;

    QByteArray encodeEntry() const;
};
