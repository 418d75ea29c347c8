/*
 * Fills an empty data folder with a reproducible demo site: departments, shifts, settings, leave
 * types, holidays and a shift calendar, then for each person a personnel row, leave records, extra
 * payments and punches. build() refuses a folder that already has persons, writes the definitions
 * and every person inside one transaction while a prepared punch insert is held open for
 * writePunches, then writes the selection list in a second transaction. All random choices are
 * drawn from m_random in a fixed order, so changing the order or number of draws changes every
 * later person. writeHolidays fills m_holidays, which plannedShift reads, so definitions must come
 * before persons.
 */
#include "timesheet/demo/DemoSite.h"

#include "common/VeskError.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "definitions/TurkishHolidays.h"

#include <QStringList>

#include <algorithm>

namespace {
// Appends the seconds to an "hh:mm" literal, so "08:00" becomes "08:00:00" for the time columns of
// the shift rows.
QString t(const char *hhmm)
{
    return QString::fromLatin1(hhmm) + QStringLiteral(":00");
}

// Qualifies a table of the data location; the selection list in build() is the only table here
// qualified with Location::Root instead.
QString table(const QString &name)
{
    return Database::qualified(Location::Data, name);
}

// writePerson draws indices with between(0, 39) and between(0, 29), so these two tables must keep
// exactly 40 and 30 entries.
const char *const kFirstNames[] = {
    "Ahmet", "Mehmet", "Mustafa", "Ali", "Hüseyin", "Hasan", "İbrahim", "İsmail", "Osman", "Yusuf",
    "Murat", "Ömer", "Ramazan", "Halil", "Süleyman", "Abdullah", "Emre", "Burak", "Serkan", "Kemal",
    "Ayşe", "Fatma", "Emine", "Hatice", "Zeynep", "Elif", "Meryem", "Şerife", "Zehra", "Sultan",
    "Hanife", "Merve", "Havva", "Zeliha", "Esra", "Fadime", "Özlem", "Gülşen", "Yıldız", "Çiğdem"};
const char *const kLastNames[] = {
    "Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Yıldız", "Yıldırım", "Öztürk", "Aydın", "Özdemir",
    "Arslan", "Doğan", "Kılıç", "Aslan", "Çetin", "Kara", "Koç", "Kurt", "Özkan", "Şimşek",
    "Polat", "Özer", "Erdoğan", "Güneş", "Aksoy", "Akın", "Tekin", "Korkmaz", "Bulut", "Ünal"};
// Both tables are indexed by department number minus one, with departments 1 to 5, so each needs
// five entries in the order of the department rows.
const char *const kDepartments[] = {"Üretim", "Depo ve Lojistik", "Kalite Kontrol", "Bakım Onarım", "İdari İşler"};
const char *const kTitles[] = {"Operatör", "Forklift Operatörü", "Kalite Teknisyeni", "Bakım Teknisyeni",
                               "Muhasebe Uzmanı"};

// Shift numbers of the demo site.
constexpr int Day = 1;
// Zero is not a shift: plannedShift returns 0 for a day without work, and unused MESAI slots of a
// person hold 0.
constexpr int Evening = 2;
constexpr int Night = 3;
constexpr int Morning = 4;

// Start and end (minutes of the day) of a shift; the end may pass 1440.
struct Span
{
    int start;
    int end;
};
// Any number other than Evening, Night or Morning, including Day, gives 08:00–18:00. Night ends at
// 1800, which dayPunches turns into 06:00 of the next day because it adds minutes to that day's
// midnight.
Span spanOf(int shift)
{
    switch (shift) {
    case Evening: return {16 * 60, 24 * 60};
    case Night: return {22 * 60, 30 * 60};
    case Morning: return {6 * 60, 14 * 60};
    default: return {8 * 60, 18 * 60};
    }
}
} // namespace

// The generator state is the seed times a constant plus 7, so seed 0 still starts from a state of
// 7.
DemoSite::DemoSite(Database &db, const PeriodTableNames &names, const Options &options)
    : m_db(db)
    , m_names(names)
    , m_options(options)
    , m_random(options.seed * 0x2545F4914F6CDD1Dull + 7)
{
}

