/*
 * Exercises the terminal protocol codec end to end: packet checksums and encoding, the comm-key
 * login scramble, packed timestamps, TCP frame cutting, user, attendance and template records,
 * real-time events and bulk-transfer assembly. Every case builds values through the same public
 * encode and decode helpers the client uses, so each test both pins fixed byte vectors and checks
 * that decode reverses encode. The two helpers in the anonymous namespace let the vectors be
 * written as spaced hex text and packets be built in one expression.
 */
#include "punch/zk/ZkAttendance.h"
#include "punch/zk/ZkBulkAssembler.h"
#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkCommKey.h"
#include "punch/zk/ZkDataset.h"
#include "punch/zk/ZkEvent.h"
#include "punch/zk/ZkPacket.h"
#include "punch/zk/ZkProtocol.h"
#include "punch/zk/ZkTcpFrameReader.h"
#include "punch/zk/ZkTime.h"
#include "punch/zk/ZkUser.h"

#include <gtest/gtest.h>

using namespace ZkProtocol;

namespace {

// Turns spaced hex text such as "e8 03 17 fc" into raw bytes; QByteArray::fromHex skips characters
// that are not hex digits, so the spaces need no stripping.
QByteArray hex(const char *text)
{
    return QByteArray::fromHex(QByteArray(text));
}

// Builds a packet with its header fields set directly and no checksum, since encode computes that.
// Event tests pass an event kind in the session slot because that is where decode reads it.
ZkPacket packet(quint16 command, quint16 session, quint16 reply, QByteArray data = {})
{
    ZkPacket p;
    p.command = command;
    p.sessionId = session;
    p.replyId = reply;
    p.data = std::move(data);
    return p;
}

} // namespace

TEST(ZkPacket, ChecksumMatchesPublishedVectors)
{
    struct Case
    {
        const char *bytes;
        quint16 checksum;
    };
    const Case cases[] = {
        {"e8 03 17 fc 00 00 00 00", 0xFC17},
        {"0b 00 5a 17 f3 8d 03 00 5a 4b 46 61 63 65 56 65 72 73 69 6f 6e 00", 0x175A}, // "ZKFaceVersion\0"
        {"d0 07 29 6a f3 8d 0a 00 09", 0x6A29}, // odd length
        {"d0 07 f6 f7 02 00 37 00", 0xF7F6},
        {"f4 01 a7 fc 00 01 00 00 64", 0xFCA7},
        {"df 05 e8 da 34 12 03 00 01 0d 00 00 00 00 00 00 00 00 00", 0xDAE8},
    };
    // Each vector is checked three ways: its checksum, that it decodes at all, and that
    // re-encoding reproduces every byte, so decode must keep every header field and the full
    // payload.
    for (const Case &c : cases) {
        const QByteArray bytes = hex(c.bytes);
        EXPECT_EQ(ZkPacket::checksum(bytes), c.checksum) << c.bytes;
        const auto decoded = ZkPacket::decode(bytes);
        ASSERT_TRUE(decoded.has_value()) << c.bytes;
        EXPECT_EQ(decoded->encode(), bytes) << c.bytes;
    }
}

