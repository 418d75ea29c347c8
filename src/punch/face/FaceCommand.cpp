#include "punch/face/FaceCommand.h"

#include <QRegularExpression>

namespace {

const QChar Q = QLatin1Char('"');

// A value goes between double quotes, so it must not carry one.
QString quoted(QString value)
{
    value.remove(Q);
    return Q + value + Q;
}

} // namespace

namespace FaceCommand {

QString deviceInfo(qint64 deviceNumber, const QString &ip, int port)
{
    return QStringLiteral("DeviceInfo( dev_id = ") + quoted(QString::number(deviceNumber))
        + QStringLiteral(" dev_type = ") + quoted(QStringLiteral("HW_HDCP")) + QStringLiteral(" comm_type = ")
        + quoted(QStringLiteral("ip")) + QStringLiteral(" ip_address = ") + quoted(ip.trimmed())
        + QStringLiteral(" password = ") + quoted(QString()) + QStringLiteral(" port_number = ")
        + quoted(QString::number(port)) + QStringLiteral(")");
}

QString getDeviceInfo()
{
    return QStringLiteral("GetDeviceInfo()");
}

QString deleteAllEmployee()
{
    return QStringLiteral("DeleteAllEmployee()");
}

QString deleteEmployee(qint64 personNumber)
{
    return QStringLiteral("DeleteEmployee(id=") + quoted(QString::number(personNumber)) + QStringLiteral(")");
}

QString getRecord()
{
    return QStringLiteral("GetRecord(start_time=") + quoted(QStringLiteral("1900-01-01 00:00:00"))
        + QStringLiteral("end_time=") + quoted(QStringLiteral("2099-12-31 24:00:00")) + QStringLiteral(")");
}

QString deleteAllRecord()
{
    return QStringLiteral("DeleteAllRecord()");
}

QString setDateTime(const QDateTime &dateTime)
{
    return QStringLiteral("SetDateTime(date=") + quoted(dateTime.toString(QStringLiteral("yyyy-MM-dd")))
        + QStringLiteral(" time=") + quoted(dateTime.toString(QStringLiteral("HH:mm:ss"))) + QStringLiteral(")");
}

QString getAllEmployee()
{
    return QStringLiteral("GetAllEmployee()");
}

QString name(const QString &text)
{
    const qsizetype open = text.indexOf(QLatin1Char('('));
    return open < 0 ? QString() : text.first(open).trimmed();
}

QString argument(const QString &text, const QString &key)
{
    const QRegularExpression pattern(QStringLiteral("(?:^|[\\s(\"])") + QRegularExpression::escape(key)
                                     + QStringLiteral("\\s*=\\s*\"([^\"]*)\""));
    const QRegularExpressionMatch match = pattern.match(text);
    return match.hasMatch() ? match.captured(1) : QString();
}

} // namespace FaceCommand
