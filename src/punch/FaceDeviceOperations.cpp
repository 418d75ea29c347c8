#include "punch/FaceDeviceOperations.h"

#include "common/Clock.h"
#include "common/Progress.h"
#include "punch/FaceDeviceConnection.h"
#include "punch/FaceTerminalCall.h"
#include "punch/MessageLog.h"
#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"

FaceDeviceOperations::FaceDeviceOperations(const Clock &clock, FaceTerminalCall &call, MessageLog &log,
                                           Progress *progress)
    : m_clock(clock)
    , m_call(call)
    , m_log(log)
    , m_progress(progress)
{
}

void FaceDeviceOperations::run(DeviceOperation operation, const QList<DeviceRow> &devices,
                               const PersonChoice &persons)
{
    if (operation != DeviceOperation::DeleteUsers && operation != DeviceOperation::SetClock)
        return;
    for (const DeviceRow &device : devices) {
        m_cancelDevice.store(false);
        if (!device.isEthernet())
            continue;
        const std::optional<QString> description =
            FaceDeviceConnection::open(m_call, device, m_log, [this] { return m_cancelDevice.load(); });
        if (!description)
            continue;
        if (operation == DeviceOperation::DeleteUsers)
            deleteUsers(*description, persons);
        else
            setClock(*description);
    }
}

void FaceDeviceOperations::deleteUsers(const QString &description, const PersonChoice &persons)
{
    m_log.add(QStringLiteral("     Kullanıcılar Siliniyor..."));
    if (persons.all) {
        const QString answer = m_call.execute(description, FaceCommand::deleteAllEmployee());
        if (!FaceAnswer::isSuccess(answer))
            m_log.add(QStringLiteral("      Hata(") + FaceAnswer::errorText(answer) + QLatin1Char(')'));
    } else {
        for (qsizetype i = 0; i < persons.selected.size(); ++i) {
            if (m_cancelDevice.exchange(false)) {
                m_log.add(QStringLiteral("     İşlem İptal edildi."));
                return;
            }
            const qint64 no = persons.selected[i];
            const QString answer = m_call.execute(description, FaceCommand::deleteEmployee(no));
            if (!FaceAnswer::isSuccess(answer))
                m_log.add(QStringLiteral("      Hata(") + FaceAnswer::errorText(answer)
                          + QStringLiteral(") Personel No:%1").arg(no));
            if (m_progress)
                m_progress->setPercent(int((i + 1) * 100 / persons.selected.size()));
        }
    }
    m_log.add(QStringLiteral("     Silme işlemi tamamlandı..."));
}

void FaceDeviceOperations::setClock(const QString &description)
{
    const QString answer = m_call.execute(description, FaceCommand::setDateTime(m_clock.now().toDateTime()));
    if (FaceAnswer::isSuccess(answer))
        m_log.add(QStringLiteral("     Zaman Bilgisi Öğretildi..."));
    else
        m_log.add(QStringLiteral("     Hata : ") + FaceAnswer::errorText(answer));
}