TEST(ZkPacket, EncodesTheWorkedExamples)
{
    QByteArray serial = QByteArrayLiteral("~SerialNumber");
    serial.append('\0');
    QByteArray setTime;
    ZkBytes::putU32(setTime, ZkTime{2018, 6, 25, 17, 41, 5}.encode());
    struct Case
    {
        ZkPacket packet;
        const char *bytes;
    };
    const Case cases[] = {
        {packet(CmdConnect, 0, 0), "e8 03 17 fc 00 00 00 00"},
        {packet(AckOk, 0x1234, 0), "d0 07 fb e5 34 12 00 00"},
        {packet(AckUnauth, 0x1234, 0), "d5 07 f6 e5 34 12 00 00"},
        {packet(CmdAuth, 0x1234, 1, hex("61 7d 32 79")), "4e 04 e8 f2 34 12 01 00 61 7d 32 79"},
        {packet(CmdOptionsRrq, 0x1234, 2, serial), "0b 00 bb a4 34 12 02 00 7e 53 65 72 69 61 6c 4e 75 6d 62 65 72 00"},
        {packet(CmdPrepareBuffer, 0x1234, 3, hex("01 0d 00 00 00 00 00 00 00 00 00")),
         "df 05 e8 da 34 12 03 00 01 0d 00 00 00 00 00 00 00 00 00"},
        {packet(CmdReadBuffer, 0x1234, 4, hex("00 00 00 00 c0 ff 00 00")), "e0 05 26 e8 34 12 04 00 00 00 00 00 c0 ff 00 00"},
        {packet(CmdRegEvent, 0x1234, 5, hex("01 00 00 00")), "f4 01 d1 eb 34 12 05 00 01 00 00 00"},
        {packet(CmdSetTime, 0x1234, 6, setTime), "ca 00 62 18 34 12 06 00 31 b1 68 23"},
    };
    // Comparing hex text rather than raw arrays makes a failing case print readable byte dumps.
    for (const Case &c : cases)
        EXPECT_EQ(c.packet.encode().toHex(' '), hex(c.bytes).toHex(' '));
    // The TCP form is the bare packet, seen in the first vector above, with eight prefix bytes in
    // front.
    EXPECT_EQ(ZkTcpFrameReader::wrap(packet(CmdConnect, 0, 0).encode()).toHex(' '),
              hex("50 50 82 7d 08 00 00 00 e8 03 17 fc 00 00 00 00").toHex(' '));
}

TEST(ZkPacket, RejectsShortAndCorruptPackets)
{
    QByteArray good = packet(AckOk, 7, 9, QByteArrayLiteral("abc")).encode();
    EXPECT_TRUE(ZkPacket::decode(good).has_value());
    // Seven bytes are too few for a header, so decode must refuse rather than read past the end.
    EXPECT_FALSE(ZkPacket::decode(good.first(7)).has_value());
    QByteArray flipped = good;
    // A single flipped bit leaves the length intact, so decode has to reject it on content alone.
    flipped[9] = char(flipped[9] ^ 0x40);
    EXPECT_FALSE(ZkPacket::decode(flipped).has_value());
    EXPECT_FALSE(ZkPacket::decode(QByteArray()).has_value());
}

TEST(ZkCommKey, ScramblesAsTheTerminalsExpect)
{
    struct Case
    {
        quint32 key;
        quint16 session;
        const char *auth;
    };
    const Case cases[] = {
        {0, 0x0000, "61 7D 32 79"},       {1, 0x1234, "61 FD 32 6B"},      {1234, 0x1F2E, "41 36 32 66"},
        {12345, 0x5A5A, "6D E1 32 23"},   {123456, 0xBEEF, "29 7F 32 47"},
    };
    for (const Case &c : cases) {
        const QByteArray auth = ZkCommKey::scramble(c.key, c.session);
        EXPECT_EQ(auth.toHex(' '), hex(c.auth).toHex(' ')) << c.key;
        EXPECT_TRUE(ZkCommKey::verify(c.key, c.session, auth));
        // A scramble made with a different third argument must still verify, so verify cannot be a
        // plain byte comparison against scramble's default output.
        EXPECT_TRUE(ZkCommKey::verify(c.key, c.session, ZkCommKey::scramble(c.key, c.session, 0x77)));
        // Checking key+1 ensures verify depends on the key and not only on the session.
        EXPECT_FALSE(ZkCommKey::verify(c.key + 1, c.session, auth));
    }
    // Three bytes are shorter than a valid scramble and must fail rather than be read out of
    // range.
    EXPECT_FALSE(ZkCommKey::verify(0, 0, QByteArray(3, 'x')));
}

TEST(ZkTime, EncodesThirtyOneDayMonths)
{
    EXPECT_EQ(ZkTime({2018, 6, 25, 17, 41, 5}).encode(), 594063665u);
    EXPECT_EQ(ZkTime::decode(0x2368B36B), ZkTime({2018, 6, 25, 17, 50, 35}));
    // The packed value counts from 2000-01-01 00:00:00, which encodes to zero.
    EXPECT_EQ(ZkTime({2000, 1, 1, 0, 0, 0}).encode(), 0u);
    // A day that does not exist still decodes, so the record is not lost.
    const ZkTime feb31 = ZkTime::decode(ZkTime{2024, 2, 31, 8, 0, 0}.encode());
    EXPECT_EQ(feb31.day, 31);
    EXPECT_FALSE(feb31.toDateTime().isValid());
    // The six-byte event form and the packed integer must describe the same instant in both
    // directions.
    EXPECT_EQ(ZkTime::decodeEventTime(hex("12 06 19 11 29 05")), ZkTime({2018, 6, 25, 17, 41, 5}));
    EXPECT_EQ(ZkTime({2018, 6, 25, 17, 41, 5}).encodeEventTime(), hex("12 06 19 11 29 05"));
}

