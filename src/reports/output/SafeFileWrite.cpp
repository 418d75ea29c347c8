#include "reports/output/SafeFileWrite.h"

#include "common/VeskError.h"

#include <QDir>
#include <QFileInfo>
#include <QSaveFile>

namespace SafeFileWrite {

void checkTarget(const QString &fileName)
{
    // A device, a pipe or a folder at the name would be replaced by the
    // rename: such a target is refused rather than destroyed.
    const QFileInfo info(fileName);
    if (info.exists() && !info.isFile())
        throw VeskError(QStringLiteral("%1 normal bir dosya değil (klasör, aygıt veya boru); başka bir dosya adı verin.")
                            .arg(QDir::toNativeSeparators(fileName)));
}

void write(const QString &fileName, const std::function<void(QIODevice &)> &fill)
{
    checkTarget(fileName);
    const QFileInfo info(fileName);
    if (!QDir().mkpath(info.absolutePath()))
        throw VeskError(QStringLiteral("Klasör oluşturulamadı: %1").arg(QDir::toNativeSeparators(info.absolutePath())));
    QSaveFile file(fileName);
    if (!file.open(QIODevice::WriteOnly))
        throw VeskError(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(fileName), file.errorString()));
    fill(file);
    if (file.error() != QFileDevice::NoError) {
        const QString reason = file.errorString();
        file.cancelWriting();
        throw VeskError(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(fileName), reason));
    }
    if (!file.commit())
        throw VeskError(QStringLiteral("Dosya yazılamadı: %1 (%2)").arg(QDir::toNativeSeparators(fileName), file.errorString()));
}

void writeBytes(const QString &fileName, const QByteArray &bytes)
{
    write(fileName, [&](QIODevice &device) {
        if (device.write(bytes) != bytes.size())
            throw VeskError(QStringLiteral("Dosya yazılamadı: %1 (%2)")
                                .arg(QDir::toNativeSeparators(fileName), device.errorString()));
    });
}

} // namespace SafeFileWrite
