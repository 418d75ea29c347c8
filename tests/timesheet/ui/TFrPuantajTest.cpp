/*
 * Tests the timesheet window end to end: its opening state from settings, the selected-only switch
 * and when it is stored, and choosing persons in the modal picker. It also covers background runs
 * that fill the daily and total result tables, stopping a run with Escape, saving results as a
 * period, opening from the main window, refused date ranges, and a lock held elsewhere. addSite
 * seeds one shift, three persons and five days of punches, and setWeek fixes a seven-day range.
 * Tests wait on runFinished, whose first argument is true only for a stopped run.
 */
#include "settings/ProgramSettings.h"
#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "store/Database.h"
#include "store/RunLock.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"
#include "timesheet/PeriodSave.h"
#include "definitions/SelectionTable.h"
#include "definitions/ui/TFrmPerSec.h"
#include "timesheet/TimesheetRunBusy.h"
#include "timesheet/ui/TFrKaydet.h"
#include "timesheet/ui/TFrPuantaj.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

namespace {
// Three persons on a day shift 08:00-17:00, each punching in and out on
// every weekday of 4-8 March 2024.
void addSite(TempHome &home)
{
    Database &db = home.db();
    const PeriodTableNames &names = home.settings().tableNames;
    // One shift numbered 1. Every person inserted below points at it through MESAI1 = 1.
    db.exec(QStringLiteral("INSERT INTO %1 (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"BasYemek\", \"BitYemek\", "
                           "\"Tatil1\", \"HHT\", \"NormalFazla\") "
                           "VALUES (1, 'Gündüz', '08:00:00', '17:00:00', '12:00:00', '13:00:00', 6, 7, 1)")
                .arg(Database::qualified(Location::Data, names.shifts())));
    // Persons get NO 101, 102 and 103 and SICILNO S-101 to S-103, in list order. The selection
    // test expects Ayşe Kaya as 102.
    const QStringList people = {QStringLiteral("Ali Veli"), QStringLiteral("Ayşe Kaya"), QStringLiteral("Can Demir")};
    for (int i = 0; i < people.size(); ++i) {
        // Each name has exactly one space, so name[0] is the first name and name[1] the last name.
        const QStringList name = people[i].split(QLatin1Char(' '));
        db.exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\", \"SICILNO\", \"MESAI1\") "
                               "VALUES (?, ?, ?, ?, 1)")
                    .arg(Database::qualified(Location::Data, names.persons())),
                {double(101 + i), name[0], name[1], QStringLiteral("S-%1").arg(101 + i)});
        // KAYITNO is not given in the insert, so it is read back as the column maximum. That is
        // the newest person while this loop only adds rows, and the movements below refer to it.
        const qlonglong kayitNo = db.scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM %1")
                                                .arg(Database::qualified(Location::Data, names.persons())))
                                      .toLongLong();
        // 4 to 8 March 2024 are Monday to Friday. Each day gets one punch at shift start and one
        // at shift end, so each person has 10 movements.
        for (int day = 4; day <= 8; ++day) {
            for (const char *time : {"08:00:00", "17:00:00"})
                db.exec(QStringLiteral("INSERT INTO %1 (\"KAYITNO\", \"GIRIS\") VALUES (?, ?)")
                            .arg(Database::qualified(Location::Data, names.movements())),
                        {double(kayitNo), QStringLiteral("2024-03-%1 %2").arg(day, 2, 10, QLatin1Char('0'))
                                              .arg(QLatin1String(time))});
        }
    }
}

// Counts the rows of a data-location table by name. The tests compare result and period tables
// against 3 per person total or 3 * 7 daily.
int rowCount(TempHome &home, const QString &table)
{
    return home.db().scalar(QStringLiteral("SELECT count(*) FROM %1").arg(Database::qualified(Location::Data, table))).toInt();
}

// Monday 4 to Sunday 10 March 2024 is seven days. Each person yields seven daily result rows (3 *
// 7 = 21), even though only five of those days have punches.
void setWeek(TFrPuantaj &window)
{
    window.startDate()->setDate(QDate(2024, 3, 4));
    window.endDate()->setDate(QDate(2024, 3, 10));
}