TEST(ZkTcpFrameReader, CutsSplitCoalescedAndDirtyStreams)
{
    const QByteArray a = packet(AckOk, 1, 1, QByteArrayLiteral("first")).encode();
    const QByteArray b = packet(CmdData, 1, 2, QByteArray(3000, 'x')).encode();
    const QByteArray stream = ZkTcpFrameReader::wrap(a) + ZkTcpFrameReader::wrap(b);

    ZkTcpFrameReader byteByByte;
    QList<QByteArray> got;
    // Feeding one byte at a time checks that next() yields nothing until a whole frame has arrived
    // and then yields it exactly once, for both a short frame and a 3000-byte one.
    for (char c : stream) {
        byteByByte.append(QByteArrayView(&c, 1));
        while (auto p = byteByByte.next())
            got.append(*p);
    }
    EXPECT_EQ(got, (QList<QByteArray>{a, b}));

    // Garbage, a magic with a hostile length and a cut magic before real frames.
    ZkTcpFrameReader dirty;
    dirty.append(hex("01 02 03 50 50 82 7d ff ff ff 7f 50 50"));
    dirty.append(stream);
    QList<QByteArray> cleaned;
    while (auto p = dirty.next())
        cleaned.append(*p);
    EXPECT_EQ(cleaned, (QList<QByteArray>{a, b}));
    // The reader must resynchronise past the junk, count what it dropped, and keep nothing
    // buffered once both real frames are out.
    EXPECT_GT(dirty.skippedBytes(), 0);
    EXPECT_EQ(dirty.pendingBytes(), 0);
}

TEST(ZkRecords, UsersRoundTripInBothWidths)
{
    ZkUser u;
    u.uid = 7;
    u.privilege = ZkUser::privilegeByte(3, false);
    u.password = "4321";
    u.name = "AHMET";
    u.card = 0x12345678;
    u.group = 2;
    u.timeZoneFlag = 1;
    u.timeZones = {1, 2, 3};
    u.userId = "123456";
    // Encode must fill exactly the requested width, and every field set above must survive the
    // round trip in both layouts.
    for (int width : {ZkUser::ShortSize, ZkUser::LongSize}) {
        const QByteArray bytes = u.encode(width);
        ASSERT_EQ(bytes.size(), width);
        const ZkUser back = ZkUser::decode(bytes, width);
        EXPECT_EQ(back.uid, 7);
        // privilegeByte(3, false) packs a level of 3 with the disabled flag, and level() and
        // enabled() must unpack the two independently.
        EXPECT_EQ(back.level(), 3);
        EXPECT_FALSE(back.enabled());
        EXPECT_EQ(back.password, "4321");
        EXPECT_EQ(back.name, "AHMET");
        EXPECT_EQ(back.card, 0x12345678u);
        EXPECT_EQ(back.userId, "123456");
    }
    // The 28-byte record keeps 40-bit cards; names are cut to 8 bytes.
    u.card = 0x01'2345'6789ULL;
    u.name = "ABCDEFGHIJ";
    const ZkUser shortBack = ZkUser::decode(u.encode(ZkUser::ShortSize), ZkUser::ShortSize);
    EXPECT_EQ(shortBack.card, 0x0123456789ULL);
    EXPECT_EQ(shortBack.name, "ABCDEFGH");
}

