#pragma once

#include "punch/DailyStoreFile.h"
#include "punch/RawPunchLine.h"

#include <memory>

class Clock;
class ProgramFolder;

// Today's raw punch journal ("Depo/Vlm" + yyyymmdd + ".txt"), held by one
// download or import run. Opening it fails (VeskError) while another run
// holds it; the caller must then contact no terminal and change no table.
class RawPunchStore
{
public:
    RawPunchStore(const ProgramFolder &folder, const Clock &clock);

    // Lines of a batch go out together at flush(), before the batch's commit.
    void write(const RawPunchLine &line) { m_file->stage(line.text()); }
    void flush() { m_file->flush(); }
    QString fileName() const { return m_file->fileName(); }
    void close() { m_file->close(); }

private:
    std::unique_ptr<DailyStoreFile> m_file;
};