DemoSite::Summary DemoSite::build()
{
    // Any existing person row aborts the build with an error before anything has been written.
    if (m_db.scalar(QStringLiteral("SELECT count(*) FROM %1").arg(table(m_names.persons()))).toInt() > 0)
        throw VeskError(QStringLiteral("Bu klasörde personel kayıtları var; örnek veriler yalnız boş bir klasöre "
                                       "kurulur. Yeni bir --home klasörü verin."));
    Summary summary;
    Transaction tx(m_db);
    writeDefinitions();
    // Prepared once after the definitions and reused by writePunches for all persons; it must
    // exist before the first writePerson call.
    m_insertPunch = std::make_unique<Statement>(
        m_db, QStringLiteral("INSERT INTO %1 (KAYITNO, GIRIS, CIKIS, MESAI, ONAY, YON, DUZ, TUR, AKTAR) "
                             "VALUES (?, ?, NULL, ?, ?, ?, ?, 0, 0)")
                  .arg(table(m_names.movements())));
    for (int i = 0; i < m_options.persons; ++i)
        writePerson(i, summary);
    // The prepared statement is released before the commit, and before the second transaction
    // begins.
    m_insertPunch.reset();
    tx.commit();
    // A selection list for runs of the selected persons: every fifth person.
    // It lives in the other file, so it gets its own transaction.
    Transaction selection(m_db);
    // Selected rows have KAYITNO 1, 6, 11 and so on; with 12 persons this writes persons 1, 6 and
    // 11, with empty selection fields.
    m_db.exec(QStringLiteral("INSERT INTO %1 (KAYITNO, NO, ISIM, SOYAD, Secilen, SICILNO, SecilenSaha) "
                             "SELECT KAYITNO, NO, ISIM, SOYAD, '', SICILNO, '' FROM %2 WHERE KAYITNO % 5 = 1 "
                             "ORDER BY NO")
                  .arg(Database::qualified(Location::Root, QStringLiteral("PerSec")), table(m_names.persons())));
    selection.commit();
    // Only the person count is set here; leaves, payments and punches were counted by the writers
    // as rows were inserted.
    summary.persons = m_options.persons;
    return summary;
}

