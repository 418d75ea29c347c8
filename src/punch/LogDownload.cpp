#include "punch/LogDownload.h"

#include "common/Progress.h"
#include "common/VeskError.h"
#include "punch/ConnectFailureText.h"
#include "punch/MessageLog.h"
#include "punch/PunchCollector.h"
#include "punch/PunchTimeText.h"
#include "punch/RawPunchStore.h"
#include "store/Database.h"

#include <QHash>

LogDownload::LogDownload(const ProgramFolder &folder, Database &db, const Clock &clock, TerminalFactory factory,
                         MessageLog &log, Progress *progress)
    : m_folder(folder)
    , m_db(db)
    , m_clock(clock)
    , m_factory(std::move(factory))
    , m_log(log)
    , m_progress(progress)
{
}

bool LogDownload::cancelled() const
{
    return m_progress && m_progress->isCancelled();
}

LogOperationSummary LogDownload::run(LogOperation operation, const QList<DeviceRow> &devices)
{
    RawPunchStore store(m_folder, m_clock);
    PunchCollector collector(m_db, store, PunchMatcher::Source::Terminal);
    m_runTotal = 0;
    m_cancelled = false;
    LogOperationSummary summary;
    for (const DeviceRow &device : devices) {
        if (m_cancelled)
            break;
        const DeviceKind kind = device.kind() == DeviceKind::Visio ? DeviceKind::Visio : DeviceKind::Standart;
        std::unique_ptr<LogTerminal> terminal = m_factory(kind);
        if (!terminal)
            throw VeskError(QStringLiteral("Bu cihaz türü için sürücü yok: ") + device.model);
        const Connection connection = connect(*terminal, device);
        if (connection == Connection::Failed)
            ++summary.devicesFailed;
        if (connection != Connection::Connected)
            continue;
        DeviceResult result;
        if (kind == DeviceKind::Visio)
            result = workVisio(*terminal, device, operation, collector);
        else if (device.kind() == DeviceKind::Standart)
            result = workStandart(*terminal, device, operation, collector);
        else
            terminal->disconnectDevice(); // a family this work does not know
        if (result.failed)
            ++summary.devicesFailed;
    }
    if (m_cancelled)
        m_log.add(QStringLiteral("     İşlem İptal edildi."));
    store.close();
    summary.runTotal = m_runTotal;
    summary.rowsStored = collector.rowsStored();
    summary.cancelled = m_cancelled;
    return summary;
}

LogDownload::Connection LogDownload::connect(LogTerminal &terminal, const DeviceRow &device)
{
    // A Visio terminal is always on the network; other lines than the two
    // known ones are passed over without a word.
    if (device.kind() != DeviceKind::Visio && !device.isEthernet() && !device.isSerial())
        return Connection::Skipped;
    m_log.add(QStringLiteral("Bağlantı deneniyor [ ") + device.isim + QStringLiteral(" ] ' ")
              + (device.kind() == DeviceKind::Visio ? device.ip : device.addressText()) + QStringLiteral(" '"));
    // Escape while the terminal is being reached gives the wait up at once.
    terminal.setStopCheck([this] { return cancelled(); });
    const bool connected = terminal.connectDevice(device);
    terminal.setStopCheck({});
    if (!connected && cancelled()) {
        m_cancelled = true;
        return Connection::Skipped;
    }
    if (!connected) {
        m_log.add(QStringLiteral("       Hata (%1) ").arg(terminal.lastError())
                  + connectFailureText(device, terminal.lastError()));
        return Connection::Failed;
    }
    if (device.kind() != DeviceKind::Visio)
        m_log.add(QStringLiteral("Bağlantı sağlandı [ ") + device.isim + QStringLiteral(" ]"));
    return Connection::Connected;
}

void LogDownload::logReadFailure(LogTerminal &terminal, bool &readError)
{
    const int code = terminal.lastError();
    readError = code != 0;
    m_log.add(code == 0 ? QStringLiteral("      Kayıt Yok...") : QStringLiteral("      Hata(%1)").arg(code));
}

