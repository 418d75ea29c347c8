#include "punch/FaceDeviceConnection.h"

#include "punch/DeviceRow.h"
#include "punch/FaceTerminalCall.h"
#include "punch/MessageLog.h"
#include "punch/face/FaceAnswer.h"
#include "punch/face/FaceCommand.h"

namespace FaceDeviceConnection {

std::optional<QString> open(FaceTerminalCall &call, const DeviceRow &device, MessageLog &log,
                            const std::function<bool()> &stop)
{
    log.add(QStringLiteral("Bağlantı deneniyor [ ") + device.isim + QStringLiteral(" ] ' ") + device.ip
            + QStringLiteral(" '"));
    const QString description = FaceCommand::deviceInfo(device.no, device.ip, device.port);
    call.setStopCheck(stop);
    const QString answer = call.execute(description, FaceCommand::getDeviceInfo());
    call.setStopCheck({});
    if (!FaceAnswer::isSuccess(answer)) {
        log.add(QStringLiteral("       Hata : ") + FaceAnswer::errorText(answer));
        return std::nullopt;
    }
    log.add(QStringLiteral("Bağlantı sağlandı [ ") + device.isim + QStringLiteral(" ]"));
    return description;
}

} // namespace FaceDeviceConnection
