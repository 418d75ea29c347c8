#pragma once

#include <QDateTime>
#include <QString>

// The texts the face terminal library takes: the device description and
// the commands, and reading a value back out of such a text
// (`key="value"`, blanks around '=' allowed).
namespace FaceCommand {

// `DeviceInfo( dev_id = "1" dev_type = "HW_HDCP" comm_type = "ip"
// ip_address = "…" password = "" port_number = "…")`
QString deviceInfo(qint64 deviceNumber, const QString &ip, int port);

QString getDeviceInfo();
QString deleteAllEmployee();
QString deleteEmployee(qint64 personNumber);
// Every punch record the terminal holds.
QString getRecord();
QString deleteAllRecord();
QString setDateTime(const QDateTime &dateTime);
// Every employee the terminal knows, one line each:
// `id="…" name="…" card_num="…" face_data="…"` (face_data "1" when a face is enrolled).
QString getAllEmployee();

// "GetRecord" of "GetRecord(…)"; empty when the text has no '('.
QString name(const QString &text);
// The value of `key="…"` in the text; a null string when the key is absent.
QString argument(const QString &text, const QString &key);

} // namespace FaceCommand
