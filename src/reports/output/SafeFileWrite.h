#pragma once

#include <QByteArray>
#include <QIODevice>
#include <QString>

#include <functional>

// Writes a file through a temporary file in the same folder and renames it
// at the end, so a failed or stopped write keeps the previous file. Every
// write and the close are checked; failures throw VeskError with a Turkish
// message naming the file.
namespace SafeFileWrite {

// Throws VeskError when `fileName` names something other than a regular
// file (a device, a pipe, a folder); a missing file is fine.
void checkTarget(const QString &fileName);

void write(const QString &fileName, const std::function<void(QIODevice &)> &fill);
void writeBytes(const QString &fileName, const QByteArray &bytes);

} // namespace SafeFileWrite
