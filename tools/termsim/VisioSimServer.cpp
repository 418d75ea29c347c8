#include "VisioSimServer.h"

#include "SimTerminal.h"

#include "punch/visio/VisioLine.h"

#include <QTcpSocket>

using namespace VisioLine;

VisioSimServer::VisioSimServer(SimTerminal &terminal, int machineNumber, QObject *parent)
    : QObject(parent)
    , m_terminal(terminal)
    , m_machineNumber(machineNumber)
    , m_server([this](QTcpSocket *c, const QString &text) { line(c, text); }, MaxLineLength)
{
    connect(&m_server, &LineServer::connectionClosed, this,
            [this](QTcpSocket *connection) { m_loggedIn.remove(connection); });
}

void VisioSimServer::line(QTcpSocket *connection, const QString &text)
{
    if (m_silent)
        return;
    const QStringList w = words(text);
    if (w.isEmpty())
        return;
    connection->write((answer(connection, w) + QLatin1Char('\n')).toUtf8());
    if (w[0] == QStringLiteral("BYE"))
        connection->disconnectFromHost();
}

QString VisioSimServer::answer(QTcpSocket *connection, const QStringList &w)
{
    const QString &verb = w[0];
    if (verb == QStringLiteral("HELLO")) {
        bool numberOk = false;
        const int machine = w.value(2).toInt(&numberOk);
        if (w.size() != 4 || w[1] != QStringLiteral("Realand") || !numberOk || w[3] != QStringLiteral("0")
            || (m_machineNumber != 0 && machine != m_machineNumber))
            return error(LoginRefused, QStringLiteral("wrong machine type, number or password"));
        m_loggedIn.insert(connection);
        return VisioLine::ok({QStringLiteral("VESK-Visio-Sim"), QStringLiteral("1.0")});
    }
    if (verb == QStringLiteral("BYE"))
        return VisioLine::ok();
    if (!m_loggedIn.contains(connection))
        return error(NotLoggedIn, QStringLiteral("HELLO first"));

    if (verb == QStringLiteral("ENABLE") && w.size() == 2) {
        m_terminal.setEnabled(w[1] == QStringLiteral("1"));
        return VisioLine::ok();
    }
    if (verb == QStringLiteral("GLOG") && w.size() == 1) {
        QString out = VisioLine::ok({QString::number(m_terminal.log().size())});
        for (const SimPunch &p : m_terminal.log()) {
            TerminalLogRecord r;
            r.enrolment = p.enrolment;
            r.year = p.time.date().year();
            r.month = p.time.date().month();
            r.day = p.time.date().day();
            r.hour = p.time.time().hour();
            r.minute = p.time.time().minute();
            r.second = p.time.time().second();
            r.verifyMode = p.verifyMode;
            r.inOutMode = p.inOutMode;
            out += QLatin1Char('\n') + formatPunch(r);
        }
        return out;
    }
    if (verb == QStringLiteral("GLOG-CLEAR") && w.size() == 1) {
        m_terminal.clearLog();
        return VisioLine::ok();
    }
    if (verb == QStringLiteral("TIME-SET") && w.size() == 3) {
        const QDateTime when = QDateTime::fromString(w[1] + QLatin1Char(' ') + w[2], QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!when.isValid())
            return error(BadArgument, QStringLiteral("date or time"));
        m_terminal.setClock(when);
        return VisioLine::ok();
    }
    if (verb == QStringLiteral("TIME-GET") && w.size() == 1) {
        const QDateTime now = m_terminal.now();
        return VisioLine::ok({now.toString(QStringLiteral("yyyy-MM-dd")), now.toString(QStringLiteral("HH:mm:ss"))});
    }
    if ((verb == QStringLiteral("ENROLL-SET") && w.size() == 5) || (verb == QStringLiteral("ENROLL-GET") && w.size() == 3)) {
        bool enrolmentOk = false;
        bool backupOk = false;
        const qint64 enrolment = w[1].toLongLong(&enrolmentOk);
        const int backup = w[2].toInt(&backupOk);
        if (!enrolmentOk || !backupOk || enrolment <= 0 || backup < 0 || backup > 11)
            return error(BadArgument, QStringLiteral("enrolment or backup"));
        if (verb == QStringLiteral("ENROLL-GET")) {
            const SimUser *u = m_terminal.findUser(enrolment);
            if (!u)
                return error(NoEnrollData, QStringLiteral("no such user"));
            const QString privilege = QString::number(u->privilege);
            if (backup < 10) {
                if (!u->visioFingers.contains(backup))
                    return error(NoEnrollData, QStringLiteral("no such finger"));
                return VisioLine::ok({privilege, formatValues(u->visioFingers.value(backup))});
            }
            if (backup == 10) {
                bool numeric = false;
                const qint64 password = u->password.toLongLong(&numeric);
                if (u->password.isEmpty())
                    return error(NoEnrollData, QStringLiteral("no password"));
                return VisioLine::ok({privilege, QString::number(numeric ? password : 0)});
            }
            if (u->card == 0)
                return error(NoEnrollData, QStringLiteral("no card"));
            return VisioLine::ok({privilege, QString::number(u->card)});
        }
        bool privilegeOk = false;
        const int privilege = w[3].toInt(&privilegeOk);
        if (!privilegeOk || privilege < 0 || privilege > 3)
            return error(BadArgument, QStringLiteral("privilege"));
        SimUser user;
        if (const SimUser *existing = m_terminal.findUser(enrolment))
            user = *existing;
        else
            user.uid = m_terminal.freeUid();
        user.enrolment = enrolment;
        user.privilege = privilege;
        if (backup < 10) {
            const auto values = parseValues(w[4]);
            if (!values)
                return error(BadArgument, QStringLiteral("finger data needs %1 numbers").arg(FingerValues));
            user.visioFingers.insert(backup, *values);
        } else {
            bool valueOk = false;
            const qint64 value = w[4].toLongLong(&valueOk);
            if (!valueOk || value < 0)
                return error(BadArgument, QStringLiteral("value"));
            if (backup == 10)
                user.password = QString::number(value);
            else
                user.card = quint64(value);
        }
        m_terminal.putUser(user);
        m_terminal.recordUserWritten(enrolment);
        return VisioLine::ok();
    }
    return error(UnknownCommand, QStringLiteral("unknown command or wrong number of words"));
}
