#include "app/ui/TFrmAna.h"
#include "backup/BackupSchedule.h"
#include "backup/BackupScheduler.h"
#include "backup/ui/BackupController.h"
#include "common/Prompter.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "reports/engine/ReportDocument.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QMenu>
#include <QPointer>
#include <QTest>

namespace {
const QString BackupQuestion = QStringLiteral("Yedek almak için Tamam butonuna basınız.");

void addTotals(TempHome &home, int persons)
{
    Database &db = home.db();
    db.begin();
    for (int i = 0; i < persons; ++i) {
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\") VALUES (?, 'Ayşe', ?)"),
                {100 + i, QStringLiteral("Işık %1").arg(i)});
        db.exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\", \"NorGun\", \"Norsa\") VALUES (?, ?, 20, 9600)"),
                {100 + i, QStringLiteral("Ayşe Işık %1").arg(i)});
    }
    db.commit();
}
} // namespace

// Several windows hold the busy state at once; each gives back only its own.
class BusyStateTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aReportEndingWhileTheTerminalWindowIsOpenLeavesNothingBusyOnceBothAreGone()
    {
        TempHome home;
        addTotals(home, 40);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        // The daily backup at 08:00, not taken yet; it is 10:00.
        BackupScheduler &scheduler = main.backup()->scheduler();
        QVERIFY(scheduler.hasDailyTimer());

        bool previewed = false;
        QPointer<TFrmRaporMonitor> report = new TFrmRaporMonitor(
            home.db(), home.settings(), prompter, home.clock(), 1,
            [&](std::shared_ptr<ReportDocument>, const QString &, int) { previewed = true; });
        report->show();
        report->prepare();
        QVERIFY(report->isPreparing());
        QVERIFY(ApplicationBusy::isSet());

        auto terminals = std::make_unique<TFrmTermPersonel>(home.db(), home.settings().tableNames, prompter, home.clock());
        terminals->show();
        QTRY_VERIFY(previewed);
        QTRY_VERIFY(report.isNull());

        // The terminal window still holds the program: no backup now, a retry soon.
        QVERIFY(ApplicationBusy::isSet());
        main.updateCommandStates();
        QVERIFY(!main.backupMenu()->isEnabled());
        scheduler.dailyTimerFired();
        QCOMPARE(scheduler.dailyTimer()->interval(), BackupSchedule::RetryIntervalMs);
        QVERIFY(!prompter.texts().contains(BackupQuestion));

        terminals.reset();
        QVERIFY(!ApplicationBusy::isSet());
        main.updateCommandStates();
        QVERIFY(main.backupMenu()->isEnabled());
        // The next try asks for the backup instead of waiting again.
        QVERIFY(!main.hasOpenChildWindows());
        prompter.queueAnswer(Prompter::Cancel);
        scheduler.dailyTimerFired();
        QVERIFY(prompter.texts().contains(BackupQuestion));
        QVERIFY(!scheduler.dailyTimer()->isActive());
    }

    void holdersEndingInAnyOrderLeaveTheProgramFree()
    {
        QVERIFY(!ApplicationBusy::isSet());
        auto first = std::make_unique<ApplicationBusy::Scope>();
        auto second = std::make_unique<ApplicationBusy::Scope>();
        first.reset();
        QVERIFY(ApplicationBusy::isSet());
        auto third = std::make_unique<ApplicationBusy::Scope>();
        second.reset();
        QVERIFY(ApplicationBusy::isSet());
        third.reset();
        QVERIFY(!ApplicationBusy::isSet());
    }
};

QTEST_MAIN(BusyStateTest)
#include "BusyStateTest.moc"
