// libFuzzer target for the ZK wire codec: packet decoding, TCP stream
// cutting, event layouts, bulk-transfer assembly and table records.
// fuzz-sources: src/punch/zk/ZkPacket.cpp src/punch/zk/ZkTcpFrameReader.cpp src/punch/zk/ZkTime.cpp
// fuzz-sources: src/punch/zk/ZkUser.cpp src/punch/zk/ZkAttendance.cpp src/punch/zk/ZkTemplate.cpp
// fuzz-sources: src/punch/zk/ZkDataset.cpp src/punch/zk/ZkEvent.cpp src/punch/zk/ZkBulkAssembler.cpp
// fuzz-sources: src/punch/zk/ZkCommKey.cpp

#include "punch/zk/ZkBulkAssembler.h"
#include "punch/zk/ZkBytes.h"
#include "punch/zk/ZkCommKey.h"
#include "punch/zk/ZkDataset.h"
#include "punch/zk/ZkEvent.h"
#include "punch/zk/ZkPacket.h"
#include "punch/zk/ZkTcpFrameReader.h"

#include <cstddef>
#include <cstdint>

namespace {

void exercisePacket(const ZkPacket &packet, ZkBulkAssembler &assembler)
{
    if (const auto event = ZkEvent::decode(packet)) {
        for (const ZkAttendance &a : event->attendance)
            (void)a.time.toDateTime();
    }
    assembler.feed(packet);
    // Packet data read as every table layout.
    if (const auto records = ZkDataset::records(packet.data)) {
        (void)ZkDataset::users(*records, ZkUser::ShortSize);
        (void)ZkDataset::users(*records, ZkUser::LongSize);
        for (int width : {ZkAttendance::OldSize, ZkAttendance::ExtendedSize, ZkAttendance::LongSize, 49})
            (void)ZkDataset::attendance(*records, width);
        (void)ZkDataset::templates(*records);
        (void)ZkDataset::recordSize(records->size(), ZkBytes::u32(packet.data, 0), {8, 16, 40});
    }
    (void)ZkCommKey::verify(ZkBytes::u32(packet.data, 0), packet.sessionId, packet.data);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray input(reinterpret_cast<const char *>(data), qsizetype(size));

    // As one datagram, once as received and once with its checksum made
    // right, so the fuzzer reaches past the checksum.
    ZkBulkAssembler datagrams(1 << 16);
    if (const auto p = ZkPacket::decode(input))
        exercisePacket(*p, datagrams);
    if (input.size() >= 8) {
        QByteArray fixed = input;
        ZkBytes::setU16(fixed, 2, ZkPacket::checksum(fixed));
        if (const auto p = ZkPacket::decode(fixed)) {
            exercisePacket(*p, datagrams);
            if (p->encode() != fixed)
                __builtin_trap(); // decode and encode must agree
        }
    }

    // As a TCP stream, cut into pieces whose sizes the input decides.
    ZkTcpFrameReader reader;
    ZkBulkAssembler stream(1 << 16);
    qsizetype at = 0;
    const qsizetype step = size > 0 ? 1 + data[0] % 64 : 1;
    while (at < input.size()) {
        const qsizetype n = std::min(step, input.size() - at);
        reader.append(QByteArrayView(input).sliced(at, n));
        at += n;
        while (auto bytes = reader.next()) {
            if (const auto p = ZkPacket::decode(*bytes))
                exercisePacket(*p, stream);
        }
    }
    return 0;
}
