#pragma once

#include <QString>

// A terminal user as callers see it: the enrolment number and what the
// terminal keeps for it.
struct ZkUserInfo
{
    qint64 enrolment = 0;
    QString name;
    QString password;
    int privilege = 0; // 0 user, 1 enroller, 2 administrator, 3 super administrator
    bool enabled = true;
    quint64 cardNumber = 0;

    bool operator==(const ZkUserInfo &) const = default;
};
