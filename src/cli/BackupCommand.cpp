/*
 * Builds a backup zip of the data folder through BackupJob, stamped with one moment read from the
 * system clock. On success that same moment becomes the saved last-backup time and the zip path is
 * printed on stdout. "Nothing to back up" and failure each get their own exit code.
 */
#include "backup/BackupJob.h"
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "common/Clock.h"
#include "common/Progress.h"

namespace {
int runBackup(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser,
                   QStringLiteral("Veri klasörünün tablolarını ve Depo/*.txt dosyalarını yedekleme klasörüne zipler."));
    CliHome::process(parser, arguments);

    ProgramSettings settings = CliHome::load(parser);
    // `now` is read once, so the job and the saved last-backup time share the same moment.
    const Moment now = Clock::system().now();
    BackupJob job = BackupJob::forSettings(settings, now);
    Progress progress;
    const BackupOutcome outcome = job.run(progress);
    switch (outcome.result) {
    case BackupResult::Success:
        // Settings are saved only on Success; the other outcomes leave the last-backup time
        // unchanged.
        settings.sonYedek = now;
        SaveSettings(settings);
        io.out << outcome.zipPath << '\n';
        return CliExit::Ok;
    case BackupResult::NothingToBackUp:
        io.err << "Yedeklenecek veri bulunamadı ?\n";
        return CliExit::NothingToDo;
    case BackupResult::Failure:
        // Failure leaves the switch to reach the shared error line below.
        break;
    }
    io.err << "Yedekleme işlemi yapılamadı!! " << outcome.message << '\n';
    return CliExit::Failure;
}

const CliCommand command("backup", "Verileri yedekleme klasörüne zipler (yyyymmdd_hhnn.zip).", &runBackup);
} // namespace
