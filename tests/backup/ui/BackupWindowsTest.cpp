#include "common/ui/ChildWindowHost.h"
#include "backup/ui/BackupController.h"
#include "backup/ui/TFrYedekSec.h"
#include "backup/ui/TFrYedekleme.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimeEdit>
#include <QToolButton>

namespace {

// The main window as far as the backup sees it.
struct Host : ChildWindowHost
{
    bool open = false;
    QList<GlobalOperation> asked;
    Prompter *prompter = nullptr;

    bool hasOpenChildWindows() const override { return open; }
    bool closeChildWindowsFor(GlobalOperation operation) override
    {
        if (!open)
            return true;
        asked.append(operation);
        if (prompter->question(QStringLiteral("Uyarı"), closingQuestion(operation), Prompter::Yes | Prompter::No,
                               Prompter::Yes, Prompter::Icon::Warning)
            != Prompter::Yes)
            return false;
        open = false;
        return true;
    }
};

struct Fixture
{
    TempHome home;
    ScriptedPrompter prompter;
    Host host;
    QWidget mainWindow;
    BackupController backup{&mainWindow, home.settings(), prompter, home.clock(), host};

    explicit Fixture(TempHome::Tables tables = TempHome::Tables::Prepared)
        : home(tables)
    {
        host.prompter = &prompter;
        backup.setStartDelay(0);
    }
    QStringList zips()
    {
        return QDir(home.settings().medyaPath).entryList({QStringLiteral("*.zip")}, QDir::Files);
    }
};

} // namespace

class BackupWindowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void runBackupRecordsTheMomentAndSaysSo()
    {
        Fixture f;
        QCOMPARE(f.backup.runBackup(), BackupResult::Success);
        QCOMPARE(f.zips(), QStringList{QStringLiteral("20240315_1000.zip")});
        QCOMPARE(f.home.settings().sonYedek, f.home.clock().now());
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Yedekleme tamamlandı")});
        QCOMPARE(f.prompter.records().at(0).caption, ExpectedTexts::ApplicationTitle);
    }

    void nothingToBackUpAndFailureLeaveTheLastBackupAlone()
    {
        Fixture empty(TempHome::Tables::None);
        QCOMPARE(empty.backup.runBackup(), BackupResult::NothingToBackUp);
        QCOMPARE(empty.prompter.texts(), QStringList{QStringLiteral("Yedeklenecek veri bulunamadı ?")});
        QCOMPARE(empty.prompter.records().at(0).icon, Prompter::Icon::Error);
        QVERIFY(empty.home.settings().sonYedek.isEmpty());

        Fixture failing;
        QFile blocker(failing.home.path() + QStringLiteral("engel"));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        failing.home.settings().medyaPath = blocker.fileName() + QStringLiteral("/Yedek/");
        QCOMPARE(failing.backup.runBackup(), BackupResult::Failure);
        QCOMPARE(failing.prompter.records().size(), 1);
        QVERIFY(failing.prompter.records().at(0).text.startsWith(QStringLiteral("Yedekleme işlemi yapılamadı!!")));
        QCOMPARE(failing.prompter.records().at(0).icon, Prompter::Icon::Warning);
        QVERIFY(failing.home.settings().sonYedek.isEmpty());
    }

    void backupWindowShowsTheFileBeingPacked()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrYedekleme window(home.settings(), home.clock(), prompter);
        window.setStartDelay(0);
        QCOMPARE(window.windowTitle(), QStringLiteral("Yedekleme"));
        QVERIFY(!(window.windowFlags() & Qt::WindowCloseButtonHint));
        window.exec();
        QCOMPARE(window.outcome().result, BackupResult::Success);
        QCOMPARE(window.upperLine()->text(), QStringLiteral("Bilgileriniz yedekleniyor..."));
        QCOMPARE(window.progressBar()->value(), 100);
        QVERIFY(window.lowerLine()->text().endsWith(QStringLiteral(".db")));
        QCOMPARE(window.zipPath(), home.settings().medyaPath + QStringLiteral("20240315_1000.zip"));
    }

    void backupNowAsksAndClosesChildWindowsFirst()
    {
        Fixture f;
        f.prompter.queueAnswer(Prompter::No);
        f.backup.backUpNow();
        QCOMPARE(f.prompter.texts(),
                 QStringList{QStringLiteral("Verileriniz yedeklenecek. Devam etmek istiyor musunuz?")});
        QVERIFY(f.zips().isEmpty());

        f.prompter.clear();
        f.host.open = true;
        f.prompter.queueAnswer(Prompter::Yes);
        f.prompter.queueAnswer(Prompter::No);
        f.backup.backUpNow();
        QCOMPARE(f.host.asked, QList<GlobalOperation>{GlobalOperation::BackupNow});
        QVERIFY(f.host.open);
        QVERIFY(f.zips().isEmpty());

        f.prompter.queueAnswer(Prompter::Yes);
        f.prompter.queueAnswer(Prompter::Yes);
        f.backup.backUpNow();
        QVERIFY(!f.host.open);
        QCOMPARE(f.zips().size(), 1);
    }

    void scheduleAsksBeforeTheAutomaticBackup()
    {
        // Weekly on Friday (2024-03-15 is one), never backed up: due at start.
        Fixture f;
        f.home.settings().yedekTuru = 2;
        f.home.settings().haftaGunu = 5;
        f.prompter.queueAnswer(Prompter::Cancel);
        f.backup.startSchedule();
        QTRY_COMPARE(f.prompter.records().size(), 1);
        QCOMPARE(f.prompter.records().at(0).text, QStringLiteral("Yedek almak için Tamam butonuna basınız."));
        QVERIFY(f.zips().isEmpty());

        // Daily, due, child windows open: the automatic backup's own question.
        Fixture daily;
        daily.home.settings().sonYedek = daily.home.clock().now().addDays(-1);
        daily.backup.startSchedule();
        QVERIFY(daily.backup.scheduler().hasDailyTimer());
        daily.host.open = true;
        daily.prompter.queueAnswer(Prompter::Yes);
        daily.backup.scheduler().dailyTimerFired();
        QCOMPARE(daily.host.asked, QList<GlobalOperation>{GlobalOperation::AutomaticBackup});
        QCOMPARE(daily.zips().size(), 1);
        QCOMPARE(daily.home.settings().sonYedek, daily.home.clock().now());
        QVERIFY(!daily.backup.scheduler().dailyTimer()->isActive());
    }

    void settingsDialogFillsEnablesAndStores()
    {
        TempHome home;
        ScriptedPrompter prompter;
        home.settings().yedekTuru = 4;
        home.settings().ayGunu = 14;
        home.settings().sonYedek = Moment::fromDateTime(QDate(2024, 3, 1), QTime(8, 0, 5));
        TFrYedekSec dialog(home.settings(), prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Veri Yedekleme"));
        QVERIFY(dialog.monthlyChoice()->isChecked());
        QCOMPARE(dialog.monthDayBox()->currentText(), QStringLiteral("15"));
        QCOMPARE(dialog.weekdayBox()->itemText(0), QStringLiteral("Pazar"));
        QCOMPARE(dialog.weekdayBox()->count(), 7);
        QCOMPARE(dialog.monthDayBox()->count(), 31);
        QCOMPARE(dialog.lastBackupLabel()->text(), QStringLiteral("01.03.2024 08:00:05"));
        QVERIFY(dialog.monthDayBox()->isEnabled());
        QVERIFY(!dialog.timeEdit()->isEnabled());
        QVERIFY(!dialog.weekdayBox()->isEnabled());

        dialog.weeklyChoice()->setChecked(true);
        QVERIFY(dialog.weekdayBox()->isEnabled());
        QVERIFY(!dialog.monthDayBox()->isEnabled());
        dialog.activeBox()->setChecked(false);
        for (QWidget *w : std::initializer_list<QWidget *>{dialog.dailyChoice(), dialog.weeklyChoice(), dialog.monthlyChoice(),
                                                           dialog.askBox(), dialog.weekdayBox()})
            QVERIFY(!w->isEnabled());
        dialog.activeBox()->setChecked(true);

        dialog.weekdayBox()->setCurrentIndex(3);
        dialog.askBox()->setChecked(false);
        prompter.queueFileName(QStringLiteral("/srv/yedekler/Yedek"));
        dialog.findChild<QToolButton *>()->click();
        QCOMPARE(dialog.targetEdit()->text(), QStringLiteral("/srv/yedekler/"));
        dialog.okButton()->click();
        QCOMPARE(home.settings().yedekTuru, 2);
        QCOMPARE(home.settings().haftaGunu, 3);
        QCOMPARE(home.settings().sor, 0);
        QCOMPARE(home.settings().medyaPath, QStringLiteral("/srv/yedekler/"));
    }

    void switchingTheBackupOffStopsTheDailyTimerAtOnce()
    {
        Fixture f;
        f.backup.startSchedule();
        QVERIFY(f.backup.scheduler().hasDailyTimer());
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<TFrYedekSec *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->activeBox()->setChecked(false);
            dialog->okButton()->click();
        });
        f.backup.showSettings();
        QCOMPARE(f.home.settings().yedekAktif, 0);
        QVERIFY(!f.backup.scheduler().hasDailyTimer());
    }
};

QTEST_MAIN(BackupWindowsTest)
#include "BackupWindowsTest.moc"
