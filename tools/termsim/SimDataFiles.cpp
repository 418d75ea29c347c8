#include "SimDataFiles.h"

#include "SimTerminal.h"

#include <QFile>
#include <QTextStream>

namespace {

// Calls `parse` for every meaningful line; stops at the first error.
template <typename Parse>
QString forEachLine(const QString &path, Parse parse)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return QStringLiteral("cannot read %1: %2").arg(path, file.errorString());
    QTextStream in(&file);
    int lineNumber = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++lineNumber;
        if (line.isEmpty() || line.startsWith(QLatin1Char('#')))
            continue;
        const QString error = parse(line.split(QLatin1Char(',')));
        if (!error.isEmpty())
            return QStringLiteral("%1:%2: %3").arg(path).arg(lineNumber).arg(error);
    }
    return {};
}

} // namespace

namespace SimDataFiles {

QString loadUsers(const QString &path, SimTerminal &terminal)
{
    return forEachLine(path, [&terminal](const QStringList &fields) -> QString {
        if (fields.size() < 2)
            return QStringLiteral("expected enrolment,name,card,password,privilege");
        SimUser user;
        bool ok = false;
        user.enrolment = fields[0].trimmed().toLongLong(&ok);
        if (!ok || user.enrolment <= 0)
            return QStringLiteral("enrolment number must be a positive number");
        user.name = fields[1].trimmed();
        if (fields.size() > 2 && !fields[2].trimmed().isEmpty()) {
            user.card = fields[2].trimmed().toULongLong(&ok);
            if (!ok)
                return QStringLiteral("card must be a number");
        }
        if (fields.size() > 3)
            user.password = fields[3].trimmed();
        if (fields.size() > 4 && !fields[4].trimmed().isEmpty()) {
            user.privilege = fields[4].trimmed().toInt(&ok);
            if (!ok || user.privilege < 0 || user.privilege > 3)
                return QStringLiteral("privilege must be 0 to 3");
        }
        if (fields.size() > 5)
            user.face = fields[5].trimmed() == QLatin1String("1");
        const SimUser *existing = terminal.user(user.enrolment);
        user.uid = existing ? existing->uid : terminal.freeUid();
        terminal.putUser(user);
        return {};
    });
}

QString loadLog(const QString &path, SimTerminal &terminal)
{
    return forEachLine(path, [&terminal](const QStringList &fields) -> QString {
        if (fields.size() < 2)
            return QStringLiteral("expected enrolment,YYYY-MM-DD HH:MM:SS");
        SimPunch punch;
        bool ok = false;
        punch.enrolment = fields[0].trimmed().toLongLong(&ok);
        if (!ok)
            return QStringLiteral("enrolment number must be a number");
        punch.time = QDateTime::fromString(fields[1].trimmed(), QStringLiteral("yyyy-MM-dd HH:mm:ss"));
        if (!punch.time.isValid())
            return QStringLiteral("time must be YYYY-MM-DD HH:MM:SS");
        terminal.appendPunch(punch);
        return {};
    });
}

} // namespace SimDataFiles