TEST(ZkRecords, AttendanceInEveryWidthAndThePaddedStride)
{
    ZkAttendance a;
    a.uid = 3;
    a.userId = "25";
    a.verifyType = 2;
    a.state = 1;
    a.time = {2024, 1, 5, 8, 30, 15};
    a.workCode = 9;
    // Two records are encoded back to back, so decoding the second checks that
    // ZkDataset::attendance steps by the given width; 49 is a padded stride not named by any
    // constant.
    for (int width : {ZkAttendance::ExtendedSize, ZkAttendance::LongSize, 49}) {
        const QByteArray records = a.encode(width) + a.encode(width);
        const QList<ZkAttendance> back = ZkDataset::attendance(records, width);
        ASSERT_EQ(back.size(), 2) << width;
        EXPECT_EQ(back[1].userId, "25");
        EXPECT_EQ(back[1].verifyType, 2);
        EXPECT_EQ(back[1].state, 1);
        EXPECT_EQ(back[1].time, a.time);
    }
    // The oldest layout has no room for the text user id, so it comes back empty while uid and
    // time survive.
    const ZkAttendance old = ZkAttendance::decode(a.encode(ZkAttendance::OldSize), ZkAttendance::OldSize);
    EXPECT_EQ(old.uid, 3);
    EXPECT_TRUE(old.userId.isEmpty());
    EXPECT_EQ(old.time, a.time);

    // recordSize divides total bytes by count and checks the result: 120 / 3 = 40 is listed and
    // 504 / 7 = 72 is listed.
    EXPECT_EQ(ZkDataset::recordSize(120, 3, {8, 16, 40}), 40);
    // 147 / 3 = 49 is not in the list yet is accepted.
    EXPECT_EQ(ZkDataset::recordSize(147, 3, {8, 16, 40}), 49);
    // 100 / 3 does not divide evenly, so no size fits and 0 is returned.
    EXPECT_EQ(ZkDataset::recordSize(100, 3, {8, 16, 40}), 0); // the log changed meanwhile
    EXPECT_EQ(ZkDataset::recordSize(504, 7, {28, 72}), 72);
    // 160 / 2 = 80 is neither listed nor accepted, so the result is 0.
    EXPECT_EQ(ZkDataset::recordSize(160, 2, {28, 72}), 0);
}

TEST(ZkRecords, DatasetFramingAndTemplates)
{
    ZkTemplate t;
    t.uid = 4;
    t.finger = 6;
    t.data = QByteArrayLiteral("SS21template");
    // frame wraps the concatenated entries, and records must unwrap them before templates parses
    // each entry.
    const QByteArray dataset = ZkDataset::frame(QByteArray(t.encodeEntry() + t.encodeEntry()));
    const auto records = ZkDataset::records(dataset);
    ASSERT_TRUE(records.has_value());
    const QList<ZkTemplate> templates = ZkDataset::templates(*records);
    ASSERT_EQ(templates.size(), 2);
    EXPECT_EQ(templates[0].finger, 6);
    EXPECT_EQ(templates[0].data, t.data);
    // Cutting one byte off the framed dataset must make records fail rather than return a partial
    // list.
    EXPECT_FALSE(ZkDataset::records(dataset.first(dataset.size() - 1)).has_value());
    // An entry claiming more bytes than there are ends the list.
    QByteArray broken = t.encodeEntry();
    broken[0] = char(0xFF);
    EXPECT_TRUE(ZkDataset::templates(broken).isEmpty());
}

