#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// The two table locations: the shared data and the workstation's own tables.
enum class Location { Data, Root };

enum class FieldType { SmallInt, Integer, AutoInc, Boolean, Float, Currency, String, Memo, Date, Time, DateTime };

struct FieldDef
{
    QString name;
    FieldType type = FieldType::Integer;
    int size = 0; // characters of a String field

    QString sqlType() const;
};

struct IndexDef
{
    QString name;
    QStringList fields;
    bool unique = false;
    bool caseInsensitive = true;
};

// One table layout: the fields a new table is created with, the fields later
// versions added (appended to old tables by the start-up upgrade, in this
// order), the primary key and the secondary indexes.
struct TableSchema
{
    QString kind; // descriptive, e.g. "Personel"
    Location location = Location::Data;
    QList<FieldDef> fields;
    QList<FieldDef> addedFields;
    QStringList primaryKey;
    QList<IndexDef> indexes;

    QList<FieldDef> allFields() const { return fields + addedFields; }
    const FieldDef *field(const QString &name) const;
    // The same layout with its auto-increment field as a plain integer, as
    // archive copies and saved months keep the numbers they were given.
    TableSchema withoutAutoIncrement() const;
};

// SQL identifier quoting ("GirTol-", "[HHT]", "Limit" are all valid names).
QString quoteIdentifier(const QString &name);
