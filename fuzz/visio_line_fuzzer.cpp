// libFuzzer target for the Visio line protocol parsers.
// fuzz-sources: src/punch/visio/VisioLine.cpp

#include "punch/visio/VisioLine.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString line = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)VisioLine::parseReply(line);
    if (const auto punch = VisioLine::parsePunch(line)) {
        if (VisioLine::parsePunch(VisioLine::formatPunch(*punch)) != punch)
            __builtin_trap(); // a record must survive its own line
    }
    if (const auto values = VisioLine::parseValues(line)) {
        if (VisioLine::parseValues(VisioLine::formatValues(*values)) != values)
            __builtin_trap();
    }
    return 0;
}