void DemoSite::writeDefinitions()
{
    for (int i = 0; i < 5; ++i)
        m_db.exec(QStringLiteral("INSERT INTO %1 (\"No\", Ad) VALUES (?, ?)").arg(table(QStringLiteral("Departman"))),
                  {i + 1, QString::fromUtf8(kDepartments[i])});
    // Sub-departments 1 to 3 match the between(1, 3) that writePerson draws for persons of
    // departments 1 and 2.
    m_db.exec(QStringLiteral("INSERT INTO %1 (\"No\", Ad) VALUES (1, 'A Hattı'), (2, 'B Hattı'), (3, 'Sevkiyat')")
                  .arg(table(QStringLiteral("AltDepartman"))));
    writeShifts();

    // Settings record 1 with the defaults of a new record; record 2 without
    // rounding, with daily completion and a rest day earned in any case.
    const QString settings = QStringLiteral(
        "INSERT INTO %1 (\"No\", Ad, GirCikTol, IcerdeMin, IcerdeMax, Shift, HHT, Giris0, Giris15, Giris30, Giris45, "
        "Cikis15, Cikis30, Cikis45, Cikis60, SSKGun, ViziteRaporTumu, Secenekler, BirGunSaat, NormalUcret, "
        "Fazla1Ucret, Fazla2Ucret, Fazla3Ucret, Fazla4Ucret, PrimUcr, IzinUcret, Fz1UcrSec, Fz2UcrSec, Fz3UcrSec, "
        "Fz4UcrSec, PrmUcrSec, IznUcrSec, Fz1UcrOran, Fz2UcrOran, Fz3UcrOran, Fz4UcrOran, PrimUcrOran, IzinUcrOran, "
        "Fazla5Ucret, Fz5UcrSec, Fz5UcrOran, NormYilHak, SenYilHak) VALUES (?, ?, ?, '1899-12-30 00:03:00', "
        "'1899-12-30 14:00:00', ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, 230, 210, ?, '07:30:00', 0, 0, 0, 0, 0, 0, 0, "
        "1, 1, 1, 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 1, 0, 0, 0)")
                                 .arg(table(QStringLiteral("Ayarlar")));
    // The 14 bound values follow the placeholder columns from No to Secenekler; the option flags
    // are summed bit values, 115 here and 16 for record 2, while record 2 zeroes all eight Giris
    // and Cikis values.
    m_db.exec(settings, {1, QStringLiteral("Tanım 1"), 1515, 0, 145, 5, 20, 35, 50, 10, 25, 40, 55, 1 + 2 + 16 + 32 + 64});
    m_db.exec(settings, {2, QStringLiteral("Tanım 2"), 1515, 1, 1600, 0, 0, 0, 0, 0, 0, 0, 0, 16});

    const QString leave = QStringLiteral("INSERT INTO %1 (\"No\", Ad, Kisa, SSK, \"H.H.T\", Tatil1, \"[HHT]\", "
                                         "\"H.R.T\", Tip, ID, TOMID, Ucret, Denklestir, IDD, CihazKartNo, KISAAD, ID2) "
                                         "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, 0, '', ?, ?, 0, 0, '', '')")
                              .arg(table(QStringLiteral("Izin")));
    // No, name, short, SSK, H.H.T, Tatil1, [HHT], H.R.T, Tip, Ucret, Denklestir
    const QVariantList types[] = {
        {1, QStringLiteral("Mazeret İzni"), QStringLiteral("MZ"), 1, 1, 1, 1, 1, 1, 1, 0},
        {2, QStringLiteral("Ücretsiz İzin"), QStringLiteral("ÜS"), 0, 0, 0, 0, 0, 2, 0, 0},
        {3, QStringLiteral("İstirahat"), QStringLiteral("RP"), 0, 1, 0, 0, 0, 3, 0, 0},
        {4, QStringLiteral("Vizite"), QStringLiteral("VZ"), 1, 1, 0, 0, 0, 4, 1, 0},
        {5, QStringLiteral("Yıllık İzin"), QStringLiteral("Yİ"), 1, 1, 1, 1, 1, 5, 1, 0},
        {6, QStringLiteral("Denkleştirme"), QStringLiteral("DN"), 1, 1, 1, 1, 1, 1, 1, 1},
    };
    // Each row must hold exactly the 11 values listed above; types 1 to 5 are the ones writeLeaves
    // uses for its records.
    for (const QVariantList &type : types)
        m_db.exec(leave, type);
    // Holidays are written before the calendar and before any person, since plannedShift depends
    // on m_holidays.
    writeHolidays();
    writeCalendar();
}

