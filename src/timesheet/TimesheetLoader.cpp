#include "timesheet/TimesheetLoader.h"

#include "store/TableSchemas.h"

#include "definitions/SettingsPacking.h"
#include "store/Database.h"
#include "store/SqlValue.h"

#include <QSqlRecord>

namespace {
// Punches older than this many days before the range never reach a pair:
// ten warm-up days, then the cursor skips to two days before the first.
constexpr int PunchLookBackDays = 12;

QString q(const QString &table)
{
    return Database::qualified(Location::Data, table);
}

int field(const QSqlQuery &query, const char *name)
{
    return SqlValue::toInt(query.value(QString::fromLatin1(name)));
}

Grup readShift(const QSqlQuery &r)
{
    const auto v = [&r](const char *name) { return r.value(QString::fromLatin1(name)); };
    Grup g;
    g.No = SqlValue::toInt(v("No"));
    g.Ad = SqlValue::toText(v("Ad"));
    g.BasMesai = SqlValue::toSecondsOfDay(v("BasMesai"));
    g.BitMesai = SqlValue::toSecondsOfDay(v("BitMesai"));
    g.BasYemek = SqlValue::toSecondsOfDay(v("BasYemek"));
    g.BitYemek = SqlValue::toSecondsOfDay(v("BitYemek"));
    g.Tatil1 = SqlValue::toInt(v("Tatil1"));
    g.HHT = SqlValue::toInt(v("HHT"));
    g.NormalFazla = SqlValue::toInt(v("NormalFazla"));
    g.Tatil1Fazla = SqlValue::toInt(v("Tatil1Fazla"));
    g.HHT_Fazla = SqlValue::toInt(v("HHT_Fazla"));
    g.HRT_Fazla = SqlValue::toInt(v("HRT_Fazla"));
    g.DB_Fazla = SqlValue::toInt(v("DB_Fazla"));
    g.GirTolEksi = SqlValue::toInt(v("GirTol-"));
    g.GirTolArti = SqlValue::toInt(v("GirTol+"));
    g.CikTolEksi = SqlValue::toInt(v("CikTol-"));
    g.CikTolArti = SqlValue::toInt(v("CikTol+"));
    g.VarGunSec = SqlValue::toInt(v("VarGunSec"));
    g.CmtsBasMes = SqlValue::toSecondsOfDay(v("1/2CmtsBasMes"));
    g.CmtsBitMes = SqlValue::toSecondsOfDay(v("1/2CmtsBitMes"));
    g.CmtsBasYmk = SqlValue::toSecondsOfDay(v("1/2CmtsBasYmk"));
    g.CmtsBitYmk = SqlValue::toSecondsOfDay(v("1/2CmtsBitYmk"));
    g.YarimTatilHak = SqlValue::toMinutes(v("YarimTatilHak"));
    g.Prim1Bas = SqlValue::toSecondsOfDay(v("Prim1Bas"));
    g.Prim1Bit = SqlValue::toSecondsOfDay(v("Prim1Bit"));
    g.Prim1Yuzde = SqlValue::toDouble(v("Prim1Yuzde"));
    g.Prim2Bas = SqlValue::toSecondsOfDay(v("Prim2Bas"));
    g.Prim2Bit = SqlValue::toSecondsOfDay(v("Prim2Bit"));
    g.PrimYuzde = SqlValue::toDouble(v("PrimYuzde"));
    g.FMYmkSure = {SqlValue::toMinutes(v("FMYmkSure1")), SqlValue::toMinutes(v("FMYmkSure2")),
                   SqlValue::toMinutes(v("FMYmkSure3"))};
    g.FMYmkKes = {SqlValue::toMinutes(v("FMYmkKes1")), SqlValue::toMinutes(v("FMYmkKes2")),
                  SqlValue::toMinutes(v("FMYmkKes3"))};
    g.Secenekler = SqlValue::toInt(v("Secenekler"));
    return g;
}

Izin1 readLeaveType(const QSqlQuery &r)
{
    const auto flag = [&r](const char *name) { return SqlValue::toInt(r.value(QString::fromLatin1(name))) != 0; };
    Izin1 t;
    t.No = field(r, "No");
    t.Tip = field(r, "Tip");
    t.SSK = flag("SSK");
    t.HHT_Hak = flag("H.H.T");
    t.Tatil1 = flag("Tatil1");
    t.HHT_Icinde = flag("[HHT]");
    t.HRT = flag("H.R.T");
    t.Denklestir = flag("Denklestir");
    t.Ucret = flag("Ucret");
    return t;
}

AyarlarRecord readSettings(const QSqlQuery &r)
{
    const auto v = [&r](const QString &name) { return r.value(name); };
    const auto n = [&r](const char *name) { return SqlValue::toInt(r.value(QString::fromLatin1(name))); };
    AyarlarRecord a;
    a.No = n("No");
    // The packed fields are read where their layout is known.
    QVariantMap row;
    const QSqlRecord record = r.record();
    for (int i = 0; i < record.count(); ++i) {
        // Keyed by the declared names (the server gives them folded).
        const FieldDef *declared = TableSchemas::ayarlar().field(record.fieldName(i));
        row.insert(declared ? declared->name : record.fieldName(i), record.value(i));
    }
    const SettingsPacking::Packed packed = SettingsPacking::fromRow(row);
    a.GirCikTol = packed.GirCikTol;
    a.Shift = packed.Shift;
    a.HHT = packed.HHT;
    a.SSKGun = packed.SSKGun;
    a.ViziteRaporTumu = packed.ViziteRaporTumu;
    a.Secenekler = packed.Secenekler;
    a.Giris0 = n("Giris0");
    a.Giris15 = n("Giris15");
    a.Giris30 = n("Giris30");
    a.Giris45 = n("Giris45");
    a.Cikis15 = n("Cikis15");
    a.Cikis30 = n("Cikis30");
    a.Cikis45 = n("Cikis45");
    a.Cikis60 = n("Cikis60");
    a.BirGunSaat = SqlValue::toSecondsOfDay(v(QStringLiteral("BirGunSaat")));
    for (int c = 1; c <= 5; ++c) {
        a.FazlaUcret[c - 1] = SqlValue::toMoney(v(QStringLiteral("Fazla%1Ucret").arg(c)));
        a.FzUcrSec[c - 1] = SqlValue::toInt(v(QStringLiteral("Fz%1UcrSec").arg(c)));
        a.FzUcrOran[c - 1] = SqlValue::toDouble(v(QStringLiteral("Fz%1UcrOran").arg(c)));
    }
    a.PrimUcr = SqlValue::toMoney(v(QStringLiteral("PrimUcr")));
    a.IzinUcret = SqlValue::toMoney(v(QStringLiteral("IzinUcret")));
    a.PrmUcrSec = n("PrmUcrSec");
    a.IznUcrSec = n("IznUcrSec");
    a.PrimUcrOran = SqlValue::toDouble(v(QStringLiteral("PrimUcrOran")));
    a.IzinUcrOran = SqlValue::toDouble(v(QStringLiteral("IzinUcrOran")));
    return a;
}
} // namespace