// Holds the run at its first person until released, so that a test can
// press Escape while the run is certainly going on.
class RunGate
{
public:
    explicit RunGate(TFrPuantaj &window)
    {
        // Because the connection is direct, the lambda runs on the thread that emits textChanged,
        // so the worker itself blocks here.
        QObject::connect(
            &window.progress(), &Progress::textChanged, &window.progress(),
            [this](const QString &) {
                // Only the first text change holds the worker. Later changes pass straight
                // through, so after release() the run goes on unhindered.
                if (m_held)
                    return;
                m_held = true;
                // Wakes the test thread first, then waits for a permit that only release() gives.
                m_reached.release();
                m_open.acquire();
            },
            Qt::DirectConnection);
    }
    // Blocks the test thread until the worker reaches the gate. Each waitUntilHeld() needs a later
    // release(), or the worker stays blocked and finished.wait times out.
    void waitUntilHeld() { m_reached.acquire(); }
    void release() { m_open.release(); }

private:
    bool m_held = false; // touched by the worker only
    // Both semaphores start with zero permits, so each acquire() waits for the matching release()
    // on the other thread.
    QSemaphore m_reached;
    QSemaphore m_open;
};
} // namespace

class TFrPuantajTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // With secilenler true and an empty selection list, Select is enabled but Start is not. Start
    // is the default button, so Enter starts a run. The expected title ends in a space.
    void opensWithTheStoredRangeAndSwitch()
    {
        TempHome home;
        home.settings().rapBaslangic = Moment::fromDate(QDate(2024, 2, 1));
        home.settings().rapBitis = Moment::fromDate(QDate(2024, 2, 29));
        home.settings().secilenler = true;
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        QCOMPARE(window.windowTitle(), QStringLiteral("Puantaj "));
        QCOMPARE(window.startDate()->date(), QDate(2024, 2, 1));
        QCOMPARE(window.endDate()->date(), QDate(2024, 2, 29));
        QVERIFY(window.selectedOnlyBox()->isChecked());
        // Ticked with an empty selection list: choose, but nothing to start.
        QVERIFY(window.selectButton()->isEnabled());
        QVERIFY(!window.startButton()->isEnabled());
        QVERIFY(window.startButton()->isDefault());
    }

    // Each user click writes secilenler at once. It also swaps Select and Start: ticked enables
    // Select and disables Start while the list is empty, and unticked re-enables Start.
    void theSelectionSwitchFollowsTheClickRule()
    {
        TempHome home;
        home.settings().secilenler = false;
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        QVERIFY(!window.selectButton()->isEnabled());
        QVERIFY(window.startButton()->isEnabled());
        QTest::mouseClick(window.selectedOnlyBox(), Qt::LeftButton);
        QVERIFY(home.settings().secilenler);
        QVERIFY(window.selectButton()->isEnabled());
        QVERIFY(!window.startButton()->isEnabled());
        QTest::mouseClick(window.selectedOnlyBox(), Qt::LeftButton);
        QVERIFY(!home.settings().secilenler);
        QVERIFY(window.startButton()->isEnabled());
    }

    void aSwitchSetByACallerIsNotStored()
    {
        TempHome home;
        home.settings().secilenler = false;
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        // After setSelectedOnly(true, false), user clicks are no longer stored either. Two clicks
        // bring the box back to ticked, while secilenler stays false.
        window.setSelectedOnly(true, false);
        QTest::mouseClick(window.selectedOnlyBox(), Qt::LeftButton);
        QTest::mouseClick(window.selectedOnlyBox(), Qt::LeftButton);
        QVERIFY(window.selectedOnlyBox()->isChecked());
        QVERIFY(!home.settings().secilenler);
    }

    void choosingPersonsStoresThemInTheSelectionList()
    {
        TempHome home;
        addSite(home);
        home.settings().secilenler = true;
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        QVERIFY(!window.startButton()->isEnabled());
        // The dialog is modal: act on it once it shows, choose "Ayşe Kaya".
        QTimer::singleShot(0, this, [] {
            auto *dialog = qobject_cast<TFrmPerSec *>(QApplication::activeModalWidget());
            QVERIFY(dialog);
            dialog->searchEdit()->setText(QStringLiteral("ayşe"));
            // Retries until the search text has filtered the list down to the single match.
            QTRY_COMPARE(dialog->personList()->topLevelItemCount(), 1);
            dialog->personList()->topLevelItem(0)->setSelected(true);
            QTest::mouseClick(dialog->addButton(), Qt::LeftButton);
            QCOMPARE(dialog->selectedList()->topLevelItemCount(), 1);
            QTest::mouseClick(dialog->okButton(), Qt::LeftButton);
        });
        QTest::mouseClick(window.selectButton(), Qt::LeftButton);
        // OK stored the choice in the General selection table as one row: person 102 at position
        // 1. That enables Start.
        const QList<SelectionTable::Row> rows = SelectionTable(home.db(), SelectionTable::General).rows();
        QCOMPARE(rows.size(), 1);
        QCOMPARE(rows[0].no, 102.0);
        QCOMPARE(rows[0].otosira, 1);
        QVERIFY(window.startButton()->isEnabled());
    }

    void aRunFillsTheResultTables()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        setWeek(window);
        QSignalSpy finished(&window, &TFrPuantaj::runFinished);
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        // The run is under way right after the click: the message shows the Escape hint, and
        // Start, Save and the date inputs are locked.
        QVERIFY(window.isRunning());
        QCOMPARE(window.messageLabel()->text(), QStringLiteral("Durdurmak için ESC ..."));
        QVERIFY(!window.startButton()->isEnabled());
        QVERIFY(!window.saveButton()->isEnabled());
        QVERIFY(!window.startDate()->isEnabled());
        // Waits up to 20 s. The argument false means the run was not stopped.
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(window.messageLabel()->text(), ExpectedTexts::TimesheetCompleted);
        QVERIFY(window.startButton()->isEnabled());
        QVERIFY(window.saveButton()->isEnabled());
        QCOMPARE(window.progressBar()->value(), 100);
        // Three totals, one per person, and 21 daily rows, one per person and day. The run also
        // stores its range back into settings.
        QCOMPARE(rowCount(home, home.settings().tableNames.totalResults()), 3);
        QCOMPARE(rowCount(home, home.settings().tableNames.dailyResults()), 3 * 7);
        QCOMPARE(home.settings().rapBaslangic, Moment::fromDate(QDate(2024, 3, 4)));
        QCOMPARE(home.settings().rapBitis, Moment::fromDate(QDate(2024, 3, 10)));
    }

    void aSelectedRunComputesTheListedPersonsOnly()
    {
        TempHome home;
        addSite(home);
        // Only person 103 is listed, so the run writes one total row, whose Sicil is 103.
        SelectionTable(home.db(), SelectionTable::General).apply({}, {SelectionTable::Row{0, 3, 103, {}, {}, {}, {}, {}}});
        home.settings().secilenler = true;
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        setWeek(window);
        QSignalSpy finished(&window, &TFrPuantaj::runFinished);
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        QCOMPARE(rowCount(home, home.settings().tableNames.totalResults()), 1);
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT \"Sicil\" FROM \"TopSonuc\"")).toDouble(), 103.0);
    }

    void escapeAndYesStopsTheRunAndLeavesNoResults()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        setWeek(window);
        RunGate gate(window);
        QSignalSpy finished(&window, &TFrPuantaj::runFinished);
        QSignalSpy rejected(&window, &QDialog::rejected);
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        // Waits until the worker is held at its first person, so Escape is certain to arrive
        // mid-run.
        gate.waitUntilHeld();
        // The label is updated through the event loop, hence the retrying compare.
        QTRY_COMPARE(window.personLabel()->text(), QStringLiteral("Ali Veli"));
        // Yes is queued before Escape, because the prompter answers during the key press.
        prompter.queueAnswer(Prompter::Yes);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records()[0].caption, QStringLiteral("Puantaj"));
        QCOMPARE(prompter.records()[0].text, TFrPuantaj::stopQuestion());
        QCOMPARE(prompter.records()[0].icon, Prompter::Icon::Warning);
        // Escape during a run only asks. The window stays open, and the stop takes effect once the
        // gate is released.
        QCOMPARE(rejected.count(), 0); // Escape during a run does not close the window
        QVERIFY(window.isRunning());
        gate.release();
        QVERIFY(finished.wait(20000));
        // true marks a stopped run. Both result tables end empty, so a stopped run leaves no
        // partial rows.
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(window.messageLabel()->text(), ExpectedTexts::TimesheetStopped);
        QCOMPARE(rowCount(home, home.settings().tableNames.dailyResults()), 0);
        QCOMPARE(rowCount(home, home.settings().tableNames.totalResults()), 0);
        QVERIFY(window.startButton()->isEnabled());
    }

    void escapeAndNoLetsTheRunComplete()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        setWeek(window);
        RunGate gate(window);
        QSignalSpy finished(&window, &TFrPuantaj::runFinished);
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        gate.waitUntilHeld();
        // No keeps the run going, so after release it writes the full 21 daily and 3 total rows.
        prompter.queueAnswer(Prompter::No);
        QTest::keyClick(&window, Qt::Key_Escape);
        QCOMPARE(prompter.texts(), QStringList{TFrPuantaj::stopQuestion()});
        gate.release();
        QVERIFY(finished.wait(20000));
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(window.messageLabel()->text(), ExpectedTexts::TimesheetCompleted);
        QCOMPARE(rowCount(home, home.settings().tableNames.dailyResults()), 3 * 7);
        QCOMPARE(rowCount(home, home.settings().tableNames.totalResults()), 3);
    }

    void savingMarch2024TwiceFromTheWindowAsksBeforeOverwriting()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        setWeek(window);
        QSignalSpy finished(&window, &TFrPuantaj::runFinished);
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        // Cleared so that only the prompts from the saves below are compared.
        prompter.clear();

        // "&Kaydet" opens the period save window modally; save March 2024 in it.
        const auto saveMarch2024 = [this](int expectedListed) {
            QTimer::singleShot(0, this, [expectedListed] {
                auto *dialog = qobject_cast<TFrKaydet *>(QApplication::activeModalWidget());
                QVERIFY(dialog);
                QCOMPARE(dialog->savedList()->topLevelItemCount(), expectedListed);
                dialog->monthBox()->setCurrentIndex(2);
                dialog->yearBox()->setValue(2024);
                QTest::mouseClick(dialog->saveButton(), Qt::LeftButton);
                // accept() closes the modal window, so the click on window.saveButton() can
                // return.
                dialog->accept();
            });
        };
        saveMarch2024(0);
        QTest::mouseClick(window.saveButton(), Qt::LeftButton);
        QCOMPARE(prompter.texts(), QStringList{ExpectedTexts::PeriodSaved});
        // The period tables named for 2024, 3 hold a copy of the results: 3 totals.
        QCOMPARE(rowCount(home, PeriodSave::totalsName(2024, 3)), 3);

        prompter.clear();
        // Declining the overwrite leaves the stored daily period at its 21 rows.
        prompter.queueAnswer(Prompter::No);
        saveMarch2024(1);
        QTest::mouseClick(window.saveButton(), Qt::LeftButton);
        QCOMPARE(prompter.texts(), QStringList{PeriodSave::overwriteQuestion()});
        QCOMPARE(prompter.records()[0].icon, Prompter::Icon::Warning);
        QCOMPARE(rowCount(home, PeriodSave::dailyName(2024, 3)), 3 * 7);
    }

    void theMainWindowOpensItFromPuantaj()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        QVERIFY(QTest::qWaitForWindowExposed(&main));
        const CommandKey puantaj{CommandId::Puantaj, -1};
        QVERIFY(main.isCommandAvailable(*CommandTable::find(puantaj)));
        bool shown = false;
        // shown proves that the dialog actually appeared, since runCommand blocks until it closes.
        QTimer::singleShot(0, this, [&shown] {
            auto *window = qobject_cast<TFrPuantaj *>(QApplication::activeModalWidget());
            QVERIFY(window);
            shown = true;
            QCOMPARE(window->windowTitle(), QStringLiteral("Puantaj "));
            QTest::keyClick(window, Qt::Key_Escape); // not running: closes
        });
        main.runCommand(puantaj);
        QVERIFY(shown);
        // Escape on an idle window closed it, so no modal window is left.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void aBadRangeIsRefusedBeforeAnythingRuns_data()
    {
        QTest::addColumn<QDate>("from");
        QTest::addColumn<QDate>("to");
        QTest::addColumn<QString>("message");
        // 2024 is a leap year, so 1 Jan 2024 to 1 Jan 2025 is 367 days counting both ends, one
        // over the limit. The last two rows each put one end just outside 1900 to 2100.
        QTest::newRow("end before start") << QDate(2024, 3, 10) << QDate(2024, 3, 4)
                                          << QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
        QTest::newRow("367 days") << QDate(2024, 1, 1) << QDate(2025, 1, 1)
                                  << QStringLiteral("Tarih aralığı en çok 366 gün olabilir.");
        QTest::newRow("before 1900") << QDate(1899, 12, 31) << QDate(1900, 1, 31)
                                     << QStringLiteral("Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı.");
        QTest::newRow("after 2100") << QDate(2100, 12, 31) << QDate(2101, 1, 1)
                                    << QStringLiteral("Tarihler 01.01.1900 ile 31.12.2100 arasında olmalı.");
    }

    void aBadRangeIsRefusedBeforeAnythingRuns()
    {
        QFETCH(QDate, from);
        QFETCH(QDate, to);
        QFETCH(QString, message);
        TempHome home;
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        window.startDate()->setDate(from);
        window.endDate()->setDate(to);
        // A refused range is reported as a warning, and the run never starts, so Start stays
        // enabled.
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        QVERIFY(!window.isRunning());
        QCOMPARE(prompter.texts(), QStringList{message});
        QCOMPARE(prompter.records()[0].icon, Prompter::Icon::Warning);
        QVERIFY(window.startButton()->isEnabled());
    }

    void aRunGoingOnElsewhereIsReportedAndTheTablesStay()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrPuantaj window(home.db(), home.settings(), prompter);
        setWeek(window);
        QSignalSpy finished(&window, &TFrPuantaj::runFinished);
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        QVERIFY(finished.wait(20000));
        QCOMPARE(rowCount(home, home.settings().tableNames.dailyResults()), 3 * 7);
        prompter.clear();

        // Another workstation is computing the same tables.
        RunLock elsewhere(home.settings().dataFile(), home.settings().tableNames.dailyResults());
        QVERIFY(elsewhere.tryAcquire(0));
        // The start date changes to show that a refused run does not store its range: rapBaslangic
        // stays 4 March.
        window.startDate()->setDate(QDate(2024, 3, 5));
        QTest::mouseClick(window.startButton(), Qt::LeftButton);
        // A refused run still emits runFinished, after the busy warning. The earlier 21 daily rows
        // stay, and the inputs are enabled again.
        QVERIFY(finished.wait(20000));
        QCOMPARE(prompter.texts(), QStringList{TimesheetRunBusy().message()});
        QCOMPARE(prompter.records()[0].icon, Prompter::Icon::Warning);
        QCOMPARE(rowCount(home, home.settings().tableNames.dailyResults()), 3 * 7);
        QCOMPARE(home.settings().rapBaslangic, Moment::fromDate(QDate(2024, 3, 4)));
        QVERIFY(window.startButton()->isEnabled());
        QVERIFY(window.startDate()->isEnabled());
    }
};

QTEST_MAIN(TFrPuantajTest)
#include "TFrPuantajTest.moc"
