#include "backup/BackupFileList.h"
#include "backup/BackupJob.h"
#include "backup/RestoreJob.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/VeskError.h"
#include "store/Database.h"
#include "store/RestoreSwap.h"
#include "store/RunLock.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRandomGenerator>
#include <QSqlRecord>
#include <QThread>

#include <gtest/gtest.h>

namespace {

QString s(const char *text)
{
    return QString::fromUtf8(text);
}

Moment at(int hour, int minute)
{
    return Moment::fromDateTime(QDate(2024, 5, 16), QTime(hour, minute));
}

// Every table of both files, each as a hash of its sorted rows.
QMap<QString, QByteArray> checksums(const ProgramSettings &settings)
{
    QMap<QString, QByteArray> sums;
    Database db(settings.dataFile(), settings.rootFile());
    for (const auto &[location, schema] : {std::pair{Location::Data, s("main")}, std::pair{Location::Root, Database::RootSchema}}) {
        for (const QString &table : db.allTables(location)) {
            QSqlQuery rows = db.exec(s("SELECT * FROM %1.\"%2\"").arg(schema, table));
            QStringList texts;
            while (rows.next()) {
                QStringList row;
                for (int i = 0; i < rows.record().count(); ++i)
                    row.append(rows.value(i).isNull() ? s("<null>") : rows.value(i).toString());
                texts.append(row.join(QLatin1Char('|')));
            }
            // An empty table says nothing of the state: the program creates the
            // current month's on-line and meal tables empty on its own clock.
            if (texts.isEmpty())
                continue;
            texts.sort();
            sums.insert(schema + QLatin1Char('.') + table,
                        QCryptographicHash::hash(texts.join(QLatin1Char('\n')).toUtf8(), QCryptographicHash::Sha1));
        }
    }
    return sums;
}

QString integrity(const QString &file)
{
    Database db(file, s(":memory:"));
    return db.scalar(s("PRAGMA main.integrity_check")).toString();
}

// A site with persons, punches and leave; `persons` × 40 punches.
void fill(const ProgramSettings &settings, int persons, int variant)
{
    Database db(settings.dataFile(), settings.rootFile());
    Transaction t(db);
    QSqlQuery person = db.prepare(s("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (?, ?)"));
    QSqlQuery punch = db.prepare(s("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"DUZ\") "
                                   "SELECT \"KAYITNO\", ?, 0 FROM \"Personel\" WHERE \"NO\" = ?"));
    for (int p = 1; p <= persons; ++p) {
        person.addBindValue(variant * 100000 + p);
        person.addBindValue(s("Kişi %1-%2").arg(variant).arg(p));
        Database::execPrepared(person);
        for (int d = 0; d < 40; ++d) {
            punch.addBindValue(QDateTime(QDate(2024, 4, 1).addDays(d / 2), QTime(d % 2 ? 17 : 8, variant))
                                   .toString(s("yyyy-MM-dd HH:mm:ss")));
            punch.addBindValue(variant * 100000 + p);
            Database::execPrepared(punch);
        }
    }
    db.exec(s("INSERT INTO \"Izinler\" (\"KAYITNO\", \"BAS\", \"SON\", \"IZIN\") SELECT \"KAYITNO\", "
              "'2024-04-10 08:00:00', '2024-04-10 17:00:00', ? FROM \"Personel\" WHERE \"NO\" = ?"),
            {variant + 1, variant * 100000 + 1});
    t.commit();
}

QString backUp(const ProgramSettings &settings, Moment now)
{
    Progress progress;
    const BackupOutcome outcome = BackupJob::forSettings(settings, now).run(progress);
    if (outcome.result != BackupResult::Success)
        throw VeskError(outcome.message);
    return outcome.zipPath;
}

RestoreOutcome restore(const ProgramSettings &settings, const QString &zip, Moment now,
                       Prompter::Button answer = Prompter::Yes)
{
    ScriptedPrompter prompter;
    prompter.queueAnswer(answer);
    Progress progress;
    return RestoreJob(settings, zip, now).run(prompter, progress);
}

QString refusal(const ProgramSettings &settings, const QString &zip)
{
    try {
        restore(settings, zip, at(12, 0));
    } catch (const VeskError &e) {
        return e.message();
    }
    return s("<geri yüklendi>");
}

void patch(const QString &path, qint64 offset, const QByteArray &bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.seek(offset));
    f.write(bytes);
}

} // namespace