TimesheetLoader::TimesheetLoader(Database &db, const PeriodTableNames &names, std::int64_t rangeStart,
                                 std::int64_t rangeEnd)
    : m_db(db)
    , m_names(names)
    , m_rangeStart(rangeStart)
    , m_rangeEnd(rangeEnd)
    , m_person(db, QStringLiteral("SELECT NO, ISIM, SOYAD, SICILNO, BASLANGIC, BITIS, MESAI1, MESAI2, MESAI3, MESAI4, "
                                  "AYAR, CALISMA, Aylik FROM %1 WHERE KAYITNO = ?")
                       .arg(q(names.persons())))
    , m_punchesBefore(db, QStringLiteral("SELECT count(*) FROM %1 WHERE KAYITNO = ? AND GIRIS < ?").arg(q(names.movements())))
    , m_punches(db, QStringLiteral("SELECT GIRIS, MESAI, ONAY, DUZ FROM %1 WHERE KAYITNO = ? AND GIRIS >= ? ORDER BY GIRIS")
                        .arg(q(names.movements())))
    , m_leaves(db, QStringLiteral("SELECT BAS, SON, IZIN FROM %1 WHERE KAYITNO = ? ORDER BY BAS, SON")
                       .arg(q(names.leaveRecords())))
    // The index on (KAYITNO, TARIH) is case-insensitive; naming its
    // collation lets the lookup use it.
    , m_extras(db, QStringLiteral("SELECT TARIH, TUTAR, TUR FROM %1 WHERE KAYITNO = ? COLLATE NOCASE "
                                  "AND TARIH >= ? COLLATE NOCASE AND TARIH <= ? COLLATE NOCASE "
                                  "ORDER BY TARIH COLLATE NOCASE, AUTO")
                       .arg(q(QStringLiteral("Ekucret"))))
{
}

