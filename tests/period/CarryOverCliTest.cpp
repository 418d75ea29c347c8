#include "PeriodTestData.h"

#include "period/CarryOver.h"
#include "store/Database.h"
#include "support/CliRunner.h"
#include "support/TempHome.h"

#include <QDirIterator>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QTemporaryDir>
#include <QThread>

#include <cstdio>

#include <gtest/gtest.h>

using namespace PeriodTestData;
using namespace Qt::Literals::StringLiterals;

namespace {
QString dataFileOf(const QString &home)
{
    return home + u"Veri/VelmoraVESK.db"_s;
}

// The main settings file stays behind: it names the original's folders.
void copyFolder(const QString &from, const QString &to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + file.mid(from.size());
        if (file.mid(from.size()) == u"VelmoraVESK.ini"_s)
            continue;
        QDir().mkpath(QFileInfo(target).path());
        QFile::copy(file, target);
    }
}

// Three months of punches for many persons, so that the change takes long
// enough to be interrupted at many points.
void fillManyPersons(const ProgramSettings &settings, int persons)
{
    Database db(settings.dataFile(), settings.rootFile());
    Transaction tx(db);
    QSqlQuery punch = db.prepare(u"INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"ONAY\", \"MESAI\", \"DUZ\") "
                                 "VALUES (?, ?, 0, 0, 0)"_s);
    for (int p = 1; p <= persons; ++p) {
        addPerson(db, p, u"Kişi %1"_s.arg(p));
        addLeave(db, p, u"2011-03-%1 00:00"_s.arg(1 + p % 27, 2, 10, QLatin1Char('0')),
                 u"2011-04-%1 00:00"_s.arg(1 + p % 27, 2, 10, QLatin1Char('0')));
        for (QDate d(2011, 2, 1); d <= QDate(2011, 5, 10); d = d.addDays(1)) {
            for (const char *t : {" 08:0", " 17:3"}) {
                punch.addBindValue(p);
                punch.addBindValue(
                    QString(d.toString(Qt::ISODate) + QString::fromLatin1(t) + QString::number(p % 10) + u":00"_s));
                Database::execPrepared(punch);
            }
        }
    }
    addShift(db, 1, u"Gündüz"_s);
    tx.commit();
}

struct CliHomeFixture
{
    CliHomeFixture() { home = dir.path() + u"/"_s; }
    QTemporaryDir dir;
    QString home;
};
} // namespace

TEST(CarryOverCli, QuestionsWithoutAnswersAreRefusedAndNothingChanges)
{
    TempHome home(TempHome::Tables::Prepared);
    fillManyPersons(home.settings(), 3);
    const CliResult first = runCli({u"carry-over"_s, u"--home"_s, home.path(), u"--month"_s, u"2011-02"_s});
    ASSERT_EQ(first.exitCode, 0) << first.err.toStdString();
    EXPECT_TRUE(first.out.contains(u"2011 Şubat  devredildi.."_s)) << first.out.toStdString();

    {
        Database db(home.settings().dataFile(), home.settings().rootFile());
        addPunch(db, 1, u"2011-02-03 07:00"_s); // a late import makes February due again
    }
    const QString before = digest(home.db(), carryOverTables(u"201102"_s));
    const CliResult refused = runCli({u"carry-over"_s, u"--home"_s, home.path(), u"--month"_s, u"2011-02"_s});
    EXPECT_EQ(refused.exitCode, 2) << refused.err.toStdString();
    EXPECT_TRUE(refused.err.contains(u"--answers"_s));
    const CliResult tooFew = runCli(
        {u"carry-over"_s, u"--home"_s, home.path(), u"--month"_s, u"2011-02"_s, u"--answers"_s, u"yes,yes"_s});
    EXPECT_EQ(tooFew.exitCode, 2);
    EXPECT_EQ(digest(home.db(), carryOverTables(u"201102"_s)), before);

    const CliResult notOldest = runCli(
        {u"carry-over"_s, u"--home"_s, home.path(), u"--month"_s, u"2011-03"_s, u"--answers"_s, u"y,y,y,y,y"_s});
    EXPECT_EQ(notOldest.exitCode, 2);
    EXPECT_TRUE(notOldest.err.contains(u"2011-02"_s)) << notOldest.err.toStdString();

    const CliResult yes = runCli({u"carry-over"_s, u"--home"_s, home.path(), u"--month"_s, u"2011-02"_s,
                                  u"--answers"_s, u"yes,yes,yes,yes,yes"_s});
    EXPECT_EQ(yes.exitCode, 0) << yes.err.toStdString();
    EXPECT_EQ(home.db().scalar(u"SELECT count(*) FROM \"201102Kay\" WHERE \"GIRIS\" = '2011-02-03 07:00:00'"_s).toInt(),
              1);
}

