#include "FaceSimDevice.h"

#include "SimTerminal.h"

#include "punch/face/FaceCommand.h"

#include <QStringBuilder>

namespace {
const QString kDateTime = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

QString FaceSimDevice::success(const QString &devId, const QString &fields) const
{
    return QStringLiteral("Return(result=\"success\" dev_id=\"") % devId % QStringLiteral("\"") % fields
        % QStringLiteral(")");
}

QString FaceSimDevice::failure(const QString &devId, const QString &message) const
{
    return QStringLiteral("Return(result=\"fail\" dev_id=\"") % devId % QStringLiteral("\" errmsg=\"") % message
        % QStringLiteral("\")");
}

QString FaceSimDevice::records(const QString &devId, const QString &command) const
{
    const QDateTime from = QDateTime::fromString(FaceCommand::argument(command, QStringLiteral("start_time")), kDateTime);
    // "24:00:00" is how the end of a day is written; read it as the next day.
    QString endText = FaceCommand::argument(command, QStringLiteral("end_time"));
    QDateTime to;
    if (endText.endsWith(QStringLiteral("24:00:00")))
        to = QDateTime(QDate::fromString(endText.left(10), QStringLiteral("yyyy-MM-dd")).addDays(1), QTime(0, 0));
    else
        to = QDateTime::fromString(endText, kDateTime);
    if (!from.isValid() || !to.isValid())
        return failure(devId, QStringLiteral("invalid time range"));

    QStringList lines;
    for (const SimPunch &p : m_terminal.log()) {
        if (p.time < from || p.time >= to)
            continue;
        const SimUser *u = m_terminal.findUser(p.enrolment);
        lines.append(QStringLiteral("time=\"%1\" id=\"%2\" name=\"%3\" workcode=\"%4\" status=\"%5\" "
                                    "authority=\"0X11\" card_src=\"from_check\"")
                         .arg(p.time.toString(kDateTime))
                         .arg(p.enrolment)
                         .arg(u ? u->name : QString())
                         .arg(p.workCode)
                         .arg(p.inOutMode));
    }
    QString answer = QStringLiteral("Return(result=\"success\" dev_id=\"") % devId % QStringLiteral("\" total=\"")
        % QString::number(lines.size()) % QStringLiteral("\"\r\n");
    for (const QString &line : std::as_const(lines))
        answer += line + QStringLiteral("\r\n");
    answer += QStringLiteral(")");
    return answer;
}

QString FaceSimDevice::employees(const QString &devId) const
{
    QString answer = QStringLiteral("Return(result=\"success\" dev_id=\"") % devId % QStringLiteral("\" total=\"")
        % QString::number(m_terminal.users().size()) % QStringLiteral("\"\r\n");
    for (const SimUser &u : m_terminal.users())
        answer += QStringLiteral("id=\"%1\" name=\"%2\" card_num=\"%3\" face_data=\"%4\"\r\n")
                      .arg(u.enrolment)
                      .arg(u.name)
                      .arg(u.card)
                      .arg(u.face ? 1 : 0);
    answer += QStringLiteral(")");
    return answer;
}

QString FaceSimDevice::execute(const QString &description, const QString &command)
{
    const QString devId = FaceCommand::argument(description, QStringLiteral("dev_id"));
    if (devId.isNull() || FaceCommand::name(description) != QStringLiteral("DeviceInfo"))
        return failure(QString(), QStringLiteral("invalid device info"));
    const QString name = FaceCommand::name(command);
    if (name == QStringLiteral("GetDeviceInfo")) {
        return success(devId, QStringLiteral(" dev_type=\"HW_HDCP\" serial_no=\"VSKF%1\" total_employee=\"%2\" "
                                             "total_record=\"%3\"")
                                  .arg(m_terminal.port())
                                  .arg(m_terminal.users().size())
                                  .arg(m_terminal.log().size()));
    }
    if (name == QStringLiteral("DeleteAllEmployee")) {
        m_terminal.clearUsers();
        return success(devId);
    }
    if (name == QStringLiteral("DeleteEmployee")) {
        bool ok = false;
        const qint64 id = FaceCommand::argument(command, QStringLiteral("id")).toLongLong(&ok);
        if (!ok || !m_terminal.removeUser(id))
            return failure(devId, QStringLiteral("employee not exist"));
        return success(devId);
    }
    if (name == QStringLiteral("GetRecord"))
        return records(devId, command);
    if (name == QStringLiteral("GetAllEmployee"))
        return employees(devId);
    if (name == QStringLiteral("DeleteAllRecord")) {
        m_terminal.clearLog();
        return success(devId);
    }
    if (name == QStringLiteral("SetDateTime")) {
        const QDateTime when = QDateTime::fromString(FaceCommand::argument(command, QStringLiteral("date"))
                                                         + QLatin1Char(' ')
                                                         + FaceCommand::argument(command, QStringLiteral("time")),
                                                     kDateTime);
        if (!when.isValid())
            return failure(devId, QStringLiteral("invalid date or time"));
        m_terminal.setClock(when);
        return success(devId);
    }
    return failure(devId, QStringLiteral("unknown command"));
}
