// libFuzzer target for the saved report file reader (".vrp").
// fuzz-sources: src/reports/output/VrpFile.cpp src/reports/output/SafeFileWrite.cpp src/reports/engine/ReportDocument.cpp src/reports/engine/SpreadsheetMirror.cpp

#include "common/VeskError.h"
#include "reports/engine/ReportDocument.h"
#include "reports/output/VrpFile.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char *>(data), qsizetype(size));
    try {
        VrpFile::parse(bytes);
    } catch (const VeskError &) {
    }
    try {
        const auto doc = VrpFile::parsePayload(bytes);
        // Whatever was accepted points only into its own pools.
        for (const ReportPage &page : doc->pages())
            for (const ReportItem &item : page.items)
                if (item.style < 0 || item.style >= doc->styles().size())
                    __builtin_trap();
        // And writes back to a file that reads the same.
        if (!VrpFile::parse(VrpFile::serialize(*doc))->sameContent(*doc))
            __builtin_trap();
    } catch (const VeskError &) {
    }
    return 0;
}
