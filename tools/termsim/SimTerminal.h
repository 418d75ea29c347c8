#pragma once

#include "SimPunch.h"
#include "SimUser.h"

#include <QDateTime>
#include <QJsonObject>
#include <QList>
#include <QMap>
#include <QString>
#include <QStringList>

// What one simulated terminal holds — users, attendance log, clock and a
// four-line display — and what it was told, so tests can check it.
class SimTerminal
{
public:
    static constexpr int DisplayRows = 4;
    static constexpr int DisplayColumns = 16;

    SimTerminal(QString family, quint16 port);

    const QString &family() const { return m_family; }
    quint16 port() const { return m_port; }
    void setPort(quint16 port) { m_port = port; }

    // --- users ---
    QList<SimUser> users() const { return m_users.values(); }
    SimUser *user(qint64 enrolment);
    const SimUser *findUser(qint64 enrolment) const;
    SimUser *userByUid(quint16 uid);
    // Adds or replaces the user with that enrolment number.
    void putUser(const SimUser &user);
    bool removeUser(qint64 enrolment);
    void clearUsers() { m_users.clear(); }
    quint16 freeUid() const;
    int templateCount() const;

    // --- log ---
    const QList<SimPunch> &log() const { return m_log; }
    void appendPunch(const SimPunch &punch) { m_log.append(punch); }
    void clearLog() { m_log.clear(); }

    // --- clock ---
    QDateTime now() const;
    void setClock(const QDateTime &dateTime);

    // --- what the terminal was told ---
    void writeDisplay(int row, int column, const QString &text);
    void clearDisplay();
    const QStringList &display() const { return m_display; }
    void recordSound(int index) { m_sounds.append(index); }
    void recordUserWritten(qint64 enrolment) { m_usersWritten.append(enrolment); }
    void setEnabled(bool enabled) { m_enabled = enabled; }
    bool enabled() const { return m_enabled; }
    void setClockShown(bool shown) { m_clockShown = shown; }
    void recordRefresh() { ++m_refreshes; }
    void forgetRecordings();

    QJsonObject state() const;

private:
    QString m_family;
    quint16 m_port;
    QMap<qint64, SimUser> m_users;
    QList<SimPunch> m_log;
    qint64 m_clockOffsetSeconds = 0;

    QStringList m_display;
    QList<int> m_sounds;
    QStringList m_clockSets;
    QList<qint64> m_usersWritten;
    bool m_enabled = true;
    bool m_clockShown = true;
    int m_refreshes = 0;
};
