#include "definitions/LeaveEntry.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"

namespace LeaveEntry {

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

void post(Database &db, const PeriodTableNames &names, qint64 recordKey, const Leave &leave)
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

void replace(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment oldStart, Moment oldEnd,
             const Leave &leave)
{
    const QString problem = error(leave);
    if (!problem.isEmpty())
        throw VeskError(problem);
    Transaction t(db);
    remove(db, names, recordKey, oldStart, oldEnd);
    post(db, names, recordKey, leave);
    t.commit();
}

void remove(Database &db, const PeriodTableNames &names, qint64 recordKey, Moment start, Moment end)
{
    db.exec(QStringLiteral("DELETE FROM %1 WHERE \"KAYITNO\" = ? AND \"BAS\" = ? AND \"SON\" = ?")
                .arg(Database::qualified(Location::Data, names.leaveRecords())),
            {double(recordKey), SqlValue::dateTime(start), SqlValue::dateTime(end)});
}

} // namespace LeaveEntry
