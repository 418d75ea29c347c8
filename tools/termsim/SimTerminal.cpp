#include "SimTerminal.h"

#include <QJsonArray>

namespace {
const QString kDateTimeFormat = QStringLiteral("yyyy-MM-dd HH:mm:ss");
}

SimTerminal::SimTerminal(QString family, quint16 port)
    : m_family(std::move(family))
    , m_port(port)
{
    clearDisplay();
}

SimUser *SimTerminal::user(qint64 enrolment)
{
    const auto it = m_users.find(enrolment);
    return it == m_users.end() ? nullptr : &*it;
}

const SimUser *SimTerminal::findUser(qint64 enrolment) const
{
    const auto it = m_users.constFind(enrolment);
    return it == m_users.constEnd() ? nullptr : &*it;
}

SimUser *SimTerminal::userByUid(quint16 uid)
{
    for (SimUser &u : m_users) {
        if (u.uid == uid)
            return &u;
    }
    return nullptr;
}

void SimTerminal::putUser(const SimUser &user)
{
    m_users.insert(user.enrolment, user);
}

bool SimTerminal::removeUser(qint64 enrolment)
{
    return m_users.remove(enrolment) > 0;
}

quint16 SimTerminal::freeUid() const
{
    quint16 highest = 0;
    for (const SimUser &u : m_users)
        highest = std::max(highest, u.uid);
    return highest < 65535 ? quint16(highest + 1) : 0;
}

int SimTerminal::templateCount() const
{
    int n = 0;
    for (const SimUser &u : m_users)
        n += int(u.fingers.size());
    return n;
}

QDateTime SimTerminal::now() const
{
    return QDateTime::currentDateTime().addSecs(m_clockOffsetSeconds);
}

void SimTerminal::setClock(const QDateTime &dateTime)
{
    m_clockOffsetSeconds = QDateTime::currentDateTime().secsTo(dateTime);
    m_clockSets.append(dateTime.toString(kDateTimeFormat));
}

void SimTerminal::writeDisplay(int row, int column, const QString &text)
{
    if (row < 0 || row >= DisplayRows || column < 0)
        return;
    QString line = m_display[row];
    if (line.size() < column)
        line = line.leftJustified(column, QLatin1Char(' '));
    line = line.left(column) + text + line.mid(column + text.size());
    m_display[row] = line;
}

void SimTerminal::clearDisplay()
{
    m_display = QStringList(DisplayRows, QString());
}

void SimTerminal::forgetRecordings()
{
    clearDisplay();
    m_sounds.clear();
    m_clockSets.clear();
    m_usersWritten.clear();
    m_refreshes = 0;
}

QJsonObject SimTerminal::state() const
{
    QJsonArray users;
    for (const SimUser &u : m_users) {
        QJsonArray fingers;
        for (auto it = u.fingers.cbegin(); it != u.fingers.cend(); ++it)
            fingers.append(it.key());
        for (auto it = u.visioFingers.cbegin(); it != u.visioFingers.cend(); ++it)
            fingers.append(it.key());
        users.append(QJsonObject{
            {QStringLiteral("enrolment"), double(u.enrolment)},
            {QStringLiteral("name"), u.name},
            {QStringLiteral("password"), u.password},
            {QStringLiteral("card"), double(u.card)},
            {QStringLiteral("privilege"), u.privilege},
            {QStringLiteral("enabled"), u.enabled},
            {QStringLiteral("group"), int(u.group)},
            {QStringLiteral("timeZones"), QJsonArray{u.timeZones[0], u.timeZones[1], u.timeZones[2]}},
            {QStringLiteral("fingers"), fingers},
        });
    }
    QJsonArray sounds;
    for (int s : m_sounds)
        sounds.append(s);
    QJsonArray written;
    for (qint64 e : m_usersWritten)
        written.append(double(e));
    return QJsonObject{
        {QStringLiteral("family"), m_family},
        {QStringLiteral("port"), int(m_port)},
        {QStringLiteral("users"), users},
        {QStringLiteral("logCount"), int(m_log.size())},
        {QStringLiteral("clock"), now().toString(kDateTimeFormat)},
        {QStringLiteral("display"), QJsonArray::fromStringList(m_display)},
        {QStringLiteral("sounds"), sounds},
        {QStringLiteral("clockSets"), QJsonArray::fromStringList(m_clockSets)},
        {QStringLiteral("usersWritten"), written},
        {QStringLiteral("enabled"), m_enabled},
        {QStringLiteral("clockShown"), m_clockShown},
        {QStringLiteral("refreshes"), m_refreshes},
    };
}