void DemoSite::writeShifts()
{
    // Each call binds 23 values in placeholder order; HHT, the overtime classes, DB_Fazla and the
    // meal deduction tiers are literals shared by all four shifts.
    const QString sql = QStringLiteral(
        "INSERT INTO %1 (\"No\", Ad, BasMesai, BitMesai, BasYemek, BitYemek, Tatil1, HHT, NormalFazla, Tatil1Fazla, "
        "HHT_Fazla, HRT_Fazla, \"GirTol-\", \"GirTol+\", \"CikTol-\", \"CikTol+\", VarGunSec, Filtered, "
        "\"1/2CmtsBasMes\", \"1/2CmtsBitMes\", \"1/2CmtsBasYmk\", \"1/2CmtsBitYmk\", YarimTatilHak, FazlaYmkHak, "
        "DB_Fazla, \"1/2RT_Fazla\", \"1/2DB_Fazla\", FMYmkHak, \"1/2CmtsCal\", \"1/2TatilHak\", Prim1Bas, Prim1Bit, "
        "Prim1Yuzde, Prim2Bas, Prim2Bit, PrimYuzde, FMYmkSure1, FMYmkKes1, FMYmkSure2, FMYmkKes2, FMYmkSure3, "
        "FMYmkKes3, Secenekler) VALUES (?, ?, ?, ?, ?, ?, ?, 7, 1, 2, 2, 3, ?, ?, ?, ?, 0, 0, ?, ?, ?, ?, ?, "
        "'00:00:00', 5, 0, 0, 0, 0, 0, ?, ?, ?, ?, ?, ?, '02:00:00', '00:30:00', '04:00:00', '01:00:00', "
        "'00:00:00', '00:00:00', ?)")
                            .arg(table(m_names.shifts()));
    const QString zero = t("00:00");
    // No, name, shift, meal, contractual holiday, tolerances, half Saturday,
    // half-holiday length, premium windows, options.
    // A five-day week of 45 hours: Saturday is the contractual holiday.
    m_db.exec(sql, {Day, QStringLiteral("Gündüz"), t("08:00"), t("18:00"), t("12:00"), t("13:00"), 6, 15, 5, 5, 15,
                    zero, zero, zero, zero, t("05:00"), zero, zero, 0, zero, zero, 0, 4 + 16});
    // The evening shift ends at 00:00 and has a 25 percent premium window from 22:00 to 00:00; the
    // night row below puts its meal past midnight and a 50 percent window from 00:00 to 06:00.
    m_db.exec(sql, {Evening, QStringLiteral("Akşam"), t("16:00"), t("00:00"), t("20:00"), t("20:30"), 0, 10, 5, 5,
                    10, zero, zero, zero, zero, t("04:00"), zero, zero, 0, t("22:00"), t("00:00"), 25, 16});
    m_db.exec(sql, {Night, QStringLiteral("Gece"), t("22:00"), t("06:00"), t("02:00"), t("02:30"), 0, 10, 5, 5, 10,
                    zero, zero, zero, zero, t("04:00"), t("00:00"), t("06:00"), 50, zero, zero, 0, 1 + 16});
    m_db.exec(sql, {Morning, QStringLiteral("Sabah"), t("06:00"), t("14:00"), t("10:00"), t("10:30"), 0, 10, 5, 5,
                    10, zero, zero, zero, zero, t("04:00"), zero, zero, 0, zero, zero, 0, 16 + 128});
}

void DemoSite::writeHolidays()
{
    const QString sql =
        QStringLiteral("INSERT INTO %1 (ResTatil, Tip, Aciklama) VALUES (?, ?, ?)").arg(table(QStringLiteral("Tatil")));
    // Starts from the year of 11 days before the period, the same lead that writePunches uses, so
    // a period starting in early January also gets the previous year's holidays.
    for (int year = m_options.from.addDays(-11).year(); year <= m_options.to.year(); ++year) {
        for (const TurkishHolidays::Day &d : TurkishHolidays::ofYear(year)) {
            m_db.exec(sql, {SqlValue::date(d.date), d.tip, SqlValue::text(d.text, 25)});
            m_holidays.insert(d.date, d.tip);
        }
    }
}

// Even ISO week numbers give Morning and odd ones Evening; for example week 10 is a morning week
// and week 11 an evening week.
int DemoSite::calendarShift(const QDate &day) const
{
    // Morning and evening weeks alternate.
    return day.weekNumber() % 2 == 0 ? Morning : Evening;
}

void DemoSite::writeCalendar()
{
    m_db.exec(QStringLiteral("INSERT INTO %1 (\"No\", Ad, Aciklama) VALUES (1, 'Vardiya Planı', "
                             "'Sabah ve akşam haftaları dönüşümlü, pazar hafta tatili')")
                  .arg(table(QStringLiteral("Takvim"))));
    QSqlQuery day = m_db.prepare(
        QStringLiteral("INSERT INTO %1 (\"No\", Gun, Tip, Grup) VALUES (1, ?, ?, ?)").arg(table(QStringLiteral("Takgun"))));
    // Covers 14 days before the period to 7 days after it, wider than the punch range; Sundays get
    // Tip 3, every other day Tip 1, and the group is that week's shift.
    for (QDate d = m_options.from.addDays(-14); d <= m_options.to.addDays(7); d = d.addDays(1)) {
        day.bindValue(0, SqlValue::date(d));
        day.bindValue(1, d.dayOfWeek() == 7 ? 3 : 1);
        day.bindValue(2, calendarShift(d));
        Database::execPrepared(day);
    }
}

