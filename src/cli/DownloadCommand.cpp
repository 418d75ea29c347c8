/*
 * Registers the `download` command, which pulls punch records from devices into movements,
 * downloads and then erases them, or only erases them. It reads the options first, then prepares
 * the database and loads the devices offered for the chosen family: FaceID, or the operations
 * devices. It narrows them to the `--device` numbers given, or to the selected rows when none are
 * given. It then hands the list to `FaceLogDownload` or `LogDownload`. Log lines stream to
 * standard output as they are added, and any failed device makes the exit code `Failure`.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Clock.h"
#include "punch/FaceLogDownload.h"
#include "punch/HwDevCommCall.h"
#include "punch/LogDownload.h"
#include "punch/LogTerminalDrivers.h"
#include "punch/MessageLog.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QObject>

namespace {
int runDownload(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Cihazlardaki kayıtları hareketlere aktarır (Kayıtları Aktar), isteğe göre "
                                          "aktarıp siler veya yalnız siler."));
    parser.addOption(QCommandLineOption(QStringLiteral("device"),
                                        QStringLiteral("Cihaz numarası (tekrarlanabilir); verilmezse Aktif olan "
                                                       "cihazlar."),
                                        QStringLiteral("NO")));
    parser.addOption(QCommandLineOption(QStringLiteral("erase"), QStringLiteral("Kayıtları Aktar ve Sil.")));
    parser.addOption(QCommandLineOption(QStringLiteral("erase-only"), QStringLiteral("Kayıtları SİL (aktarmadan).")));
    parser.addOption(QCommandLineOption(QStringLiteral("faceid"), QStringLiteral("FaceID cihazlarında çalış.")));
    CliHome::process(parser, arguments);

    // Both flags together are rejected before anything is opened, so the operation chain below
    // never sees them both set.
    if (parser.isSet(QStringLiteral("erase")) && parser.isSet(QStringLiteral("erase-only"))) {
        io.err << "vesk-cli download: --erase ile --erase-only birlikte verilemez.\n";
        return CliExit::BadArguments;
    }
    // With the conflict excluded, at most one erase flag is set; plain download is the default.
    const LogOperation operation = parser.isSet(QStringLiteral("erase-only")) ? LogOperation::EraseOnly
        : parser.isSet(QStringLiteral("erase"))                             ? LogOperation::DownloadAndErase
                                                                            : LogOperation::Download;
    const bool faceId = parser.isSet(QStringLiteral("faceid"));

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    // Database preparation runs before the `Database` is opened, so the device table read below is
    // in its prepared form.
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    const QList<DeviceRow> offered = loadDeviceRows(db, faceId ? DeviceSelection::FaceId : DeviceSelection::Operations);

    QList<DeviceRow> devices;
    const QStringList wanted = parser.values(QStringLiteral("device"));
    // Each `--device` must name a row in `offered`. Text that does not parse leaves `ok` false, so
    // it matches nothing and fails like an unknown number. Giving the same number twice appends
    // that row twice.
    for (const QString &text : wanted) {
        bool ok = false;
        const qint64 no = text.toLongLong(&ok);
        const auto it = std::find_if(offered.cbegin(), offered.cend(), [&](const DeviceRow &d) { return ok && d.no == no; });
        if (it == offered.cend()) {
            io.err << "vesk-cli download: Cihaz bulunamadı: " << text << " (cihaz listesinde "
                   << (faceId ? "FaceID" : "MANUEL yönetilen VESK") << " cihazı olarak yok).\n";
            return CliExit::BadArguments;
        }
        devices.append(*it);
    }
    // Only without any `--device` does selection fall back to the rows whose `isSelected()` is
    // true.
    if (wanted.isEmpty())
        for (const DeviceRow &d : offered)
            if (d.isSelected())
                devices.append(d);
    // Nothing to process is reported as `NothingToDo`, not as a failure.
    if (devices.isEmpty()) {
        io.err << "vesk-cli download: işlem yapılacak cihaz yok (cihaz listesinde Aktif cihaz bulunmuyor).\n";
        return CliExit::NothingToDo;
    }

    MessageLog log;
    // Each log line is flushed at once, so progress shows while long device transfers are still
    // running.
    QObject::connect(&log, &MessageLog::lineAdded, [&io](const QString &line) {
        io.out << line << '\n';
        io.out.flush();
    });
    LogOperationSummary summary;
    // FaceID devices go through a `HwDevCommCall`. The others get a terminal from the
    // `makeLogTerminal` factory.
    if (faceId) {
        HwDevCommCall call;
        FaceLogDownload download(settings.folder, db, Clock::system(), call, log);
        summary = download.run(operation, devices);
    } else {
        LogDownload download(settings.folder, db, Clock::system(), &makeLogTerminal, log);
        summary = download.run(operation, devices);
    }
    // A run that finishes with some devices done and at least one failed still exits with
    // `Failure`; the details are already in the streamed log.
    if (summary.devicesFailed > 0) {
        io.err << "vesk-cli download: " << summary.devicesFailed << " cihazda işlem tamamlanamadı (ayrıntı yukarıda).\n";
        return CliExit::Failure;
    }
    return CliExit::Ok;
}

// The namespace-scope object registers `download` with its help line and handler.
const CliCommand command("download", "Cihaz kayıtlarını aktarır (--erase: aktarıp siler, --erase-only: yalnız siler).",
                         &runDownload);
} // namespace
