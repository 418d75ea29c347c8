#include "DefinitionsTestData.h"

#include "backup/BackupJob.h"
#include "backup/RestoreJob.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/BulkRun.h"
#include "definitions/LeaveEntry.h"
#include "definitions/MovementCorrection.h"
#include "definitions/MovementStates.h"
#include "period/CarryOver.h"
#include "store/AuditTrail.h"
#include "store/AuditTrailReader.h"
#include "store/QuotedTableModel.h"
#include "store/SqlValue.h"

#include <QSqlError>
#include <QSqlRecord>

#include <functional>

#include <gtest/gtest.h>

using namespace DefinitionsTestData;

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

Moment at(int day, int h, int m)
{
    return Moment::fromDateTime(QDate(2024, 3, day), QTime(h, m));
}

// A person with two punches, a monthly wage and a department; a shift.
struct Site
{
    TempHome home{TempHome::Tables::Prepared, Moment::fromDateTime(QDate(2024, 5, 20), QTime(10, 0))};
    qint64 ali = 0;
    qint64 veli = 0;

    Site()
    {
        addShift(home, 1, s("08:00"), s("17:00"));
        ali = addPerson(home, 1, s("Ali"));
        veli = addPerson(home, 2, s("Veli"));
        home.db().exec(s("UPDATE \"Personel\" SET \"SICILNO\" = 'S' || CAST(\"NO\" AS INTEGER), \"Aylik\" = 200000000, "
                         "\"DEPARTMAN\" = 1, \"BASLANGIC\" = '2020-01-01'"));
        for (const Moment m : {at(4, 8, 0), at(4, 17, 0)})
            home.db().exec(s("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"DUZ\", \"ONAY\") VALUES (?, ?, 0, 0)"),
                           {double(ali), SqlValue::dateTime(m)});
    }
    Database &db() { return home.db(); }
    const PeriodTableNames &names() { return home.settings().tableNames; }
    QList<AuditEntry> trail() { return AuditTrailReader::read(db(), names(), {}); }

    // Edits the first row of a table through the windows' table model.
    void editThroughWindow(const QString &table, const QString &command, const QVariantMap &values)
    {
        QuotedTableModel model(nullptr, db().connection());
        model.setTable(table);
        model.setEditStrategy(QSqlTableModel::OnManualSubmit);
        model.setAuditCommand(command);
        model.setSort(0, Qt::AscendingOrder);
        ASSERT_TRUE(model.select());
        for (auto it = values.cbegin(); it != values.cend(); ++it)
            ASSERT_TRUE(model.setData(model.index(0, model.fieldIndex(it.key())), it.value())) << it.key().toStdString();
        ASSERT_TRUE(model.submitAll()) << model.lastError().text().toStdString();
    }
};

} // namespace