int DemoSite::holidayTip(const QDate &day) const
{
    // A day that is not in m_holidays gives -1, which plannedShift treats as a normal working day.
    return m_holidays.value(day, -1);
}

void DemoSite::writePerson(int index, Summary &summary)
{
    Person p;
    p.kayitNo = index + 1;
    const int roll = m_random.between(0, 99);
    // A roll of 0–44 gives Office (45 percent), 45–64 Rotating, 65–74 Night, 75–87 Evening and
    // 88–99 Planned.
    p.kind = roll < 45 ? Kind::Office : roll < 65 ? Kind::Rotating : roll < 75 ? Kind::Night : roll < 88 ? Kind::Evening
                                                                                                 : Kind::Planned;
    p.weekOffset = m_random.between(0, 2);
    const int days = int(m_options.from.daysTo(m_options.to)) + 1;
    // Usually hired 40 to 3650 days before the period; 3 percent are hired on day 1 to days−1 of
    // it and 1.5 percent leave on day 0 to days−2, both only for periods longer than two days.
    p.hired = m_options.from.addDays(-m_random.between(40, 3650));
    if (days > 2 && m_random.perMille(30))
        p.hired = m_options.from.addDays(m_random.between(1, days - 1));
    if (days > 2 && m_random.perMille(15))
        p.left = m_options.from.addDays(m_random.between(0, days - 2));

    // The four entries become MESAI1 to MESAI4; the department defaults to 5, and Office persons
    // get 5 or 3 at even odds.
    std::array<int, 4> shifts{Day, 0, 0, 0};
    int department = 5;
    switch (p.kind) {
    case Kind::Office: department = m_random.perMille(500) ? 5 : 3; break;
    case Kind::Rotating: shifts = {Morning, Evening, Night, 0}; department = 1; break;
    case Kind::Night: shifts = {Night, 0, 0, 0}; department = m_random.perMille(500) ? 1 : 4; break;
    case Kind::Evening: shifts = {Evening, Day, 0, 0}; department = 2; break;
    case Kind::Planned: shifts = {Morning, Evening, Day, Night}; department = 1; break;
    }
    const QString first = QString::fromUtf8(kFirstNames[m_random.between(0, 39)]);
    const QString last = QString::fromUtf8(kLastNames[m_random.between(0, 29)]);
    const int settings = m_random.perMille(150) ? 2 : 1;
    // Base 17002 plus 0 to 28000, times 10000, plus a cents draw times 100; base 17002 with cents
    // 25 gives 170022500.
    const qint64 wage = (17002 + m_random.between(0, 28000)) * 10000LL + m_random.between(0, 99) * 100;
    // The random draws inside this braced list run left to right, which the language guarantees
    // for braced initialisers, so the sequence stays fixed. The card number is 4000000+kayitNo
    // padded to ten digits, so person 1 gets "0004000001", and only departments 1 and 2 get a
    // sub-department.
    m_db.exec(QStringLiteral("INSERT INTO %1 (KAYITNO, NO, ISIM, SOYAD, KARTNO, ALTDEPARTMAN, DEPARTMAN, SSKNO, FOTO, "
                             "CALISMA, AYAR, MESAI1, MESAI2, MESAI3, MESAI4, ID, UYRUK, TCNO, CINSIYET, BASLANGIC, "
                             "BITIS, AKTIF, SIFRE, KISAAD, Aylik, SICILNO, Sendika, FaceVar, KalanKredi, YetkiTuru, "
                             "Gorev, ID2) VALUES (?, ?, ?, ?, ?, ?, ?, ?, '', ?, ?, ?, ?, ?, ?, ?, 'T.C.', ?, ?, ?, ?, "
                             "1, '', ?, ?, ?, ?, 0, 0, 0, ?, ?)")
                  .arg(table(m_names.persons())),
              {p.kayitNo, double(p.kayitNo), first, last, QStringLiteral("%1").arg(4000000 + p.kayitNo, 10, 10, QLatin1Char('0')),
               department <= 2 ? m_random.between(1, 3) : 0, department,
               QStringLiteral("34%1").arg(1000000 + p.kayitNo * 37, 9, 10, QLatin1Char('0')),
               p.kind == Kind::Planned ? 1 : 0, settings, shifts[0], shifts[1], shifts[2], shifts[3],
               double(7000000 + p.kayitNo), QStringLiteral("%1").arg(10000000000LL + p.kayitNo * 7919LL),
               m_random.perMille(500) ? QStringLiteral("Kadın") : QStringLiteral("Erkek"), SqlValue::date(p.hired),
               SqlValue::date(p.left), SqlValue::text(first + QLatin1Char(' ') + last, 20), qlonglong(wage),
               QStringLiteral("SC%1").arg(p.kayitNo, 5, 10, QLatin1Char('0')), m_random.perMille(300) ? 1 : 0,
               QString::fromUtf8(kTitles[department - 1]), QString::number(7000000 + p.kayitNo)});
    // Leaves come first because writePunches skips the days they cover and dayPunches uses the
    // late-leave day.
    writeLeaves(p, summary);
    writePayments(p, summary);
    writePunches(p, summary);
}