bool LogDownload::storeRecords(LogTerminal &terminal, const DeviceRow &device, PunchCollector &collector,
                               bool withCards, int deviceCount, int &counter)
{
    Transaction transaction(m_db);
    // The terminal's users do not change while its log is read: each user's
    // card is looked up once, not once per punch.
    QHash<qint64, quint64> cards;
    try {
        TerminalLogRecord record;
        while (terminal.nextRecord(record)) {
            if (record.year == 2000)
                continue;
            const PunchTimeText time =
                PunchTimeText::fromFields(record.year, record.month, record.day, record.hour, record.minute);
            // A day that does not exist is left on the terminal, like a
            // record not read: it keeps the log from being erased.
            if (time.moment.isEmpty())
                continue;
            quint64 card = 0;
            if (withCards) {
                auto known = cards.constFind(record.enrolment);
                if (known == cards.cend()) {
                    if (!terminal.cardNumberOf(record.enrolment, card))
                        card = 0;
                    known = cards.insert(record.enrolment, card);
                }
                card = known.value();
            }
            collector.collect(device.no, qint64(card), record.enrolment, time.text, time.moment);
            if (m_progress && withCards && deviceCount > 0)
                m_progress->setPercent(int(qint64(counter) * 100 / deviceCount));
            ++counter;
            if (cancelled()) {
                m_cancelled = true;
                break;
            }
        }
        collector.commit(transaction);
        return true;
    } catch (const JournalWriteError &) {
        throw;
    } catch (const VeskError &e) {
        m_log.add(QStringLiteral("      Hata(%1)").arg(e.message()));
        return false;
    }
}

LogDownload::DeviceResult LogDownload::workStandart(LogTerminal &terminal, const DeviceRow &device,
                                                    LogOperation operation, PunchCollector &collector)
{
    DeviceResult result;
    int counter = 0;
    int deviceCount = 0;
    bool readError = false;
    bool stored = true;
    if (downloads(operation)) {
        m_log.add(QStringLiteral("     Kayıtlar aktarılıyor..."));
        if (!terminal.readLog()) {
            logReadFailure(terminal, readError);
        } else {
            counter = 1;
            if (!terminal.logRecordCount(deviceCount))
                deviceCount = 0;
            stored = storeRecords(terminal, device, collector, true, deviceCount, counter);
            m_log.add(QStringLiteral("     Aktarım tamamlandı... %1 Kayıt aktarıldı").arg(deviceCount));
        }
    }
    // Erase only what was read and stored in full; a log that could not be
    // read or stored stays on the terminal.
    const bool complete = counter >= deviceCount && !readError && stored && !m_cancelled;
    if (erases(operation) && complete) {
        m_log.add(QStringLiteral("     Kayıtlar Silindi"));
        if (!terminal.clearLog())
            m_log.add(QStringLiteral("      Hata(%1)").arg(terminal.lastError()));
    }
    m_runTotal += deviceCount;
    terminal.disconnectDevice();
    if (downloads(operation)) {
        m_log.add(complete ? QStringLiteral("TOPLAM: %1 Kayıt aktarıldı").arg(m_runTotal)
                           : QStringLiteral("TOPLAM: %1 Kayıt. Aktarım tamamlanamadı!!!").arg(m_runTotal));
    }
    result.total = deviceCount;
    result.failed = readError || !stored;
    return result;
}

LogDownload::DeviceResult LogDownload::workVisio(LogTerminal &terminal, const DeviceRow &device,
                                                 LogOperation operation, PunchCollector &collector)
{
    DeviceResult result;
    int counter = 0;
    bool readError = false;
    bool stored = true;
    if (downloads(operation)) {
        terminal.enableDevice(false);
        m_log.add(QStringLiteral("     Kayıtlar aktarılıyor..."));
        if (!terminal.readLog()) {
            logReadFailure(terminal, readError);
        } else {
            stored = storeRecords(terminal, device, collector, false, 0, counter);
            if (counter > 0)
                m_log.add(QStringLiteral("     Aktarım tamamlandı... %1 Kayıt aktarıldı").arg(counter));
        }
    }
    // Erased after whatever the download read, but never after a log that
    // could not be read or stored.
    if (erases(operation) && !readError && stored && !m_cancelled) {
        if (terminal.clearLog())
            m_log.add(QStringLiteral("     Kayıtlar Silindi"));
        else
            m_log.add(QStringLiteral("      Hata(%1)").arg(terminal.lastError()));
    }
    m_runTotal += counter;
    terminal.enableDevice(true);
    if (downloads(operation)) {
        if (counter < 1)
            m_log.add(QStringLiteral("      Kayıt Yok..."));
        else
            m_log.add(QStringLiteral("TOPLAM: %1 Kayıt aktarıldı").arg(m_runTotal));
    }
    terminal.disconnectDevice();
    result.total = counter;
    result.failed = readError || !stored;
    return result;
}
