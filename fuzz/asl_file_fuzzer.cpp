// libFuzzer target for the VCHC07 export file ("ASL_*.txt").
// fuzz-sources: src/punch/AslFileParser.cpp src/punch/PunchFileText.cpp src/punch/PunchTimeText.cpp src/common/Moment.cpp

#include "punch/AslFileParser.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArrayView bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    const PunchFile file = AslFileParser::parse(bytes);
    if (file.headerValid && file.records.size() != file.headerCount)
        __builtin_trap(); // one record per line after the header
    for (const FilePunch &p : file.records)
        if (p.readable && p.time.moment.isEmpty())
            __builtin_trap();
    return 0;
}