TEST(HandChangeTrail, EachKindOfHandChangeLeavesOneRowWithItsOldAndNewValues)
{
    Site site;
    const PeriodTableNames names = site.names();
    struct Case
    {
        const char *name;
        std::function<void()> change;
        const char *table;
        const char *action;
        const char *before; // exact, or the parts it must hold when `partial`
        const char *after;
        const char *command;
        bool partial = false;
    };
    const Case cases[] = {
        {"punch added",
         [&] { MovementCorrection(site.db(), names).post(site.ali, Moment(), at(6, 8, 0)); },
         "Kayitlar", "Ekle", "", R"({"DUZ":10,"GIRIS":"2024-03-06 08:00:00"})", "Personel penceresi, hareket"},
        {"punch moved",
         [&] { MovementCorrection(site.db(), names).post(site.ali, at(4, 8, 0), at(4, 7, 50)); },
         "Kayitlar", "Değiştir", R"({"DUZ":0,"GIRIS":"2024-03-04 08:00:00"})",
         R"({"DUZ":10,"GIRIS":"2024-03-04 07:50:00"})", "Personel penceresi, hareket"},
        {"punch deleted",
         [&] { MovementCorrection(site.db(), names, s("vesk-cli movement delete")).remove(site.ali, at(6, 8, 0)); },
         "Kayitlar", "Sil", R"("GIRIS":"2024-03-06 08:00:00")", "", "vesk-cli movement delete", true},
        {"overtime approved (F5)",
         [&] { MovementStates(site.db(), names).toggle(site.ali, at(4, 7, 50), at(4, 17, 0), MovementStates::Approved); },
         "Kayitlar", "Değiştir", R"({"ONAY":0})", R"({"ONAY":1})", "F5 Fazla Mesai Onayla"},
        {"overtime cancelled (F6)",
         [&] { MovementStates(site.db(), names).toggle(site.ali, at(4, 17, 0), at(4, 7, 50), MovementStates::Cancelled); },
         "Kayitlar", "Değiştir", R"({"ONAY":1})", R"({"ONAY":2})", "F6 Fazla Mesai İptal"},
        {"balancing work (F4)",
         [&] { MovementStates(site.db(), names).toggle(site.ali, at(4, 7, 50), at(4, 17, 0), MovementStates::Balancing); },
         "Kayitlar", "Değiştir", R"({"ONAY":2})", R"({"ONAY":4})", "F4 Denkleştirme Çalışması Yap"},
        {"balancing work taken back (F4 again)",
         [&] { MovementStates(site.db(), names).toggle(site.ali, at(4, 7, 50), at(4, 17, 0), MovementStates::Balancing); },
         "Kayitlar", "Değiştir", R"({"ONAY":4})", R"({"ONAY":0})", "F4 Denkleştirme Çalışması Yap"},
        {"leave added",
         [&] { LeaveEntry::post(site.db(), names, site.ali, {at(7, 8, 0), at(7, 12, 0), 1, s("Doktor")}); },
         "Izinler", "Ekle", "",
         R"({"BAS":"2024-03-07 08:00:00","IZIN":1,"NEDEN":"Doktor","SON":"2024-03-07 12:00:00"})",
         "Personel penceresi, izin"},
        {"leave changed",
         [&] {
             LeaveEntry::replace(site.db(), names, site.ali, at(7, 8, 0), at(7, 12, 0),
                                 {at(7, 8, 0), at(7, 13, 0), 2, s("Doktor")});
         },
         "Izinler", "Değiştir", R"({"IZIN":1,"SON":"2024-03-07 12:00:00"})", R"({"IZIN":2,"SON":"2024-03-07 13:00:00"})",
         "Personel penceresi, izin"},
        {"leave deleted",
         [&] { LeaveEntry::remove(site.db(), names, site.ali, at(7, 8, 0), at(7, 13, 0)); },
         "Izinler", "Sil", R"({"BAS":"2024-03-07 08:00:00","IZIN":2,"NEDEN":"Doktor","SON":"2024-03-07 13:00:00"})", "",
         "Personel penceresi, izin"},
        {"person card: name, wage, department, dates",
         [&] {
             site.editThroughWindow(s("Personel"), s("Personel kartı"),
                                    {{s("ISIM"), s("Ahmet")}, {s("Aylik"), 250000000}, {s("DEPARTMAN"), 2},
                                     {s("BITIS"), s("2024-06-30")}});
         },
         "Personel", "Değiştir", R"({"Aylik":200000000,"BITIS":null,"DEPARTMAN":1,"ISIM":"Ali"})",
         R"({"Aylik":250000000,"BITIS":"2024-06-30","DEPARTMAN":2,"ISIM":"Ahmet"})", "Personel kartı"},
        {"shift definition",
         [&] { site.editThroughWindow(s("Mesai"), s("Tanımlar, mesai"), {{s("BasMesai"), s("07:30:00")}}); },
         "Mesai", "Değiştir", R"({"BasMesai":"08:00:00"})", R"({"BasMesai":"07:30:00"})", "Tanımlar, mesai"},
    };
    for (const Case &c : cases) {
        const qsizetype before = site.trail().size();
        c.change();
        const QList<AuditEntry> trail = site.trail();
        ASSERT_EQ(trail.size(), before + 1) << c.name;
        const AuditEntry &row = trail.last();
        EXPECT_EQ(row.table, s(c.table)) << c.name;
        EXPECT_EQ(row.action, s(c.action)) << c.name;
        EXPECT_EQ(row.command, s(c.command)) << c.name;
        EXPECT_EQ(row.user, AuditTrail::user()) << c.name;
        EXPECT_FALSE(row.workstation.isEmpty()) << c.name;
        if (s(c.table) != QLatin1String("Mesai")) {
            EXPECT_EQ(row.person, site.ali) << c.name;
            EXPECT_EQ(row.sicilNo, s("S1")) << c.name;
        }
        if (c.partial) {
            EXPECT_TRUE(row.before.contains(s(c.before))) << c.name << ": " << row.before.toStdString();
            EXPECT_EQ(row.after, s(c.after)) << c.name;
        } else {
            EXPECT_EQ(row.before, s(c.before)) << c.name;
            EXPECT_EQ(row.after, s(c.after)) << c.name;
        }
    }
    EXPECT_EQ(site.trail().first().day, QDate(2024, 3, 6)) << "the day of the changed record, for the pass page";
}