void DemoSite::writeLeaves(Person &p, Summary &summary)
{
    const int days = int(m_options.from.daysTo(m_options.to)) + 1;
    const QString sql = QStringLiteral("INSERT INTO %1 (KAYITNO, BAS, SON, IZIN, NEDEN) VALUES (?, ?, ?, ?, ?)")
                            .arg(table(m_names.leaveRecords()));
    // The start is drawn so that the leave fits in the period when it can: with 30 days and length
    // 4 it starts on day 0 to 26. A range that overlaps an earlier one is dropped without a
    // record, though its draw is already spent.
    const auto addDays = [&](int type, int length, const QString &reason) {
        const QDate first = m_options.from.addDays(m_random.between(0, std::max(0, days - length)));
        const QDate last = first.addDays(length - 1);
        for (const auto &[a, b] : p.daysOff)
            if (!(last < a || b < first))
                return;
        p.daysOff.emplace_back(first, last);
        // The end is stored at 23:59 of the last day, so a one-day leave covers the whole day.
        m_db.exec(sql, {p.kayitNo, SqlValue::dateTime(Moment::fromDate(first)),
                        SqlValue::dateTime(Moment::fromDateTime(last, QTime(23, 59))), type, reason});
        ++summary.leaves;
    };
    if (m_random.perMille(80))
        addDays(5, m_random.between(2, 5), QStringLiteral("Yıllık izin"));
    if (m_random.perMille(40))
        addDays(3, m_random.between(1, 3), QStringLiteral("Doktor raporu"));
    if (m_random.perMille(20))
        addDays(4, 1, QStringLiteral("Hastane kontrolü"));
    if (m_random.perMille(20))
        addDays(2, 1, QStringLiteral("Aile işi"));
    // A two-hour leave of type 1 on one weekday for Office persons only; it is not added to
    // daysOff, so that day still gets punches, arriving about two hours late. A weekend draw
    // writes nothing.
    if (m_random.perMille(40) && p.kind == Kind::Office) {
        QDate d = m_options.from.addDays(m_random.between(0, days - 1));
        if (d.dayOfWeek() <= 5) {
            p.lateLeaveDay = d;
            m_db.exec(sql, {p.kayitNo, SqlValue::dateTime(Moment::fromDateTime(d, QTime(8, 0))),
                            SqlValue::dateTime(Moment::fromDateTime(d, QTime(10, 0))), 1, QStringLiteral("Banka")});
            ++summary.leaves;
        }
    }
}

