#pragma once

#include <QByteArray>
#include <QList>
#include <QMap>
#include <QString>

#include <array>

// A user stored in a simulated terminal, in the union of what the three
// terminal families keep.
struct SimUser
{
    qint64 enrolment = 0;
    QString name;
    QString password;
    quint64 card = 0;
    int privilege = 0; // 0 user … 3 super administrator
    bool enabled = true;
    bool face = false; // face terminals: a face is enrolled

    // ZK side: internal uid, access group and time zones, templates by finger.
    quint16 uid = 0;
    quint8 group = 1;
    quint16 timeZoneFlag = 0;
    std::array<quint16, 3> timeZones{};
    QMap<int, QByteArray> fingers;

    // Visio side: finger data (354 values) by backup number 0–9.
    QMap<int, QList<qint32>> visioFingers;
};