RunInputs TimesheetLoader::loadRunInputs()
{
    RunInputs run;
    std::vector<Grup> shifts;
    QSqlQuery s = m_db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY \"No\"").arg(q(m_names.shifts())));
    while (s.next())
        shifts.push_back(readShift(s));
    run.shifts = ShiftList(std::move(shifts));

    std::vector<Izin1> types;
    QSqlQuery t = m_db.exec(QStringLiteral("SELECT * FROM %1 ORDER BY \"No\"").arg(q(QStringLiteral("Izin"))));
    while (t.next())
        types.push_back(readLeaveType(t));
    run.leaveTypes = LeaveTypeList(std::move(types));

    // Holidays of the range with its warm-up days and the day after.
    QSqlQuery h = m_db.exec(QStringLiteral("SELECT ResTatil, Tip FROM %1 WHERE ResTatil >= ? AND ResTatil <= ?")
                                .arg(q(QStringLiteral("Tatil"))),
                            {Moment::fromDayAndSeconds(m_rangeStart - 11, 0).toStorageDateText(),
                             Moment::fromDayAndSeconds(m_rangeEnd + 1, 0).toStorageDateText()});
    while (h.next())
        run.holidays.set(SqlValue::toMoment(h.value(0)).dayNumber(), SqlValue::toInt(h.value(1)));
    return run;
}

std::vector<std::int64_t> TimesheetLoader::personKeys(bool selectedOnly)
{
    const QString persons = q(m_names.persons());
    const QString sql = selectedOnly
        ? QStringLiteral("SELECT p.KAYITNO FROM %1 s JOIN %2 p ON p.KAYITNO = s.KAYITNO ORDER BY s.OTOSIRA")
              .arg(Database::qualified(Location::Root, QStringLiteral("PerSec")), persons)
        : QStringLiteral("SELECT KAYITNO FROM %1 ORDER BY NO").arg(persons);
    std::vector<std::int64_t> keys;
    QSqlQuery k = m_db.exec(sql);
    while (k.next())
        keys.push_back(k.value(0).toLongLong());
    return keys;
}

std::optional<PersonInputs> TimesheetLoader::loadPerson(std::int64_t kayitNo)
{
    m_person.bindInt(0, kayitNo);
    if (!m_person.next())
        return std::nullopt;
    PersonInputs in;
    PersonRecord &p = in.person;
    p.KAYITNO = kayitNo;
    p.NO = m_person.real(0);
    p.ISIM = m_person.text(1);
    p.SOYAD = m_person.text(2);
    p.SICILNO = m_person.text(3);
    p.BASLANGIC = m_person.moment(4);
    p.BITIS = m_person.moment(5);
    for (int i = 0; i < 4; ++i)
        p.MESAI[size_t(i)] = m_person.toInt(6 + i);
    p.AYAR = m_person.toInt(10);
    p.CALISMA = m_person.toInt(11);
    p.Aylik = m_person.money(12);
    m_person.reset();

    in.settings = settingsRecord(p.AYAR);
    if (p.CALISMA >= 1)
        in.calendar = calendar(p.CALISMA);
    loadPunches(in);
    loadLeaves(in);
    loadExtraPayments(in);
    return in;
}

