#pragma once

#include "settings/PeriodTableNames.h"

#include <QDate>
#include <QDateTime>
#include <QList>
#include <QString>

class Database;

// One row of the change trail with the person it concerns.
struct AuditEntry
{
    qint64 no = 0;
    QDateTime when;
    QString user;
    QString workstation;
    QString table;
    QString row;
    qint64 person = 0;
    QString sicilNo;  // empty for a definition or a person since deleted
    QString name;     // "Ad Soyad"
    QDate day;
    QString action;
    QString before;   // changed columns before, as {"FIELD": value}
    QString after;
    QString command;
};

// Which part of the trail to read. Empty fields do not filter.
struct AuditFilter
{
    QDate changedFrom; // the date of the change, inclusive
    QDate changedTo;
    QDate day;         // the day the changed row belongs to
    QList<qint64> persons;
    QString table;
};

// Reads the change trail, oldest change first.
namespace AuditTrailReader {

QList<AuditEntry> read(Database &db, const PeriodTableNames &names, const AuditFilter &filter);

// The record key of the person with this registry number ("SICILNO").
// Throws VeskError when there is none or more than one.
qint64 personBySicilNo(Database &db, const PeriodTableNames &names, const QString &sicilNo);

// The column captions, and one entry as their values, for lists and files.
QStringList captions();
QStringList values(const AuditEntry &entry);

} // namespace AuditTrailReader
