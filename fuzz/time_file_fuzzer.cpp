// libFuzzer target for the face terminal export file ("TIME*.txt").
// fuzz-sources: src/punch/TimeFileParser.cpp src/punch/PunchFileText.cpp src/punch/PunchTimeText.cpp src/punch/face/FaceAnswer.cpp src/common/Moment.cpp

#include "punch/TimeFileParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PunchFile file = TimeFileParser::parse(bytes);
    if (!file.headerValid && !file.records.isEmpty())
        __builtin_trap(); // records are only read after a valid header
    if (file.records.size() > file.headerCount)
        __builtin_trap(); // never more records than the header promised
    for (const FilePunch &p : file.records)
        if (p.readable && p.time.moment.isEmpty())
            __builtin_trap(); // a readable punch always has its time
    return 0;
}
