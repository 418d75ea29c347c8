#include "definitions/BulkRun.h"

#include "common/Progress.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "definitions/BulkPersons.h"
#include "definitions/PunchPairPlan.h"
#include "store/AuditTrail.h"
#include "store/AuditTrailWriter.h"
#include "store/Database.h"
#include "store/EngineError.h"
#include "store/RunLock.h"
#include "store/SqlValue.h"

#include <QElapsedTimer>

#include <functional>
#include <optional>

namespace {
constexpr qint64 BulkBatchMilliseconds = 200;
// As long as a timesheet run waits for a bulk operation before refusing.
constexpr int BulkLockWaitMilliseconds = 1000;

// The change of one person: the statements it runs, bound per person. It
// fills in the person's row of the change trail: one per operation and
// person, however many rows the operation writes.
using PersonChange = std::function<qint64(qint64 recordKey, AuditChange &trail)>;

BulkShift findShift(Database &db, const PeriodTableNames &names, int no)
{
    for (const BulkShift &s : BulkShift::load(db, names)) {
        if (s.no == no)
            return s;
    }
    throw VeskError(QStringLiteral("Mesai bulunamadı: %1").arg(no));
}

void requireLeaveType(Database &db, int type)
{
    QStringList defined;
    for (const auto &[no, name] : BulkRun::leaveTypes(db)) {
        if (no == type)
            return;
        defined.append(QStringLiteral("%1 %2").arg(no).arg(name));
    }
    throw VeskError(defined.isEmpty()
                        ? QStringLiteral("İzin türü %1 tanımlı değil; önce İzin tanımlarına bir tür ekleyin.").arg(type)
                        : QStringLiteral("İzin türü %1 tanımlı değil; tanımlı türler: %2.")
                              .arg(QString::number(type), defined.join(QStringLiteral(", "))));
}

// The new wage of `old` after a raise of `rate` percent, or nothing when it
// would not fit the wage column.
__extension__ typedef __int128 Wide; // a wage times a rate needs more than 64 bits

std::optional<Money> raised(Money old, Money rate)
{
    const Wide units = Wide(old.units()) + Wide(old.units()) * rate.units() / Money::Scale / 100;
    if (units > BulkRequest::largestAmount().units() || units < -BulkRequest::largestAmount().units())
        return std::nullopt;
    return Money::fromUnits(std::int64_t(units));
}

// The largest wage among the chosen persons must still fit after the raise:
// checked before anything is written, so the run is refused whole.
void requireRaiseFits(Database &db, const QString &persons, const QList<qint64> &keys, Money rate)
{
    QSqlQuery q = db.prepare(QStringLiteral("SELECT \"Aylik\" FROM %1 WHERE \"KAYITNO\" = ?").arg(persons));
    for (const qint64 key : keys) {
        q.bindValue(0, key);
        Database::execPrepared(q);
        const Money old = q.next() ? SqlValue::toMoney(q.value(0)) : Money();
        q.finish();
        if (!raised(old, rate))
            throw VeskError(QStringLiteral("%%1 artışla bir ücret en büyük tutarı (%2) aşar; daha küçük bir oran girin.")
                                .arg(TurkishLocale::formatNumber(rate.toDouble(), 2), BulkRequest::largestAmountText()));
    }
}

// The table's refusal of one person in the clerk's words.
QString personError(Database &db, const PeriodTableNames &names, qint64 key, const QString &message)
{
    QString reason = message;
    if (EngineError::isDuplicateKey(message))
        reason = QStringLiteral("aynı kayıt zaten var");
    else if (EngineError::isLocked(message))
        reason = QStringLiteral("kayıt başka bir işlem tarafından kilitli");
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"NO\", \"ISIM\", \"SOYAD\" FROM %1 WHERE \"KAYITNO\" = ?")
                              .arg(Database::qualified(Location::Data, names.persons())),
                          {key});
    if (!q.next())
        return reason;
    QStringList who;
    for (int c = 0; c < 3; ++c) {
        const QString part = SqlValue::toText(q.value(c)).trimmed();
        if (!part.isEmpty())
            who.append(part);
    }
    return who.join(QLatin1Char(' ')) + QStringLiteral(": ") + reason;
}
} // namespace

