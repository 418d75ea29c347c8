// libFuzzer target for reading face terminal answers and library texts.
// fuzz-sources: src/punch/face/FaceAnswer.cpp src/punch/face/FaceCommand.cpp

#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"

#include <cstddef>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size)
{
    const QString text = QString::fromUtf8(reinterpret_cast<const char *>(data), qsizetype(size));
    (void)FaceAnswer::isSuccess(text);
    (void)FaceAnswer::errorText(text);
    for (const QString &line : FaceAnswer::recordLines(text))
        (void)FaceAnswer::parseRecordLine(line);
    (void)FaceAnswer::parseRecordLine(text);
    (void)FaceCommand::name(text);
    (void)FaceCommand::argument(text, QStringLiteral("ip_address"));
    (void)FaceCommand::argument(text, QStringLiteral("id"));
    if (FaceAnswer::isSuccess(FaceAnswer::failure(text)))
        __builtin_trap(); // a failure we build must never read as success
    return 0;
}
