#include "punch/FaceLogDownload.h"

#include "common/Progress.h"
#include "common/VeskError.h"
#include "punch/FaceDeviceConnection.h"
#include "punch/FaceTerminalCall.h"
#include "punch/MessageLog.h"
#include "punch/PunchCollector.h"
#include "punch/PunchTimeText.h"
#include "punch/RawPunchStore.h"
#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"
#include "store/Database.h"

FaceLogDownload::FaceLogDownload(const ProgramFolder &folder, Database &db, const Clock &clock, FaceTerminalCall &call,
                                 MessageLog &log, Progress *progress)
    : m_folder(folder)
    , m_db(db)
    , m_clock(clock)
    , m_call(call)
    , m_log(log)
    , m_progress(progress)
{
}

LogOperationSummary FaceLogDownload::run(LogOperation operation, const QList<DeviceRow> &devices)
{
    RawPunchStore store(m_folder, m_clock);
    PunchCollector collector(m_db, store, PunchMatcher::Source::Terminal);
    m_runTotal = 0;
    LogOperationSummary summary;
    for (const DeviceRow &device : devices) {
        if (!device.isEthernet())
            continue;
        if (m_progress && m_progress->isCancelled())
            break;
        const std::optional<QString> description = FaceDeviceConnection::open(
            m_call, device, m_log, [this] { return m_progress && m_progress->isCancelled(); });
        if (!description) {
            ++summary.devicesFailed;
            continue;
        }
        if (!work(device, *description, operation, collector))
            ++summary.devicesFailed;
    }
    store.close();
    summary.runTotal = m_runTotal;
    summary.rowsStored = collector.rowsStored();
    return summary;
}

bool FaceLogDownload::work(const DeviceRow &device, const QString &description, LogOperation operation,
                           PunchCollector &collector)
{
    int counter = 0;
    int count = 0;
    bool readable = true;
    if (downloads(operation)) {
        m_log.add(QStringLiteral("     Kayıtlar aktarılıyor..."));
        const QString answer = m_call.execute(description, FaceCommand::getRecord());
        const QStringList lines = FaceAnswer::recordLines(answer);
        if (!FaceAnswer::isSuccess(answer)) {
            m_log.add(QStringLiteral("      Hata(") + FaceAnswer::errorText(answer) + QLatin1Char(')'));
            readable = false;
        } else if (lines.isEmpty()) {
            m_log.add(QStringLiteral("      Kayıt Yok..."));
        } else {
            count = int(lines.size());
            counter = 1;
            Transaction transaction(m_db);
            try {
                for (const QString &line : lines) {
                    const auto r = FaceAnswer::parseRecordLine(line);
                    const bool usable =
                        r && r->year != 2000 && r->month != 0 && r->day != 0 && r->enrolment != 0;
                    const PunchTimeText time = usable ? PunchTimeText::fromFields(r->year, r->month, r->day, r->hour,
                                                                                  r->minute)
                                                      : PunchTimeText();
                    // A day that does not exist stays on the terminal.
                    if (usable && time.moment.isEmpty())
                        continue;
                    if (usable)
                        collector.collect(device.no, 0, r->enrolment, time.text, time.moment);
                    if (m_progress)
                        m_progress->setPercent(int(qint64(counter) * 100 / count));
                    ++counter;
                }
                collector.commit(transaction);
            } catch (const JournalWriteError &) {
                throw;
            } catch (const VeskError &e) {
                m_log.add(QStringLiteral("      Hata(%1)").arg(e.message()));
                readable = false;
            }
            m_log.add(QStringLiteral("     Aktarım tamamlandı... %1 Kayıt aktarıldı").arg(count));
        }
    }
    const bool complete = counter >= count && readable;
    if (erases(operation) && complete) {
        const QString answer = m_call.execute(description, FaceCommand::deleteAllRecord());
        if (FaceAnswer::isSuccess(answer))
            m_log.add(QStringLiteral("     Kayıtlar Silindi"));
        else
            m_log.add(QStringLiteral("      Hata(") + FaceAnswer::errorText(answer) + QLatin1Char(')'));
    }
    m_runTotal += count;
    if (downloads(operation)) {
        m_log.add(complete ? QStringLiteral("TOPLAM: %1 Kayıt aktarıldı").arg(m_runTotal)
                           : QStringLiteral("TOPLAM: %1 Kayıt. Aktarım tamamlanamadı!!!").arg(m_runTotal));
    }
    return readable;
}