TEST(CarryOverCli, PeriodOpenAndCurrentSwitchTheResultTables)
{
    TempHome home(TempHome::Tables::Prepared);
    fillManyPersons(home.settings(), 2);
    ASSERT_EQ(runCli({u"carry-over"_s, u"--home"_s, home.path(), u"--month"_s, u"2011-02"_s}).exitCode, 0);
    Database &db = home.db();
    db.exec(u"INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\") VALUES (10, 'Güncel')"_s);
    db.exec(u"CREATE TABLE \"Sc201102\" AS SELECT * FROM \"Sonuc\""_s);
    db.exec(u"CREATE TABLE \"Tm201102\" AS SELECT * FROM \"TopSonuc\" WHERE 0"_s);
    db.exec(u"INSERT INTO \"Tm201102\" (\"KayitNo\", \"Sicil\", \"AdSoyad\") VALUES (5, 10, 'Şubat')"_s);

    const CliResult open = runCli({u"period"_s, u"--home"_s, home.path(), u"--open"_s, u"2011-02"_s});
    EXPECT_EQ(open.exitCode, 0) << open.err.toStdString();
    EXPECT_TRUE(open.out.startsWith(u"201102Per 201102Mes 201102Iz 201102Kay 201102Yer Sonuc TopSonuc"_s))
        << open.out.toStdString();
    EXPECT_EQ(db.scalar(u"SELECT \"AdSoyad\" FROM \"TopSonuc\""_s).toString(), u"Şubat"_s);
    const CliResult back = runCli({u"period"_s, u"--home"_s, home.path(), u"--current"_s});
    EXPECT_EQ(back.exitCode, 0) << back.err.toStdString();
    EXPECT_EQ(db.scalar(u"SELECT \"AdSoyad\" FROM \"TopSonuc\""_s).toString(), u"Güncel"_s);
    EXPECT_EQ(runCli({u"period"_s, u"--home"_s, home.path(), u"--open"_s, u"2010-01"_s}).exitCode, 2);
}

// The carry-over killed at random moments after its backup: the tables are
// always whole, either as before or as after, never a mixture.
TEST(CarryOverCli, KilledAtRandomPointsLeavesTheStateBeforeOrAfter)
{
    CliHomeFixture base;
    {
        ProgramSettings settings = ProgramSettings::forHome(ProgramFolder(base.home));
        ASSERT_EQ(runCli({u"init"_s, u"--home"_s, base.home}).exitCode, 0);
        fillManyPersons(settings, 150);
    }
    ASSERT_EQ(runCli({u"carry-over"_s, u"--home"_s, base.home, u"--month"_s, u"2011-02"_s}).exitCode, 0);
    {
        // A second carry-over of the same month replaces three archives and
        // appends late punches to the movements archive.
        Database db(dataFileOf(base.home), base.home + u"Veri/VelmoraVESKKok.db"_s);
        Transaction tx(db);
        for (int p = 1; p <= 150; p += 3)
            addPunch(db, p, u"2011-02-04 06:00"_s);
        addPerson(db, 1000, u"Yeni"_s);
        tx.commit();
    }
    const QStringList tables = carryOverTables(u"201102"_s);
    const auto state = [&tables](const QString &home) {
        Database db(dataFileOf(home), home + u"Veri/VelmoraVESKKok.db"_s);
        return digest(db, tables);
    };
    const QStringList args = {u"carry-over"_s, u"--month"_s, u"2011-02"_s, u"--answers"_s, u"no,no,no,yes,yes"_s};
    const QString before = state(base.home);

    // One whole run gives the state after and how long the change takes.
    CliHomeFixture reference;
    copyFolder(base.home, reference.home);
    QProcess whole;
    whole.start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), args + QStringList{u"--home"_s, reference.home});
    ASSERT_TRUE(whole.waitForReadyRead(60000));
    QElapsedTimer changeTime;
    while (!whole.readAll().contains(CarryOver::safetyCopyText().toUtf8()))
        ASSERT_TRUE(whole.waitForReadyRead(60000));
    changeTime.start();
    ASSERT_TRUE(whole.waitForFinished(120000));
    const qint64 changeMs = qMax<qint64>(changeTime.elapsed(), 20);
    ASSERT_EQ(whole.exitCode(), 0) << whole.readAllStandardError().toStdString();
    const QString after = state(reference.home);
    ASSERT_TRUE(before != after);

    const quint32 seed = QRandomGenerator::global()->generate();
    QRandomGenerator random(seed);
    int sawBefore = 0;
    int sawAfter = 0;
    for (int run = 0; run < 8; ++run) {
        CliHomeFixture trial;
        copyFolder(base.home, trial.home);
        QProcess process;
        process.start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), args + QStringList{u"--home"_s, trial.home});
        QByteArray seen;
        while (!seen.contains(CarryOver::safetyCopyText().toUtf8()) && process.waitForReadyRead(60000))
            seen += process.readAll();
        const qint64 delay = qint64(random.bounded(quint32(changeMs * 11 / 10)));
        QThread::msleep(quint64(delay));
        process.kill();
        process.waitForFinished();

        Database db(dataFileOf(trial.home), trial.home + u"Veri/VelmoraVESKKok.db"_s);
        EXPECT_EQ(db.scalar(u"PRAGMA integrity_check"_s).toString(), u"ok"_s) << "seed " << seed << " run " << run;
        const QString now = digest(db, tables);
        EXPECT_TRUE(now == before || now == after) << now.left(300).toStdString()
            << "seed " << seed << " run " << run << " killed after " << delay << " of " << changeMs << " ms";
        sawBefore += now == before;
        sawAfter += now == after;
    }
    RecordProperty("killedBefore", sawBefore);
    RecordProperty("killedAfter", sawAfter);
    std::printf("kill test: %d runs ended before, %d after (change takes %lld ms, seed %u)\n", sawBefore, sawAfter,
                static_cast<long long>(changeMs), seed);
}