void DemoSite::writePayments(const Person &p, Summary &summary)
{
    const int days = int(m_options.from.daysTo(m_options.to)) + 1;
    const QString sql = QStringLiteral("INSERT INTO %1 (KAYITNO, TARIH, TUTAR, TUR, ACIKLAMA) VALUES (?, ?, ?, ?, ?)")
                            .arg(table(QStringLiteral("Ekucret")));
    const auto add = [&](const QDate &day, qint64 units, int kind, const QString &text) {
        m_db.exec(sql, {p.kayitNo, SqlValue::date(day), qlonglong(units), kind, text});
        ++summary.payments;
    };
    if (m_random.perMille(250))
        add(m_options.from.addDays(m_random.between(0, days - 1)), 2505000, 10, QStringLiteral("Üretim primi"));
    if (m_random.perMille(50))
        add(m_options.from.addDays(m_random.between(0, days - 1)), 4000000, 11, QStringLiteral("Gıda yardımı"));
    if (m_random.perMille(150))
        add(m_options.from.addDays(std::min(days - 1, 14)), 10000000, 20, QStringLiteral("Maaş avansı"));
    if (m_random.perMille(10))
        add(m_options.from.addDays(m_random.between(0, days - 1)), 500000, 21, QStringLiteral("Geç kalma cezası"));
}

int DemoSite::plannedShift(const Person &p, const QDate &day, bool *halfDay)
{
    *halfDay = false;
    const int weekday = day.dayOfWeek();
    const int holiday = holidayTip(day);
    int shift = 0;
    switch (p.kind) {
    case Kind::Office:
        shift = weekday <= 5 ? Day : 0;
        // Office Saturdays become a Day shift 4 percent of the time; the draw happens only on
        // Saturdays because of the short-circuit.
        if (weekday == 6 && m_random.perMille(40))
            shift = Day; // a Saturday of overtime on the contractual holiday
        break;
    case Kind::Rotating: {
        static constexpr int rotation[3] = {Morning, Evening, Night};
        // The week number plus the person's offset picks the shift: week 10 with offset 2 gives 12
        // % 3 = 0, a morning week.
        shift = weekday <= 6 ? rotation[(day.weekNumber() + p.weekOffset) % 3] : 0;
        break;
    }
    case Kind::Night: shift = weekday <= 6 ? Night : 0; break;
    case Kind::Evening: shift = weekday <= 6 ? Evening : 0; break;
    case Kind::Planned: shift = weekday <= 6 ? calendarShift(day) : 0; break;
    }
    if (shift == 0)
        return 0;
    // Holiday types 0 and 2 are days off: Office persons never work them, others work with a 70
    // percent chance; Office persons take no draw here.
    if (holiday == 0 || holiday == 2)
        return (p.kind == Kind::Office || !m_random.perMille(300)) ? 0 : shift;
    *halfDay = (holiday == 1 || holiday == 3) && p.kind == Kind::Office;
    return shift;
}

