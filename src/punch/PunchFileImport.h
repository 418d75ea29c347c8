#pragma once

#include "punch/PunchFile.h"

#include <optional>

class Clock;
class Database;
class ProgramFolder;
class Progress;
class Prompter;

// "Dosyadan Aktar": punches from a terminal export file become movement rows
// (device 0) and raw journal lines (device 111). The whole file goes in one
// transaction: an import that fails leaves the tables as they were.
//
// A window loads and confirms on its own thread, runs run() on a worker
// with a connection of that thread, then shows finishedText(). The command
// line and the tests call importFile(), which does all of it in turn.
class PunchFileImport
{
public:
    enum class Outcome { Imported, Declined, Refused, Failed };

    PunchFileImport(const ProgramFolder &folder, Database &db, const Clock &clock);

    // Reads and checks the file. A header that does not fit shows
    // "Dosya İçeriği Uyumsuz.", a file without records "Dosyada hiç kayıt
    // yok."; both return nothing and touch nothing.
    static std::optional<PunchFile> load(const QString &path, PunchFileFormat format, Prompter &prompter);
    // "<n> Kayıt Veritabanına aktarılacak. Devam edilsin mi?"
    static bool confirm(const PunchFile &file, Prompter &prompter);
    static QString finishedText(const PunchFile &file);

    // Opens today's raw punch journal and imports every record. Throws
    // VeskError when the journal cannot be opened or the rows cannot be
    // stored; the tables are then unchanged.
    int run(const PunchFile &file, Progress *progress = nullptr);

    Outcome importFile(const QString &path, PunchFileFormat format, Prompter &prompter, Progress *progress = nullptr);

private:
    const ProgramFolder &m_folder;
    Database &m_db;
    const Clock &m_clock;
};
