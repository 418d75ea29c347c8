/*
 * Registers `online`, which connects to the devices marked as online, decides each pass as it
 * happens, answers the device and stores the result, printing one line per decision. It reads the
 * device list once, then runs an `OnlineControl` whose signals print connection events, decisions
 * and failures. A local event loop runs until SIGINT or SIGTERM, or until `--for` seconds pass.
 * The signal handlers only set an atomic flag, and a 200 ms timer polls that flag and quits the
 * loop. On exit the control is stopped and the default signal handlers are restored.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "common/Clock.h"
#include "common/TurkishLocale.h"
#include "punch/OnlineControl.h"
#include "punch/PassStatus.h"
#include "punch/ZkPassTerminal.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

#include <QEventLoop>
#include <QTimer>

#include <atomic>
#include <csignal>

namespace {
// Written from a signal handler and read by the polling timer, so it is atomic. It is the only
// state shared between the two.
std::atomic<bool> g_stopRequested{false};

// Sets only the flag; quitting the loop is left to the timer on the event-loop thread.
void requestStop(int)
{
    g_stopRequested.store(true);
}

// One line per decided pass: when, where, who, the decision and how storing went.
QString decisionLine(const PassDecision &d, int saveResult)
{
    // Fields in order: event time, device, logged person number, stored status code, status text
    // and save result. `NoDecision` shows "Karar yok" instead of the text for its stored status.
    return QStringLiteral("%1 cihaz %2 no %3 durum %4 %5 kayit %6")
        .arg(TurkishLocale::formatDateTime(d.event.eventTime))
        .arg(d.event.device)
        .arg(d.loggedPersonNumber())
        .arg(d.storedStatus())
        .arg(d.status == PassStatus::NoDecision ? QStringLiteral("Karar yok") : passStatusText(d.storedStatus()))
        .arg(saveResult);
}

int runOnline(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Çevrim içi (ONLINE) cihazlara bağlanır, her geçişi anında değerlendirir, "
                                          "cihazda yanıtlar ve kaydeder; her karar için bir satır yazar."));
    parser.addOption(QCommandLineOption(QStringLiteral("for"),
                                        QStringLiteral("Bu kadar saniye sonra dur (verilmezse Ctrl+C ile durur)."),
                                        QStringLiteral("SECONDS")));
    CliHome::process(parser, arguments);

    // `seconds` stays 0 without `--for`, meaning run until a signal. A non-numeric, zero or
    // negative value is rejected.
    int seconds = 0;
    if (parser.isSet(QStringLiteral("for"))) {
        bool ok = false;
        seconds = parser.value(QStringLiteral("for")).toInt(&ok);
        if (!ok || seconds <= 0) {
            io.err << "vesk-cli online: --for pozitif bir saniye sayısı olmalı.\n";
            return CliExit::BadArguments;
        }
    }

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    QList<DeviceRow> devices;
    {
        Database db(settings.dataFile(), settings.rootFile());
        devices = loadDeviceRows(db, DeviceSelection::Online);
    }
    // `NothingToDo` when no row is both online-managed and active.
    if (devices.isEmpty()) {
        io.err << "vesk-cli online: cihaz listesinde Yönetim ONLINE ve Aktif EVET olan cihaz yok.\n";
        return CliExit::NothingToDo;
    }

    // The factory returns a new `ZkPassTerminal` for every device row it is called with.
    OnlineControl control(settings.folder, settings.dataFile(), settings.rootFile(), settings.tableNames,
                          Clock::system(), [](const DeviceRow &) { return std::make_unique<ZkPassTerminal>(); });
    QObject::connect(&control, &OnlineControl::deviceConnected, [&io](qint64 device) {
        io.out << "Bağlantı sağlandı: cihaz " << device << '\n';
        io.out.flush();
    });
    QObject::connect(&control, &OnlineControl::deviceDisconnected, [&io](qint64 device) {
        io.out << "Bağlantı koptu: cihaz " << device << ", yeniden deneniyor\n";
        io.out.flush();
    });
    QObject::connect(&control, &OnlineControl::deviceUnreachable, [&io](qint64 device) {
        io.out << "Bağlanılamadı: cihaz " << device << ", yeniden denenecek\n";
        io.out.flush();
    });
    QObject::connect(&control, &OnlineControl::passStored, [&io](const PassDecision &d, int saveResult) {
        io.out << decisionLine(d, saveResult) << '\n';
        io.out.flush();
    });
    QObject::connect(&control, &OnlineControl::failed, [&io](const QString &message) {
        io.err << message << '\n';
        io.err.flush();
    });

    QEventLoop loop;
    // The flag is cleared before the handlers are installed, so a stop left over from an earlier
    // run cannot end this one at once.
    g_stopRequested.store(false);
    std::signal(SIGINT, &requestStop);
    std::signal(SIGTERM, &requestStop);
    QTimer stopWatch;
    // Checks the flag every 200 ms, so a stop is noticed within about that long.
    QObject::connect(&stopWatch, &QTimer::timeout, &loop, [&loop] {
        if (g_stopRequested.load())
            loop.quit();
    });
    stopWatch.start(200);
    // `--for` seconds become milliseconds, for example 60 gives 60000.
    if (seconds > 0)
        QTimer::singleShot(seconds * 1000, &loop, &QEventLoop::quit);

    control.start(devices);
    control.followDeviceTable(5000);
    io.out << devices.size() << " cihaz dinleniyor.\n";
    io.out.flush();
    loop.exec();
    // `stop` runs after the loop returns, whether it ended by signal or by timer. Only then are
    // the default handlers restored.
    control.stop();
    std::signal(SIGINT, SIG_DFL);
    std::signal(SIGTERM, SIG_DFL);
    io.out << "Durduruldu.\n";
    return CliExit::Ok;
}

const CliCommand command("online", "Çevrim içi cihazların geçişlerini canlı değerlendirir (yemekhane kontrolü).",
                         &runOnline);
} // namespace