TEST(RestoreJob, BringsBackEveryTableAndTheSafetyBackupBringsBackTheChanges)
{
    TempHome home;
    const ProgramSettings &settings = home.settings();
    fill(settings, 5, 1);
    const auto atBackup = checksums(settings);
    const QString zip = backUp(settings, at(8, 0));

    fill(settings, 3, 2);
    {
        Database db(settings.dataFile(), settings.rootFile());
        db.exec(s("UPDATE \"Personel\" SET \"ISIM\" = 'Değişti' WHERE \"NO\" = 100001"));
        db.exec(s("DELETE FROM \"Kayitlar\" WHERE \"GIRIS\" < '2024-04-05'"));
        db.exec(s("DELETE FROM \"Izinler\""));
    }
    const auto changed = checksums(settings);
    ASSERT_NE(changed, atBackup);

    const RestoreOutcome outcome = restore(settings, zip, at(9, 0));
    ASSERT_TRUE(outcome.restored);
    EXPECT_EQ(checksums(settings), atBackup);
    EXPECT_TRUE(QFileInfo(outcome.safetyZip).fileName().startsWith(RestoreJob::safetyPrefix()))
        << outcome.safetyZip.toStdString();
    EXPECT_EQ(outcome.contents.version.toString(), s(VESK_VERSION));
    EXPECT_EQ(outcome.contents.written, QDateTime(QDate(2024, 5, 16), QTime(8, 0)));
    const QString described = outcome.contents.describe();
    EXPECT_TRUE(described.contains(s("Personel: 5 kayıt"))) << described.toStdString();
    EXPECT_TRUE(described.contains(s("Kayitlar: 200 kayıt"))) << described.toStdString();
    EXPECT_FALSE(QFileInfo::exists(RestoreSwap::markerPath(settings.dataFile())));

    const RestoreOutcome back = restore(settings, outcome.safetyZip, at(10, 0));
    ASSERT_TRUE(back.restored);
    EXPECT_EQ(checksums(settings), changed);
}

TEST(RestoreJob, AnsweringNoChangesNothing)
{
    TempHome home;
    fill(home.settings(), 2, 1);
    const QString zip = backUp(home.settings(), at(8, 0));
    fill(home.settings(), 2, 2);
    const auto before = checksums(home.settings());
    const RestoreOutcome outcome = restore(home.settings(), zip, at(9, 0), Prompter::No);
    EXPECT_FALSE(outcome.restored);
    EXPECT_EQ(checksums(home.settings()), before);
    EXPECT_EQ(QDir(home.settings().medyaPath).entryList({s("*.zip")}), QStringList{QFileInfo(zip).fileName()});
    EXPECT_TRUE(QDir(QFileInfo(home.settings().dataFile()).absolutePath()).entryList({s("*.geri-yukleme")}).isEmpty());
}