void TimesheetLoader::loadPunches(PersonInputs &in)
{
    // Pairs are counted by position over all the person's punches, so the
    // punches left out must not change which ones start a pair.
    const Moment cutoff = Moment::fromDayAndSeconds(m_rangeStart - PunchLookBackDays, 0);
    m_punchesBefore.bindInt(0, in.person.KAYITNO);
    m_punchesBefore.bindDateTime(1, cutoff);
    const bool skipFirst = m_punchesBefore.next() && m_punchesBefore.integer(0) % 2 != 0;
    m_punchesBefore.reset();

    m_punches.bindInt(0, in.person.KAYITNO);
    m_punches.bindDateTime(1, cutoff);
    bool first = true;
    while (m_punches.next()) {
        if (first && skipFirst) {
            first = false;
            continue;
        }
        first = false;
        in.punches.push_back(PunchRecord{m_punches.moment(0), m_punches.toInt(1), m_punches.toInt(2), m_punches.toInt(3)});
    }
}

void TimesheetLoader::loadLeaves(PersonInputs &in)
{
    m_leaves.bindInt(0, in.person.KAYITNO);
    while (m_leaves.next())
        in.leaves.push_back({m_leaves.moment(0), m_leaves.moment(1), m_leaves.toInt(2)});
}

void TimesheetLoader::loadExtraPayments(PersonInputs &in)
{
    m_extras.bindInt(0, in.person.KAYITNO);
    m_extras.bindText(1, Moment::fromDayAndSeconds(m_rangeStart - 10, 0).toStorageDateText());
    m_extras.bindText(2, Moment::fromDayAndSeconds(m_rangeEnd, 0).toStorageDateText());
    while (m_extras.next())
        in.extraPayments.push_back({m_extras.moment(0).dayNumber(), m_extras.money(1), m_extras.toInt(2)});
}

std::optional<AyarlarRecord> TimesheetLoader::settingsRecord(int no)
{
    const auto it = m_settings.constFind(no);
    if (it != m_settings.constEnd())
        return it.value();
    std::optional<AyarlarRecord> record;
    QSqlQuery r = m_db.exec(QStringLiteral("SELECT * FROM %1 WHERE \"No\" = ?").arg(q(QStringLiteral("Ayarlar"))), {no});
    if (r.next())
        record = readSettings(r);
    m_settings.insert(no, record);
    return record;
}

std::shared_ptr<const CalendarPlan> TimesheetLoader::calendar(int no)
{
    const auto it = m_calendars.constFind(no);
    if (it != m_calendars.constEnd())
        return it.value();
    auto plan = std::make_shared<CalendarPlan>();
    const QString takgun = q(QStringLiteral("Takgun"));
    QSqlQuery r = m_db.exec(QStringLiteral("SELECT Gun, Tip, Grup FROM %1 WHERE \"No\" = ? AND Gun >= ? AND Gun <= ?")
                                .arg(takgun),
                            {no, Moment::fromDayAndSeconds(m_rangeStart - 10, 0).toStorageDateText(),
                             Moment::fromDayAndSeconds(m_rangeEnd, 0).toStorageDateText()});
    while (r.next())
        plan->set(SqlValue::toMoment(r.value(0)).dayNumber(),
                  CalendarPlan::Day{SqlValue::toInt(r.value(1)), SqlValue::toInt(r.value(2))});
    // A calendar with rows only outside the range still counts as having rows.
    if (plan->isEmpty() && m_db.scalar(QStringLiteral("SELECT 1 FROM %1 WHERE \"No\" = ? LIMIT 1").arg(takgun), {no}).isValid())
        plan->markHasRows();
    std::shared_ptr<const CalendarPlan> shared = plan;
    m_calendars.insert(no, shared);
    return shared;
}
