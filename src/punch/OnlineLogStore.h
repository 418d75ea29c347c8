#pragma once

#include "punch/DailyStoreFile.h"
#include "punch/OnlineLogLine.h"

#include <memory>

class Clock;
class ProgramFolder;

// The journal of passes decided live ("Depo/Onl" + yyyymmdd + ".txt"), held
// by the on-line control for its whole run.
class OnlineLogStore
{
public:
    OnlineLogStore(const ProgramFolder &folder, const Clock &clock);

    void write(const OnlineLogLine &line) { m_file->append(line.text()); }
    QString fileName() const { return m_file->fileName(); }
    void close() { m_file->close(); }

private:
    std::unique_ptr<DailyStoreFile> m_file;
};
