#include "PunchTestData.h"

#include "support/CliRunner.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QSet>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QThread>

#include <gtest/gtest.h>

using namespace PunchTestData;

namespace {

constexpr int Persons = 200;
// Large enough that the run is still storing when its first journal batch
// reaches the disk.
constexpr int Records = 200000;

QString writeFile(const QTemporaryDir &dir, const QString &name, const QByteArray &text)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    EXPECT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
    return path;
}

// "NO|YYYY-MM-DD HH:MM:SS" of every stored movement; `rows` counts them
// with any doubles.
QSet<QString> storedPunches(Database &db, qint64 &rows)
{
    QSqlQuery q = db.exec(QStringLiteral("SELECT p.\"NO\", k.\"GIRIS\" FROM \"Kayitlar\" k JOIN \"Personel\" p "
                                         "ON p.\"KAYITNO\" = k.\"KAYITNO\""));
    QSet<QString> punches;
    rows = 0;
    while (q.next()) {
        punches.insert(QString::number(q.value(0).toLongLong()) + QLatin1Char('|') + q.value(1).toString());
        ++rows;
    }
    return punches;
}

// The same key for every journal line of the download's day files.
QSet<QString> journalledPunches(const QString &depoDir, bool &complete)
{
    QSet<QString> punches;
    complete = true;
    for (const QString &name : QDir(depoDir).entryList({QStringLiteral("Vlm*.txt")})) {
        bool crLf = true;
        for (const QString &line : journalLines(depoDir + name, &crLf)) {
            const QStringList f = line.split(QLatin1Char(' '));
            if (f.size() != 7) {
                complete = false;
                continue;
            }
            const QDateTime t = QDateTime::fromString(f[3] + QLatin1Char(' ') + f[4],
                                                      QStringLiteral("dd.MM.yyyy HH:mm:ss"));
            punches.insert(QString::number(f[2].toLongLong()) + QLatin1Char('|')
                           + t.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")));
        }
        complete = complete && crLf;
    }
    return punches;
}

} // namespace

// A download killed while it stores (power cut, crash) loses nothing: the
// terminal keeps its log until every record is stored and journalled, and
// the next download stores each record exactly once.
TEST(DownloadKill, AKilledDownloadLosesAndDoublesNothing)
{
    QTemporaryDir dir;
    TempHome home;
    QByteArray users;
    {
        Transaction tx(home.db());
        for (int no = 1; no <= Persons; ++no) {
            addPerson(home.db(), PersonSpec(no, 100000 + no));
            users += QStringLiteral("%1,KISI %1,%2,,0\n").arg(no).arg(100000 + no).toLatin1();
        }
        tx.commit();
    }
    QByteArray log;
    const QDateTime start(QDate(2024, 3, 1), QTime(6, 0));
    for (int i = 0; i < Records; ++i)
        log += QStringLiteral("%1,%2\n")
                   .arg(1 + i % Persons)
                   .arg(start.addSecs(qint64(i / Persons) * 60).toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")))
                   .toLatin1();
    TermsimProcess sim({QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--users"),
                        writeFile(dir, QStringLiteral("users.csv"), users), QStringLiteral("--log"),
                        writeFile(dir, QStringLiteral("log.csv"), log)});
    ASSERT_TRUE(sim.isReady()) << sim.errorText().toStdString();
    DeviceRow terminal = device(1);
    terminal.ip = sim.host();
    terminal.port = sim.port();
    addDevice(home.db(), terminal);
    const auto logCount = [&] { return sim.state(sim.port()).value(QStringLiteral("logCount")).toInt(-1); };
    const QString depo = home.settings().folder.depoDir();
    const QStringList download {QStringLiteral("download"), QStringLiteral("--home"), home.path(),
                                QStringLiteral("--erase")};

    QProcess run;
    run.start(QStringLiteral(VESK_BINARY_DIR "/vesk-cli"), download);
    ASSERT_TRUE(run.waitForStarted());
    // Kill it once its first journal batch is on the disk: it is then in the
    // middle of storing the terminal's records.
    bool storing = false;
    for (int i = 0; i < 30000 && !storing && run.state() == QProcess::Running; ++i) {
        const QStringList journals = QDir(depo).entryList({QStringLiteral("Vlm*.txt")});
        storing = !journals.isEmpty() && QFileInfo(depo + journals.first()).size() > 0;
        if (!storing)
            QThread::msleep(1);
    }
    ASSERT_TRUE(storing) << "the download was not seen storing";
    ASSERT_EQ(run.state(), QProcess::Running) << "the download ended before it could be killed: give it more records";
    run.kill();
    ASSERT_TRUE(run.waitForFinished(10000));
    EXPECT_EQ(run.exitStatus(), QProcess::CrashExit);

    // One transaction per terminal: all of its records or none. Whatever is
    // stored is journalled, and the terminal was not erased.
    qint64 rows = 0;
    QSet<QString> stored = storedPunches(home.db(), rows);
    EXPECT_TRUE(rows == 0 || rows == Records) << rows;
    bool whole = false;
    const QSet<QString> journalledBefore = journalledPunches(depo, whole);
    EXPECT_TRUE(whole) << "a journal line was cut";
    EXPECT_TRUE(journalledBefore.contains(stored));
    if (rows < Records) {
        EXPECT_EQ(logCount(), Records);
    }

    const CliResult again = runCli(download);
    ASSERT_EQ(again.exitCode, 0) << again.err.toStdString() << again.out.toStdString();
    EXPECT_TRUE(again.out.contains(QStringLiteral("     Kayıtlar Silindi"))) << again.out.toStdString();
    stored = storedPunches(home.db(), rows);
    EXPECT_EQ(rows, Records);
    EXPECT_EQ(stored.size(), Records);
    EXPECT_EQ(logCount(), 0);
    const QSet<QString> journalled = journalledPunches(depo, whole);
    EXPECT_TRUE(whole);
    EXPECT_EQ(journalled, stored);
}