QString BulkRun::commandName(BulkOperation operation)
{
    switch (operation) {
    case BulkOperation::Leave:
        return QStringLiteral("Toplu işlem: izin");
    case BulkOperation::ExtraPayment:
        return QStringLiteral("Toplu işlem: ek ödeme/kesinti");
    case BulkOperation::WageAdjustment:
        return QStringLiteral("Toplu işlem: ücret ayarı");
    case BulkOperation::Punches:
        return QStringLiteral("Toplu işlem: hareket");
    }
    return {};
}

BulkRun::BulkRun(Database &db, PeriodTableNames names)
    : m_db(db)
    , m_names(std::move(names))
{
}

QList<QPair<int, QString>> BulkRun::leaveTypes(Database &db)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT \"No\", \"Ad\" FROM %1 ORDER BY \"No\"")
                              .arg(Database::qualified(Location::Data, QStringLiteral("Izin"))));
    QList<QPair<int, QString>> types;
    while (q.next())
        types.append({SqlValue::toInt(q.value(0)), SqlValue::toText(q.value(1))});
    return types;
}

BulkRun::Outcome BulkRun::run(const BulkRequest &r, Progress *progress)
{
    const QString error = r.error();
    if (!error.isEmpty())
        throw VeskError(error);
    // A timesheet run reading the movements half-way through a bulk change
    // would compute some persons with it and some without.
    RunLock lock(m_db.dataFile(), m_names.dailyResults());
    if (!lock.tryAcquire(BulkLockWaitMilliseconds))
        throw VeskError(busyText());
    const QList<qint64> keys = BulkPersons::recordKeys(m_db, m_names, r.persons);

    QSqlQuery statement;
    QSqlQuery read;
    PersonChange change;
    switch (r.operation) {
    case BulkOperation::Leave:
        requireLeaveType(m_db, r.leaveType);
        statement = m_db.prepare(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\") VALUES (?, ?, ?, ?)")
                                     .arg(Database::qualified(Location::Data, m_names.leaveRecords())));
        change = [&](qint64 key, AuditChange &trail) {
            trail.table = m_names.leaveRecords();
            trail.day = r.leaveStart.date();
            trail.after = {{QStringLiteral("BAS"), SqlValue::dateTime(r.leaveStart)},
                           {QStringLiteral("SON"), SqlValue::dateTime(r.leaveEnd)},
                           {QStringLiteral("IZIN"), r.leaveType}};
            statement.bindValue(0, double(key));
            statement.bindValue(1, SqlValue::dateTime(r.leaveStart));
            statement.bindValue(2, SqlValue::dateTime(r.leaveEnd));
            statement.bindValue(3, r.leaveType);
            Database::execPrepared(statement);
            return qint64(1);
        };
        break;
    case BulkOperation::ExtraPayment:
        statement = m_db.prepare(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"TARIH\", \"TUR\", \"TUTAR\", \"ACIKLAMA\") "
                                                "VALUES (?, ?, ?, ?, ?)")
                                     .arg(Database::qualified(Location::Data, QStringLiteral("Ekucret"))));
        change = [&](qint64 key, AuditChange &trail) {
            trail.table = QStringLiteral("Ekucret");
            trail.day = r.paymentDate;
            trail.after = {{QStringLiteral("TARIH"), SqlValue::date(r.paymentDate)},
                           {QStringLiteral("TUR"), r.paymentKind},
                           {QStringLiteral("TUTAR"), SqlValue::money(r.amount)},
                           {QStringLiteral("ACIKLAMA"), SqlValue::text(r.description, 30)}};
            statement.bindValue(0, key);
            statement.bindValue(1, SqlValue::date(r.paymentDate));
            statement.bindValue(2, r.paymentKind);
            statement.bindValue(3, SqlValue::money(r.amount));
            statement.bindValue(4, SqlValue::text(r.description, 30));
            Database::execPrepared(statement);
            return qint64(1);
        };
        break;
    case BulkOperation::WageAdjustment: {
        const QString persons = Database::qualified(Location::Data, m_names.persons());
        if (r.byRate)
            requireRaiseFits(m_db, persons, keys, r.rate);
        read = m_db.prepare(QStringLiteral("SELECT \"Aylik\" FROM %1 WHERE \"KAYITNO\" = ?").arg(persons));
        statement = m_db.prepare(QStringLiteral("UPDATE %1 SET \"Aylik\" = ? WHERE \"KAYITNO\" = ?").arg(persons));
        change = [&](qint64 key, AuditChange &trail) {
            read.bindValue(0, key);
            Database::execPrepared(read);
            const Money old = read.next() ? SqlValue::toMoney(read.value(0)) : Money();
            read.finish();
            Money wage = r.newWage;
            if (r.byRate) {
                const std::optional<Money> raisedWage = raised(old, r.rate);
                if (!raisedWage)
                    throw VeskError(QStringLiteral("Yeni ücret en büyük tutarı (%1) aşar.")
                                        .arg(BulkRequest::largestAmountText()));
                wage = *raisedWage;
            }
            trail.table = m_names.persons();
            trail.action = AuditChange::Action::Change;
            trail.before = {{QStringLiteral("Aylik"), SqlValue::money(old)}};
            trail.after = {{QStringLiteral("Aylik"), SqlValue::money(wage)}};
            statement.bindValue(0, SqlValue::money(wage));
            statement.bindValue(1, key);
            Database::execPrepared(statement);
            return qint64(1);
        };
        break;
    }
    case BulkOperation::Punches: {
        const PunchPairPlan plan(findShift(m_db, m_names, r.shift),
                                 PunchPairPlan::loadHolidays(m_db, r.punchFrom, r.punchTo));
        const QList<PunchPairPlan::Pair> pairs = plan.pairs(r.punchFrom, r.punchTo);
        statement = m_db.prepare(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"GIRIS\", \"MESAI\", \"ONAY\", \"YON\", "
                                                "\"DUZ\", \"TUR\", \"AKTAR\") VALUES (?, ?, 0, 0, 0, 10, 0, 0)")
                                     .arg(Database::qualified(Location::Data, m_names.movements())));
        change = [&, pairs](qint64 key, AuditChange &trail) {
            trail.table = m_names.movements();
            trail.day = r.punchFrom;
            trail.after = {{QStringLiteral("Mesai"), r.shift},
                           {QStringLiteral("Baslangic"), SqlValue::date(r.punchFrom)},
                           {QStringLiteral("Bitis"), SqlValue::date(r.punchTo)},
                           {QStringLiteral("Satir"), qint64(pairs.size()) * 2},
                           {QStringLiteral("DUZ"), 10}};
            for (const PunchPairPlan::Pair &p : pairs) {
                for (const Moment m : {p.entry, p.exit}) {
                    statement.bindValue(0, double(key));
                    statement.bindValue(1, SqlValue::dateTime(m));
                    Database::execPrepared(statement);
                }
            }
            return qint64(pairs.size()) * 2;
        };
        break;
    }
    }

    Outcome outcome;
    AuditTrailWriter trailWriter(m_db);
    // Each person is a savepoint of its own, so a refused row takes back
    // only that person's rows; the persons done are committed together at
    // most a fifth of a second apart, which keeps both the syncs and the
    // time other writers (the on-line control) wait for the tables short.
    std::optional<Transaction> batch;
    QElapsedTimer batchAge;
    for (qsizetype i = 0; i < keys.size(); ++i) {
        if (progress && progress->isCancelled()) {
            outcome.cancelled = true;
            break;
        }
        if (!batch) {
            batch.emplace(m_db);
            batchAge.start();
        }
        try {
            Transaction person(m_db);
            AuditChange trail;
            trail.action = AuditChange::Action::Add;
            trail.person = keys.at(i);
            trail.row = AuditTrail::keyText({{QStringLiteral("KAYITNO"), keys.at(i)}});
            trail.command = commandName(r.operation);
            const qint64 rows = change(keys.at(i), trail);
            trailWriter.record(trail);
            person.commit();
            outcome.rows += rows;
            ++outcome.persons;
        } catch (const VeskError &e) {
            if (outcome.firstError.isEmpty())
                outcome.firstError = personError(m_db, m_names, keys.at(i), e.message());
            ++outcome.skipped;
        }
        if (batchAge.elapsed() >= BulkBatchMilliseconds) {
            batch->commit();
            batch.reset();
        }
        if (progress)
            progress->setPercent(int((i + 1) * 100 / keys.size()));
    }
    if (batch)
        batch->commit();
    return outcome;
}

QString BulkRun::busyText()
{
    return QStringLiteral("Puantaj şu anda hesaplanıyor ya da başka bir toplu işlem sürüyor; o bittikten sonra "
                          "yeniden başlatın.");
}
