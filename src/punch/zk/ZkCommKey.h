#pragma once

#include <QByteArray>
#include <QByteArrayView>

// The scrambled communication key of CMD_AUTH: a terminal with a comm key
// ("communication password") accepts a session only after the client proves
// it knows the key, mixed with the session id the terminal assigned.
namespace ZkCommKey {

// The four CMD_AUTH data bytes for `key` and `sessionId`; `salt` is the byte
// the client picks (the terminal reads it back from the third byte).
QByteArray scramble(quint32 key, quint16 sessionId, quint8 salt = 50);

// The terminal's check of CMD_AUTH data against its own key.
bool verify(quint32 key, quint16 sessionId, QByteArrayView authData);

} // namespace ZkCommKey