void DemoSite::dayPunches(const Person &p, const QDate &day, int shift, bool halfDay, bool lastDay,
                          std::vector<Punch> &out)
{
    Span span = spanOf(shift);
    // A half day ends at 13:00 whatever the shift, but a Saturday overtime span set below replaces
    // it with 09:00–13:00.
    if (halfDay)
        span.end = 13 * 60;
    const QDateTime base(day, QTime(0, 0));
    const auto at = [&](int minutes, bool handCorrected) {
        Punch punch;
        // Terminal punches get 0 to 59 random seconds; hand-corrected ones land on the full minute
        // and are marked with duz 10.
        punch.at = base.addSecs(qint64(minutes) * 60 + (handCorrected ? 0 : m_random.between(0, 59)));
        punch.duz = handCorrected ? 10 : 0;
        return punch;
    };
    const bool saturdayOvertime = p.kind == Kind::Office && day.dayOfWeek() == 6;
    if (saturdayOvertime)
        span = {9 * 60, 13 * 60};

    // Six percent arrive 4 to 45 minutes late; the rest arrive between 14 minutes early and 2
    // minutes late.
    int in = span.start + (m_random.perMille(60) ? m_random.between(4, 45) : m_random.between(-14, 2));
    if (p.lateLeaveDay == day)
        in = span.start + 120 + m_random.between(-5, 5);
    int outMinute = span.end + m_random.between(-3, 12);
    int onay = 0;
    int mesai = 0;
    // Twelve percent stay 45 to 180 minutes past the end, except on half days; a decision of 0–49
    // gives onay 1, 50–57 gives 2, 58–65 gives 4 and the rest 0, and with onay 4 half of them also
    // get mesai 100.
    if (m_random.perMille(120) && !halfDay) {
        outMinute = span.end + m_random.between(45, 180);
        const int decision = m_random.between(0, 99);
        onay = decision < 50 ? 1 : decision < 58 ? 2 : decision < 66 ? 4 : 0;
        mesai = onay == 4 && m_random.perMille(500) ? 100 : 0;
    } else if (m_random.perMille(40)) {
        outMinute = span.end - m_random.between(15, 90);
    }

    Punch first = at(in, m_random.perMille(15));
    // The out punch is built, and its draws taken, even when it is dropped below, so the draw
    // sequence does not depend on that outcome.
    Punch last = at(outMinute, m_random.perMille(15));
    last.onay = first.onay = onay;
    last.mesai = mesai;
    out.push_back(first);
    // Lunch punches only on full weekday Day shifts, 12 percent of the time, between the in and
    // out punches.
    if (shift == Day && !halfDay && !saturdayOvertime && m_random.perMille(120)) {
        Punch lunchOut = at(12 * 60 + m_random.between(-2, 5), false);
        Punch lunchIn = at(12 * 60 + 50 + m_random.between(0, 12), false);
        out.push_back(lunchOut);
        out.push_back(lunchIn);
    }
    // A punch the terminal never got: now and then, and more often on the
    // last day of the data, where it leaves the person inside.
    if (m_random.perMille(lastDay ? 100 : 1))
        return;
    out.push_back(last);
}

void DemoSite::writePunches(const Person &p, Summary &summary)
{
    std::vector<Punch> punches;
    // Starts 11 days before the period or at hiring, whichever is later, and stops at the period
    // end or at leaving.
    const QDate firstDay = std::max(m_options.from.addDays(-11), p.hired);
    QDate lastDay = m_options.to;
    if (p.left.isValid())
        lastDay = std::min(lastDay, p.left);
    for (QDate d = firstDay; d <= lastDay; d = d.addDays(1)) {
        bool halfDay = false;
        const int shift = plannedShift(p, d, &halfDay);
        if (shift == 0)
            continue;
        const bool onLeave = std::any_of(p.daysOff.begin(), p.daysOff.end(),
                                         [&d](const auto &r) { return d >= r.first && d <= r.second; });
        // A day on leave is skipped without a draw; otherwise 1.5 percent of planned days are
        // absences with no punches.
        if (onLeave || m_random.perMille(15))
            continue;
        dayPunches(p, d, shift, halfDay, d == lastDay, punches);
    }
    // Orders punches of all days by time; a stable sort keeps the appended order of equal times.
    std::stable_sort(punches.begin(), punches.end(), [](const Punch &a, const Punch &b) { return a.at < b.at; });
    QDateTime previous;
    for (Punch &punch : punches) {
        // Times must strictly increase: a punch at or before the previous one moves to one minute
        // after it, so two punches at 12:03:00 become 12:03:00 and 12:04:00.
        if (previous.isValid() && punch.at <= previous)
            punch.at = previous.addSecs(60);
        previous = punch.at;
        m_insertPunch->bindDouble(0, double(p.kayitNo));
        m_insertPunch->bindDateTime(1, Moment::fromDateTime(punch.at));
        m_insertPunch->bindInt(2, punch.mesai);
        m_insertPunch->bindInt(3, punch.onay);
        // Hand-corrected punches get 0 here; the others get 1 + kayitNo % 3, so person 7 gets 2.
        m_insertPunch->bindInt(4, punch.duz == 10 ? 0 : 1 + p.kayitNo % 3);
        m_insertPunch->bindInt(5, punch.duz);
        m_insertPunch->run();
        ++summary.punches;
    }
}
