#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <memory>

#include "common/VeskError.h"

class Clock;
class ProgramFolder;

// A journal line could not be written: the run that writes it must end.
class JournalWriteError : public VeskError
{
public:
    using VeskError::VeskError;
};

// A plain-text journal of one calendar day ("Depo/Vlm20111205.txt"), held
// open by one run from its start to its end. The file is locked while it is
// open, so a second run of the same day cannot write into it at the same
// time. A line appended reaches the operating system at once, so an
// interrupted run keeps every line written so far; lines staged in a batch
// reach it together at flush(), which the writer calls before it commits
// what the lines describe.
class DailyStoreFile
{
public:
    ~DailyStoreFile();
    DailyStoreFile(const DailyStoreFile &) = delete;
    DailyStoreFile &operator=(const DailyStoreFile &) = delete;

    QString fileName() const { return m_file.fileName(); }
    // Writes the text at the end (it carries its own line end). Throws
    // JournalWriteError when the write fails.
    void append(const QByteArray &text);
    // Adds the text to the batch that flush() writes; a large batch goes
    // out in parts on the way.
    void stage(const QByteArray &text);
    // Writes the staged batch to the operating system. Throws
    // JournalWriteError when the write fails.
    void flush();
    // Flushes to the disk and releases the file; the destructor does the same.
    void close();

private:
    friend std::unique_ptr<DailyStoreFile> OpenDailyStoreFile(const ProgramFolder &, const QString &, const Clock &);
    explicit DailyStoreFile(const QString &fileName);

    void writeOut(const char *data, qsizetype size);

    QFile m_file;
    QByteArray m_staged;
    bool m_locked = false;
};

// Opens today's journal "Depo/" + prefix + yyyymmdd + ".txt" for appending,
// creating the folder and the file when missing. prefix is "Vlm" (raw
// punches) or "Onl" (on-line passes). Throws VeskError with the reason when
// the file cannot be opened or another run holds it.
std::unique_ptr<DailyStoreFile> OpenDailyStoreFile(const ProgramFolder &folder, const QString &prefix,
                                                   const Clock &clock);
