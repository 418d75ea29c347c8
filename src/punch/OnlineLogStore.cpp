#include "punch/OnlineLogStore.h"

OnlineLogStore::OnlineLogStore(const ProgramFolder &folder, const Clock &clock)
    : m_file(OpenDailyStoreFile(folder, QStringLiteral("Onl"), clock))
{
}