TEST(RestoreJob, RefusesWithOneLineAndChangesNothing)
{
    TempHome home;
    const ProgramSettings &settings = home.settings();
    fill(settings, 20, 1);
    const QString zip = backUp(settings, at(8, 0));
    fill(settings, 2, 2);
    const auto before = checksums(settings);

    const QString damaged = settings.medyaPath + s("bozuk.zip");
    ASSERT_TRUE(QFile::copy(zip, damaged));
    patch(damaged, QFileInfo(damaged).size() / 3, QByteArray(64, '\x5a'));

    const QString newer = settings.medyaPath + s("yeni.zip");
    ASSERT_TRUE(QFile::copy(zip, newer));
    const QByteArray stamp = s("VESK yedek " VESK_VERSION).toUtf8();
    ASSERT_EQ(stamp.size(), 16);
    patch(newer, QFileInfo(newer).size() - stamp.size(), "VESK yedek 9.1.0");

    // Another program's backup: same kind of zip, none of our table files.
    TempHome other(TempHome::Tables::None);
    QDir().mkpath(other.path() + s("Veri"));
    QFile notes(other.path() + s("Veri/Notlar.db"));
    ASSERT_TRUE(notes.open(QIODevice::WriteOnly));
    notes.write("not a table file");
    notes.close();
    Progress progress;
    const BackupOutcome foreignBackup =
        BackupJob(BackupFileList::Folders{other.path(), other.path() + s("Veri/"), other.path() + s("yok.db"), {}},
                  settings.medyaPath + s("yabanci"), at(7, 0))
            .run(progress);
    ASSERT_EQ(foreignBackup.result, BackupResult::Success) << foreignBackup.message.toStdString();

    const QString notAZip = settings.medyaPath + s("metin.zip");
    QFile text(notAZip);
    ASSERT_TRUE(text.open(QIODevice::WriteOnly));
    text.write("merhaba\n");
    text.close();

    struct Case
    {
        const char *name;
        QString zip;
        const char *expected;
    };
    const Case cases[] = {
        {"damaged", damaged, "Yedek dosyası bozuk"},
        {"not a zip", notAZip, "Yedek dosyası bozuk ya da zip dosyası değil"},
        {"foreign", foreignBackup.zipPath, "bu programın yedeği değil"},
        {"newer", newer, "daha yeni bir sürümüyle (VESK 9.1.0)"},
        {"missing", settings.medyaPath + s("yok.zip"), "Yedek dosyası bulunamadı"},
    };
    for (const Case &c : cases) {
        const QString message = refusal(settings, c.zip);
        EXPECT_TRUE(message.contains(s(c.expected))) << c.name << ": " << message.toStdString();
        EXPECT_FALSE(message.contains(QLatin1Char('\n'))) << c.name;
    }

    {
        RunLock run(settings.dataFile(), settings.tableNames.dailyResults());
        ASSERT_TRUE(run.tryAcquire(0));
        EXPECT_EQ(refusal(settings, zip), s("Bir puantaj hesabı sürüyor; hesap bitince geri yüklemeyi yeniden deneyin."));
    }
    {
        Database window(settings.dataFile(), settings.rootFile());
        window.scalar(s("SELECT count(*) FROM \"Personel\""));
        EXPECT_TRUE(refusal(settings, zip).startsWith(s("Tablolar başka bir pencerede ya da iş istasyonunda açık")));
    }

    EXPECT_EQ(checksums(settings), before);
    EXPECT_FALSE(QDir(settings.medyaPath).entryList().join(QLatin1Char(',')).contains(RestoreJob::safetyPrefix()));
    EXPECT_TRUE(QDir(QFileInfo(settings.dataFile()).absolutePath()).entryList({s("*.geri-yukleme")}).isEmpty());
    EXPECT_TRUE(restore(settings, zip, at(12, 0)).restored);
}

TEST(RestoreJob, KilledAtAnyMomentLeavesTheOldOrTheRestoredWholeState)
{
    TempHome home;
    const ProgramSettings &settings = home.settings();
    fill(settings, 150, 1);
    const QString zipA = backUp(settings, at(8, 0));
    const auto stateA = checksums(settings);
    fill(settings, 150, 2);
    const QString zipB = backUp(settings, at(8, 1));
    const auto stateB = checksums(settings);

    const QStringList common = {s("restore"), s("--home"), home.path(), s("--yes"), s("--zip")};
    QElapsedTimer timer;
    timer.start();
    const CliResult whole = runCli(common + QStringList{zipA});
    ASSERT_EQ(whole.exitCode, 0) << whole.err.toStdString();
    const qint64 span = qMax<qint64>(20, timer.elapsed());
    ASSERT_EQ(checksums(settings), stateA);

    QRandomGenerator random(27);
    for (int round = 0; round < 20; ++round) {
        const bool atA = checksums(settings) == stateA;
        QProcess process;
        process.start(s(VESK_BINARY_DIR "/vesk-cli"), common + QStringList{atA ? zipB : zipA});
        ASSERT_TRUE(process.waitForStarted());
        QThread::msleep(random.bounded(int(span)));
        process.kill();
        process.waitForFinished();

        ASSERT_NO_THROW(RestoreSwap::recover(settings.dataFile()));
        EXPECT_EQ(integrity(settings.dataFile()), s("ok")) << round;
        EXPECT_EQ(integrity(settings.rootFile()), s("ok")) << round;
        const auto now = checksums(settings);
        EXPECT_TRUE(now == stateA || now == stateB) << "round " << round << " left a mixed state";
    }
    const CliResult last = runCli(common + QStringList{zipB});
    ASSERT_EQ(last.exitCode, 0) << last.err.toStdString();
    EXPECT_EQ(checksums(settings), stateB);
}