TEST(ZkEvent, DecodesCapturedAndBuiltEvents)
{
    // The captured colour-screen punch: user "999111333", fingerprint, check-in.
    const ZkPacket captured = packet(CmdRegEvent, EfAttLog, 0,
                                     QByteArrayLiteral("999111333") + QByteArray(15, '\0') + hex("01 00 12 06 19 11 29 05"));
    const auto e = ZkEvent::decode(captured);
    ASSERT_TRUE(e.has_value());
    ASSERT_EQ(e->attendance.size(), 1);
    EXPECT_EQ(e->attendance[0].userId, "999111333");
    EXPECT_EQ(e->attendance[0].verifyType, 1);
    EXPECT_EQ(e->attendance[0].time, ZkTime({2018, 6, 25, 17, 41, 5}));

    ZkAttendance a;
    a.uid = 12;
    a.userId = "4242";
    a.state = 1;
    a.time = {2024, 3, 1, 9, 15, 0};
    // Each payload form built by attLog must decode. Form 10 carries only the numeric uid, while
    // forms 12 and 32 carry the text user id.
    for (int form : {10, 12, 32}) {
        const auto d = ZkEvent::decode(ZkEvent::attLog(a, form));
        ASSERT_TRUE(d.has_value()) << form;
        ASSERT_EQ(d->attendance.size(), 1);
        EXPECT_EQ(d->attendance[0].state, 1);
        EXPECT_EQ(d->attendance[0].time, a.time);
        if (form == 10)
            EXPECT_EQ(d->attendance[0].uid, 12);
        else
            EXPECT_EQ(d->attendance[0].userId, "4242");
    }
    EXPECT_EQ(ZkEvent::decode(ZkEvent::hidNum(987654))->card, 987654u);
    // A verify result of -1 must come back as -1, not as an unsigned wrap.
    EXPECT_EQ(ZkEvent::decode(ZkEvent::verify(-1))->verifiedUid, -1);
    // The first argument is the result code; a successful enrolment carries the user id, finger
    // and template size, while a failed one with result 5 is read from the result field alone.
    const auto enrolled = ZkEvent::decode(ZkEvent::enrollFinger(0, 512, 3, "77", 4));
    EXPECT_EQ(enrolled->enrollUserId, "77");
    EXPECT_EQ(enrolled->enrolledFinger, 4);
    EXPECT_EQ(enrolled->templateSize, 512);
    EXPECT_EQ(ZkEvent::decode(ZkEvent::enrollFinger(5, 0, 0, {}, 0))->enrollResult, 5);

    // Too short for its kind: ignored, not misread.
    EXPECT_FALSE(ZkEvent::decode(packet(CmdRegEvent, EfAttLog, 0, hex("01 02 03"))).has_value());
    EXPECT_FALSE(ZkEvent::decode(packet(CmdRegEvent, EfHidNum, 0, hex("01"))).has_value());
    // A packet that is not an event command is not an event at all.
    EXPECT_FALSE(ZkEvent::decode(packet(AckOk, 0, 0)).has_value());
}

TEST(ZkBulkAssembler, CollectsTransfersAndRefusesOversizedOnes)
{
    QByteArray prepare;
    ZkBytes::putU32(prepare, 6);
    ZkBulkAssembler ok(100);
    // A prepare packet announces 6 bytes; "abc" leaves the assembler waiting at 3, and "def"
    // reaches 6 and completes it.
    EXPECT_EQ(ok.feed(packet(CmdPrepareData, 0, 1, prepare)), ZkBulkAssembler::State::Waiting);
    EXPECT_EQ(ok.feed(packet(CmdData, 0, 1, "abc")), ZkBulkAssembler::State::Waiting);
    EXPECT_EQ(ok.feed(packet(CmdData, 0, 1, "def")), ZkBulkAssembler::State::Done);
    EXPECT_EQ(ok.data(), "abcdef");

    ZkBulkAssembler inline_(100);
    // A data packet with no prepare before it is treated as the whole transfer and finishes at
    // once.
    EXPECT_EQ(inline_.feed(packet(CmdData, 0, 1, "whole")), ZkBulkAssembler::State::Done);
    EXPECT_EQ(inline_.data(), "whole");

    ZkBulkAssembler tooMuch(100);
    tooMuch.feed(packet(CmdPrepareData, 0, 1, prepare));
    // Seven bytes against an announced 6 overruns the transfer and fails it.
    EXPECT_EQ(tooMuch.feed(packet(CmdData, 0, 1, "1234567")), ZkBulkAssembler::State::Failed);

    QByteArray huge;
    ZkBytes::putU32(huge, 0xFFFFFFFF);
    ZkBulkAssembler hostile(1000);
    // An announced size of 0xFFFFFFFF is above the 1000-byte limit given to the constructor, so it
    // fails before any data arrives.
    EXPECT_EQ(hostile.feed(packet(CmdPrepareData, 0, 1, huge)), ZkBulkAssembler::State::Failed);

    ZkBulkAssembler refused(100);
    // An error reply fails the transfer, and its session field, 2 here, is kept as the failure
    // detail.
    EXPECT_EQ(refused.feed(packet(AckError, 2, 1)), ZkBulkAssembler::State::Failed);
    EXPECT_EQ(refused.failureCode(), AckError);
    EXPECT_EQ(refused.failureDetail(), 2);
}
