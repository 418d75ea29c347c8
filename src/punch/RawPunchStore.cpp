#include "punch/RawPunchStore.h"

RawPunchStore::RawPunchStore(const ProgramFolder &folder, const Clock &clock)
    : m_file(OpenDailyStoreFile(folder, QStringLiteral("Vlm"), clock))
{
}
