#pragma once

#include <QtGlobal>

// Numbers of the ZK standalone-terminal protocol (port 4370): command and
// reply codes, real-time event flags, data-table codes and the limits both
// our client and the simulator keep to. All integers on the wire are
// little-endian.
namespace ZkProtocol {

constexpr quint16 DefaultPort = 4370;
constexpr int HeaderSize = 8;
constexpr int TcpWrapperSize = 8;
constexpr quint32 TcpMagic = 0x7D825050; // bytes 50 50 82 7D
// Largest packet we accept from a peer (header + data). A bulk chunk on TCP
// is at most 0xFFC0 data bytes; anything far beyond is hostile or garbage.
constexpr int MaxPacketSize = 1 << 20;
// Largest dataset (users, log, templates) we assemble from one bulk read.
constexpr qint64 MaxDatasetSize = 256LL << 20;
// Data bytes per UDP datagram of a bulk transfer.
constexpr int UdpDataChunk = 1024;
// Bulk chunk a client asks for per read-buffer request.
constexpr quint32 TcpReadChunk = 0xFFC0;
constexpr quint32 UdpReadChunk = 16384;

enum Command : quint16 {
    CmdDbRrq = 7,
    CmdUserWrq = 8,
    CmdUserTempRrq = 9,
    CmdUserTempWrq = 10,
    CmdOptionsRrq = 11,
    CmdOptionsWrq = 12,
    CmdAttLogRrq = 13,
    CmdClearData = 14,
    CmdClearAttLog = 15,
    CmdDeleteUser = 18,
    CmdDeleteUserTemp = 19,
    CmdClearAdmin = 20,
    CmdUserTzRrq = 23,
    CmdUserTzWrq = 24,
    CmdGetFreeSizes = 50,
    CmdEnableClock = 57,
    CmdStartVerify = 60,
    CmdStartEnroll = 61,
    CmdCancelCapture = 62,
    CmdStateRrq = 64,
    CmdWriteLcd = 66,
    CmdClearLcd = 67,
    CmdGetPinWidth = 69,
    CmdDoorStateRrq = 75,
    CmdTmpWrite = 87,
    CmdGetUserTemp = 88,
    CmdChecksumBuffer = 119,
    CmdDelFpTmp = 134,
    CmdGetTime = 201,
    CmdSetTime = 202,
    CmdRegEvent = 500, // also the command code of every pushed event
    CmdConnect = 1000,
    CmdExit = 1001,
    CmdEnableDevice = 1002,
    CmdDisableDevice = 1003,
    CmdRestart = 1004,
    CmdPowerOff = 1005,
    CmdRefreshData = 1013,
    CmdRefreshOption = 1014,
    CmdTestVoice = 1017,
    CmdGetVersion = 1100,
    CmdAuth = 1102,
    CmdPrepareData = 1500,
    CmdData = 1501,
    CmdFreeData = 1502,
    CmdPrepareBuffer = 1503,
    CmdReadBuffer = 1504,
};

enum Reply : quint16 {
    AckOk = 2000,
    AckError = 2001,
    AckData = 2002,
    AckRetry = 2003,
    AckRepeat = 2004,
    AckUnauth = 2005,
    AckUnknown = 0xFFFF,
};

// Real-time event flags (the event packet carries the flag in its session slot).
enum EventFlag : quint32 {
    EfAttLog = 0x0001,
    EfFinger = 0x0002,
    EfEnrollUser = 0x0004,
    EfEnrollFinger = 0x0008,
    EfButton = 0x0010,
    EfUnlock = 0x0020,
    EfVerify = 0x0080,
    EfFpFtr = 0x0100,
    EfAlarm = 0x0200,
    EfHidNum = 0x0400,
};

// Data-table codes (FCT_*) of bulk reads and clears.
enum Table : quint8 {
    FctAttLog = 1,
    FctFingerTmp = 2,
    FctOpLog = 4,
    FctUser = 5,
};

// Enrolment results carried by EF_ENROLLFINGER.
enum EnrollResult : quint16 {
    EnrollOk = 0,
    EnrollParameterError = 1,
    EnrollAlreadyEnrolled = 2,
    EnrollSaveFailed = 3,
    EnrollFailed = 4,
    EnrollDuplicateFinger = 5,
    EnrollCancelled = 6,
};

} // namespace ZkProtocol
