#include "punch/LeaveCardTransfer.h"

#include "common/Progress.h"
#include "common/Prompter.h"
#include "punch/LeaveCardShiftOverlap.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlError>

#include <algorithm>
#include <cmath>
#include <optional>

LeaveCardTransfer::LeaveCardTransfer(Database &db, const PeriodTableNames &names)
    : m_db(db)
    , m_names(names)
{
}

const LeaveCardTransfer::Person *LeaveCardTransfer::person(qint64 recordKey)
{
    if (const auto it = m_persons.constFind(recordKey); it != m_persons.cend())
        return &*it;
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"ISIM\", \"SOYAD\", \"MESAI1\", \"MESAI2\", \"MESAI3\", \"MESAI4\" "
                                           "FROM %1 WHERE \"KAYITNO\" = ?")
                                .arg(Database::qualified(Location::Data, m_names.persons())),
                            {recordKey});
    if (!q.next())
        return nullptr;
    Person p;
    p.name = SqlValue::toText(q.value(0)) + QLatin1Char(' ') + SqlValue::toText(q.value(1));
    for (int i = 2; i <= 5; ++i)
        p.shifts.append(SqlValue::toInt(q.value(i)));
    return &*m_persons.insert(recordKey, p);
}

const QList<Moment> &LeaveCardTransfer::movementsOf(qint64 recordKey)
{
    if (m_movementsOwner == recordKey)
        return m_movements;
    m_movements.clear();
    m_movementsOwner = recordKey;
    QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"GIRIS\" FROM %1 WHERE \"KAYITNO\" = ? ORDER BY \"GIRIS\"")
                                .arg(Database::qualified(Location::Data, m_names.movements())),
                            {double(recordKey)});
    while (q.next())
        m_movements.append(SqlValue::toMoment(q.value(0)));
    return m_movements;
}

const LeaveCardTransfer::Shift *LeaveCardTransfer::chooseShift(const Person &person, Moment entry, Moment exit)
{
    const Shift *chosen = nullptr;
    std::optional<int> best;
    for (const int number : person.shifts) {
        if (number <= 0)
            continue;
        const auto it = m_shifts.constFind(number);
        if (it == m_shifts.cend())
            continue;
        const int value = LeaveCardShiftOverlap(entry.minutesOfDay(), exit.minutesOfDay(), it->start, it->end);
        if (!best || value > *best) {
            best = value;
            chosen = &*it;
        }
    }
    return chosen;
}

bool LeaveCardTransfer::transferRow(qint64 recordKey, Moment time, int leaveType,
                                    const std::function<void(const QString &)> &shown)
{
    const Person *p = person(recordKey);
    if (!p)
        return false;
    if (shown)
        shown(p->name);
    const QList<Moment> &movements = movementsOf(recordKey);
    const qsizetype index = movements.indexOf(time);
    if (index < 0)
        return false;
    // Pairs are formed strictly by position: odd positions are entries.
    const bool isEntry = index % 2 == 0;
    const Moment previous = index > 0 ? movements.at(index - 1) : Moment();
    const Moment next = index + 1 < movements.size() ? movements.at(index + 1) : Moment();
    const Moment entry = isEntry ? time : previous;
    const Moment exit = isEntry ? (next.isEmpty() ? time : next) : time;
    const Shift *shift = chooseShift(*p, entry, exit);
    if (!shift)
        return false;

    Moment start;
    Moment end;
    if (isEntry) {
        int back = time.minutesOfDay() - shift->start;
        if (back < 0)
            back += 1440;
        end = time;
        start = time.addMinutes(-back);
        if (!previous.isEmpty() && start < previous)
            start = previous;
    } else {
        int forward = shift->end - time.minutesOfDay();
        if (forward < 0)
            forward += 1440;
        start = time;
        end = time.addMinutes(forward);
        if (!next.isEmpty() && end > next)
            end = next;
    }

    const QString leaveTable = Database::qualified(Location::Data, m_names.leaveRecords());
    const QVariantList key{double(recordKey), SqlValue::dateTime(start), SqlValue::dateTime(end)};
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM %1 WHERE \"KAYITNO\" = ? AND \"BAS\" = ? AND \"SON\" = ?")
                        .arg(leaveTable),
                    key)
            .toInt()
        > 0)
        return false;
    QSqlQuery insert = m_db.prepare(
        QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\") VALUES (?, ?, ?, ?)").arg(leaveTable));
    for (int i = 0; i < 3; ++i)
        insert.bindValue(i, key.at(i));
    insert.bindValue(3, leaveType);
    Database::execPrepared(insert);
    return true;
}

LeaveCardTransfer::Result LeaveCardTransfer::run(bool restart, Progress *progress,
                                                 const std::function<void(const QString &)> &personShown)
{
    Result result;
    const QString movements = Database::qualified(Location::Data, m_names.movements());
    struct Row
    {
        QVariant storedKey; // the row's key as stored, to mark it
        QVariant storedEntry;
        qint64 recordKey;
        Moment time;
        int leaveType;
    };
    QList<Row> rows;
    {
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"KAYITNO\", \"GIRIS\", \"TUR\" FROM %1 WHERE \"TUR\" > 0%2 "
                                               "ORDER BY \"KAYITNO\", \"GIRIS\"")
                                    .arg(movements, restart ? QString() : QStringLiteral(" AND COALESCE(\"AKTAR\", 0) <> 1")));
        while (q.next())
            rows.append({q.value(0), q.value(1), SqlValue::toWholeNumber(q.value(0)), SqlValue::toMoment(q.value(1)),
                         SqlValue::toInt(q.value(2))});
    }
    result.selected = int(rows.size());
    if (rows.isEmpty())
        return result;

    {
        QSqlQuery q = m_db.exec(QStringLiteral("SELECT \"No\", \"BasMesai\", \"BitMesai\" FROM %1 ORDER BY \"No\"")
                                    .arg(Database::qualified(Location::Data, m_names.shifts())));
        while (q.next()) {
            const int number = SqlValue::toInt(q.value(0));
            if (!m_shifts.contains(number))
                m_shifts.insert(number, {SqlValue::toMinutes(q.value(1)), SqlValue::toMinutes(q.value(2))});
        }
    }

    if (progress)
        progress->setPercent(0);
    Transaction transaction(m_db);
    for (const Row &row : rows) {
        if (progress && progress->isCancelled()) {
            result.stopped = true;
            break;
        }
        if (transferRow(row.recordKey, row.time, row.leaveType, personShown))
            ++result.transferred;
        m_db.exec(QStringLiteral("UPDATE %1 SET \"AKTAR\" = 1 WHERE \"KAYITNO\" = ? AND \"GIRIS\" = ?").arg(movements),
                  {row.storedKey, row.storedEntry});
        ++result.visited;
        if (progress) {
            progress->setPercent(int(qint64(result.visited) * 100 / result.selected));
            progress->setText(QStringLiteral("Aktarılan İzin: %1 / %2").arg(result.transferred).arg(result.selected));
        }
    }
    transaction.commit();
    if (progress)
        progress->setPercent(100);
    return result;
}

LeaveCardTransfer::Result LeaveCardTransfer::runAndReport(bool restart, Prompter &prompter, Progress *progress)
{
    const Result result = run(restart, progress);
    if (result.selected == 0)
        prompter.information(QStringLiteral("İzin Kartı"), QStringLiteral("Aktarılacak İzin Kartı bulunamadı."));
    else if (!result.stopped)
        prompter.information(QStringLiteral("İzin Aktarma"), QStringLiteral("Aktarım işlemi tamamlandı."));
    return result;
}