TEST(HandChangeTrail, BulkOperationsWriteOneRowPerOperationAndPerson)
{
    Site site;
    BulkRequest punches;
    punches.operation = BulkOperation::Punches;
    punches.persons = BulkPersonChoice::All;
    punches.punchFrom = QDate(2024, 3, 11);
    punches.punchTo = QDate(2024, 3, 17);
    punches.shift = 1;
    BulkRequest wage;
    wage.operation = BulkOperation::WageAdjustment;
    wage.persons = BulkPersonChoice::All;
    wage.byRate = true;
    wage.rate = Money::fromDouble(10);

    for (const BulkRequest &r : {punches, wage})
        ASSERT_EQ(BulkRun(site.db(), site.names()).run(r).persons, 2);
    const QList<AuditEntry> trail = site.trail();
    ASSERT_EQ(trail.size(), 4);
    EXPECT_EQ(trail[0].command, s("Toplu işlem: hareket"));
    EXPECT_EQ(trail[0].person, site.ali);
    EXPECT_EQ(trail[1].person, site.veli);
    EXPECT_TRUE(trail[0].after.contains(s(R"("Satir":10)"))) << trail[0].after.toStdString();
    EXPECT_EQ(trail[2].command, s("Toplu işlem: ücret ayarı"));
    EXPECT_EQ(trail[2].before, s(R"({"Aylik":200000000})"));
    EXPECT_EQ(trail[2].after, s(R"({"Aylik":220000000})"));
}

TEST(HandChangeTrail, ARefusedOrRolledBackChangeLeavesNoRowAndRowsCannotBeRewritten)
{
    Site site;
    EXPECT_THROW(MovementCorrection(site.db(), site.names()).post(site.ali, Moment(), at(4, 17, 0)), VeskError);
    EXPECT_THROW(MovementCorrection(site.db(), site.names()).remove(site.ali, at(9, 9, 0)), VeskError);
    {
        Transaction outer(site.db());
        MovementCorrection(site.db(), site.names()).post(site.ali, Moment(), at(8, 8, 0));
        ASSERT_EQ(site.trail().size(), 1);
    } // rolled back with the punch
    EXPECT_TRUE(site.trail().isEmpty());
    EXPECT_EQ(count(site.home, s("SELECT count(*) FROM \"Kayitlar\"")), 2);

    MovementCorrection(site.db(), site.names()).post(site.ali, Moment(), at(8, 8, 0));
    const QString table = Database::qualified(Location::Root, AuditTrail::tableName());
    EXPECT_THROW(site.db().exec(s("UPDATE %1 SET \"Yeni\" = '{}'").arg(table)), VeskError);
    EXPECT_THROW(site.db().exec(s("DELETE FROM %1").arg(table)), VeskError);
    EXPECT_THROW(site.db().emptyTable(Location::Root, AuditTrail::tableName()), VeskError);
    ASSERT_EQ(site.trail().size(), 1);
    EXPECT_EQ(site.trail().first().after, s(R"({"DUZ":10,"GIRIS":"2024-03-08 08:00:00"})"));
}

TEST(HandChangeTrail, RowsSurviveACarryOverAndARestoreOfALaterBackup)
{
    Site site;
    MovementCorrection(site.db(), site.names()).post(site.ali, Moment(), at(8, 8, 0));
    ScriptedPrompter prompter;
    Progress progress;
    const CarryOver::Outcome carried =
        CarryOver(site.home.settings(), QDate(2024, 3, 1), site.home.clock()).run(prompter, progress);
    ASSERT_EQ(carried.result, CarryOver::Result::Completed) << carried.message.toStdString();
    ASSERT_EQ(site.trail().size(), 1);

    MovementCorrection(site.db(), site.names()).post(site.ali, Moment(), at(8, 17, 0));
    Progress backupProgress;
    const BackupOutcome backup =
        BackupJob::forSettings(site.home.settings(), Moment::fromDateTime(QDate(2024, 5, 20), QTime(11, 0)))
            .run(backupProgress);
    ASSERT_EQ(backup.result, BackupResult::Success);
    const QList<AuditEntry> atBackup = site.trail();
    ASSERT_EQ(atBackup.size(), 2);

    // Restore needs the tables closed; a fresh connection reads afterwards.
    const ProgramSettings settings = site.home.settings();
    ScriptedPrompter yes;
    yes.queueAnswer(Prompter::Yes);
    Progress restoreProgress;
    site.home.closeDb();
    const RestoreOutcome restored = RestoreJob(settings, backup.zipPath, Moment::fromDateTime(QDate(2024, 5, 20), QTime(12, 0)))
                                        .run(yes, restoreProgress);
    ASSERT_TRUE(restored.restored);
    const QList<AuditEntry> after = site.trail();
    ASSERT_EQ(after.size(), 2);
    EXPECT_EQ(after.last().after, atBackup.last().after);
}
