#include "definitions/LeaveEntry.h"

#include "common/VeskError.h"
#include "store/AuditTrail.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace LeaveEntry {

namespace {

QVariantMap keyOf(qint64 recordKey, Moment start, Moment end)
{
    return {{QStringLiteral("KAYITNO"), recordKey},
            {QStringLiteral("BAS"), SqlValue::dateTime(start)},
            {QStringLiteral("SON"), SqlValue::dateTime(end)}};
}

QVariantMap valuesOf(const Leave &leave)
{
    return {{QStringLiteral("BAS"), SqlValue::dateTime(leave.start)},
            {QStringLiteral("SON"), SqlValue::dateTime(leave.end)},
            {QStringLiteral("IZIN"), leave.type},
            {QStringLiteral("NEDEN"), leave.reason}};
}

void insertRow(Database &db, const PeriodTableNames &names, qint64 recordKey, const Leave &leave)
{
    const QString problem = error(leave);
    if (!problem.isEmpty())
        throw VeskError(problem);
    const QString table = Database::qualified(Location::Data, names.leaveRecords());
    const int taken = db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ? AND \"BAS\" = ? AND \"SON\" = ?")
                                    .arg(table),
                                {double(recordKey), SqlValue::dateTime(leave.start), SqlValue::dateTime(leave.end)})
                          .toInt();
    if (taken > 0)
        throw VeskError(QStringLiteral("Bu personelin aynı başlangıç ve bitişte bir izni zaten var."));
    db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\", \"NEDEN\") VALUES (?, ?, ?, ?, ?)")
                .arg(table),
            {double(recordKey), SqlValue::dateTime(leave.start), SqlValue::dateTime(leave.end), leave.type,
             SqlValue::text(leave.reason, 25)});
}

// The stored leave, empty when there is none.
QVariantMap deleteRow(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment start, Moment end)
{
    const QString table = Database::qualified(Location::Data, names.leaveRecords());
    const QVariantList key{double(recordKey), SqlValue::dateTime(start), SqlValue::dateTime(end)};
    QSqlQuery old = db.exec(
        QStringLiteral("SELECT \"IZIN\", \"NEDEN\" FROM %1 WHERE \"KAYITNO\" = ? AND \"BAS\" = ? AND \"SON\" = ?").arg(table),
        key);
    if (!old.next())
        return {};
    const QVariantMap before{{QStringLiteral("BAS"), SqlValue::dateTime(start)},
                             {QStringLiteral("SON"), SqlValue::dateTime(end)},
                             {QStringLiteral("IZIN"), SqlValue::toInt(old.value(0))},
                             {QStringLiteral("NEDEN"), SqlValue::toText(old.value(1))}};
    old.finish();
    db.exec(QStringLiteral("DELETE FROM %1 WHERE \"KAYITNO\" = ? AND \"BAS\" = ? AND \"SON\" = ?").arg(table), key);
    return before;
}

} // namespace

QString defaultCommand()
{
    return QStringLiteral("Personel penceresi, izin");
}

QString error(const Leave &leave)
{
    if (leave.start.isEmpty() || leave.end.isEmpty())
        return QStringLiteral("İzin başlangıç ve bitiş zamanı girilmeli.");
    if (leave.end <= leave.start)
        return QStringLiteral("İzin bitişi başlangıcından sonra olmalı.");
    if (leave.type <= 0)
        return QStringLiteral("İzin türü seçilmedi. Listeden bir izin seçiniz.");
    return {};
}

void post(Database &db, const PeriodTableNames &names, qint64 recordKey, const Leave &leave, const QString &command)
{
    Transaction t(db);
    insertRow(db, names, recordKey, leave);
    AuditTrail::record(db, {names.leaveRecords(), AuditTrail::keyText(keyOf(recordKey, leave.start, leave.end)),
                            recordKey, leave.start.date(), AuditChange::Action::Add, {}, valuesOf(leave), command});
    t.commit();
}

void replace(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment oldStart, Moment oldEnd,
             const Leave &leave, const QString &command)
{
    const QString problem = error(leave);
    if (!problem.isEmpty())
        throw VeskError(problem);
    Transaction t(db);
    const QVariantMap before = deleteRow(db, names, recordKey, oldStart, oldEnd);
    insertRow(db, names, recordKey, leave);
    AuditTrail::record(db, {names.leaveRecords(), AuditTrail::keyText(keyOf(recordKey, oldStart, oldEnd)), recordKey,
                            oldStart.date(), before.isEmpty() ? AuditChange::Action::Add : AuditChange::Action::Change,
                            before, valuesOf(leave), command});
    t.commit();
}

void remove(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment start, Moment end,
            const QString &command)
{
    Transaction t(db);
    const QVariantMap before = deleteRow(db, names, recordKey, start, end);
    if (!before.isEmpty())
        AuditTrail::record(db, {names.leaveRecords(), AuditTrail::keyText(keyOf(recordKey, start, end)), recordKey,
                                start.date(), AuditChange::Action::Delete, before, {}, command});
    t.commit();
}

} // namespace LeaveEntry
