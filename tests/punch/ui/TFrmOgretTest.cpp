/*
 * Tests the device-operation windows TFrmOgret and TFrmOgretFace through their shared
 * DeviceStepsWindow interface: a device list, an operation list, a choice between all users and
 * selected users, and numbered steps whose enabled state follows those choices. The start button
 * asks a confirmation through ScriptedPrompter. On Yes it runs the chosen operation on each
 * checked device in turn, writes progress lines to a StatusListView and emits runFinished at the
 * end. Terminals come either from a setTerminalFactory fake that journals its calls, or from a
 * TermsimProcess that can be told to stay silent. Both let the tests check how Escape interrupts a
 * run.
 */
#include "common/Prompter.h"
#include "common/ui/StatusListView.h"
#include "punch/ui/TFrmOgret.h"
#include "punch/ui/TFrmOgretFace.h"
#include "punch/ui/TFrmTermPerSec.h"
#include "store/Database.h"
#include "support/FakeOperationTerminal.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QJsonArray>
#include <QJsonObject>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSemaphore>
#include <QSignalSpy>
#include <QTest>

namespace {
void addDevice(TempHome &home, int no, const QString &secili, const QString &model = QStringLiteral("Standart"))
{
    home.db().exec(QStringLiteral("INSERT INTO \"kok\".\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", "
                                  "\"SECILI\", \"TUR\", \"MODEL\", \"YONETIM\") "
                                  "VALUES (?, ?, 'Ethernet', '127.0.0.1', 4370, ?, 'VESK', ?, 'MANUEL')"),
                   {no, QStringLiteral("Kapı %1").arg(no), secili, model});
}

// Adds an active person (AKTIF 1), with NO bound as a double.
void addPerson(TempHome &home, int no, const QString &name)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"AKTIF\") VALUES (?, ?, 'Kaya', 1)"),
                   {double(no), name});
}

void choose(DeviceStepsWindow &w, int row)
{
    // Operation rows include separators; row 5 of TFrmOgret is one.
    w.operationList()->setCurrentRow(row);
}

bool enabled(DeviceStepsWindow &w, int step)
{
    // step(n) returns the widget of step n, and its enabled state tells whether the earlier
    // choices allow that step.
    return w.step(step)->isEnabled();
}
} // namespace

class TFrmOgretTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void stepsFollowTheDevicesTheOperationAndTheUsers()
    {
        TempHome home;
        addDevice(home, 1, QStringLiteral("EVET"));
        addDevice(home, 2, QStringLiteral("HAYIR"));
        ScriptedPrompter prompter;
        TFrmOgret w(home.db(), home.settings(), prompter, home.clock());
        QCOMPARE(w.windowTitle(), QStringLiteral("Cihaz İşlemleri"));
        QCOMPARE(w.deviceList()->count(), 2);
        // The item text quotes the device's IP and then gives its name.
        QCOMPARE(w.deviceList()->item(0)->text(), QStringLiteral(" \" 127.0.0.1 \"   Kapı 1"));
        QCOMPARE(w.deviceList()->item(0)->checkState(), Qt::Checked);
        QCOMPARE(w.deviceList()->item(1)->checkState(), Qt::Unchecked);
        // At the start a device is checked but no operation is chosen, so only steps 1 and 2 are
        // enabled.
        QVERIFY(enabled(w, 1) && enabled(w, 2) && !enabled(w, 3) && !enabled(w, 4));
        QVERIFY(w.selectedUsersButton()->isChecked());

        // With selected users and nobody selected, step 4 stays off until all users are chosen or
        // a selection is made.
        choose(w, 0); // "Kart öğret", nobody chosen yet
        QVERIFY(w.leaveCardBox()->isEnabled() && enabled(w, 3) && !enabled(w, 4));
        w.allUsersButton()->setChecked(true);
        QVERIFY(enabled(w, 4));
        w.selectedUsersButton()->setChecked(true);
        QVERIFY(!enabled(w, 4));
        w.setSelection({QStringLiteral("7")}, {QStringLiteral("ALİ KAYA")});
        QVERIFY(enabled(w, 4));
        choose(w, 3); // "Kullanıcı Öğret"
        // User teaching disables the leave-card box but keeps step 3.
        QVERIFY(!w.leaveCardBox()->isEnabled() && enabled(w, 3) && enabled(w, 4));
        choose(w, 5); // separator
        // Choosing the separator disables steps 3 and 4 again.
        QVERIFY(!enabled(w, 3) && !enabled(w, 4));
        choose(w, 6); // "Kayıtları Aktar"
        // Downloading records needs no user choice, so step 3 is off while step 4 is on.
        QVERIFY(!enabled(w, 3) && enabled(w, 4));
        w.deviceList()->item(0)->setCheckState(Qt::Unchecked);
        // Unchecking the only checked device disables step 2 and everything after it.
        QVERIFY(!enabled(w, 2) && !enabled(w, 3) && !enabled(w, 4));
        w.deviceList()->item(1)->setCheckState(Qt::Checked);
        // Checking the other device restores steps 2 and 4, because the download operation is
        // still chosen.
        QVERIFY(enabled(w, 2) && enabled(w, 4));
    }

    void withoutDevicesTheListSaysSo()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmOgret w(home.db(), home.settings(), prompter, home.clock());
        // An empty device table gives one placeholder item, and the list is disabled.
        QCOMPARE(w.deviceList()->count(), 1);
        QCOMPARE(w.deviceList()->item(0)->text(), QStringLiteral(" Tanımlı Cihaz Yok "));
        QVERIFY(!w.deviceList()->isEnabled());
        QVERIFY(!enabled(w, 2));
    }

    void startAsksTheOperationsQuestion_data()
    {
        // Each row pairs an operation row and the all-users flag with the caption and text of the
        // question that start should ask.
        QTest::addColumn<int>("row");
        QTest::addColumn<bool>("all");
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QString>("text");
        QTest::newRow("cards") << 0 << false << QStringLiteral("Kart Öğretme")
                               << QStringLiteral("Seçilen Personellerin kartları cihazlara öğretilecek? \nEmin misiniz?");
        QTest::newRow("fingers") << 1 << true << QStringLiteral("Parmakizi ve Kart Öğretme")
                                 << QStringLiteral("Tüm Personellerin Kart ve Parmakizleri cihazlara öğretilecek?\n Emin misiniz?");
        QTest::newRow("users") << 3 << true << QStringLiteral("Kart Öğretme")
                               << QStringLiteral("Tüm Personellerin bilgileri cihazlara öğretilecek? \nEmin misiniz?");
        QTest::newRow("delete") << 4 << false << QStringLiteral("Kullanıcı Silme")
                                << QStringLiteral("Seçilen Personeller cihazlardan silinecek?\n Emin misiniz?");
        QTest::newRow("download") << 6 << false << QStringLiteral("Kayıt Aktarımı")
                                  << QStringLiteral("Cihazlardaki kayıtlar aktarılacak?\n Emin misiniz?");
        QTest::newRow("download and erase") << 7 << false << QStringLiteral("Kayıt Aktarımı")
                                            << QStringLiteral("Cihazlardaki kayıtlar aktarılıp silinecek?\n Emin misiniz?");
        QTest::newRow("erase") << 8 << false << QStringLiteral("Kayıt SİLME")
                               << QStringLiteral("Cihazlardaki kayıtlar silinecek?\n Emin misiniz?");
        QTest::newRow("clock") << 10 << false << QStringLiteral("Zaman Öğretme")
                               << QStringLiteral("Bilgisayarın Saat ve Tarih biligisi Cihazlara öğretilecek?\n Emin misiniz?");
    }
    void startAsksTheOperationsQuestion()
    {
        QFETCH(int, row);
        QFETCH(bool, all);
        QFETCH(QString, caption);
        QFETCH(QString, text);
        TempHome home;
        addDevice(home, 1, QStringLiteral("EVET"));
        ScriptedPrompter prompter;
        // No is queued, so the question is declined; the test expects exactly one prompt, with a
        // warning icon, and no run.
        prompter.queueAnswer(Prompter::No);
        TFrmOgret w(home.db(), home.settings(), prompter, home.clock());
        w.setSelection({QStringLiteral("7")}, {QStringLiteral("ALİ KAYA")});
        choose(w, row);
        (all ? w.allUsersButton() : w.selectedUsersButton())->setChecked(true);
        QVERIFY(w.startButton()->isEnabled());
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records()[0].caption, caption);
        QCOMPARE(prompter.records()[0].text, text);
        QCOMPARE(prompter.records()[0].icon, Prompter::Icon::Warning);
        QVERIFY(!w.isRunning()); // No: nothing started
    }

    void escapeEndsTheFirstOfTwoDevicesOnly()
    {
        TempHome home;
        addDevice(home, 1, QStringLiteral("EVET"));
        addDevice(home, 2, QStringLiteral("EVET"));
        addPerson(home, 25, QStringLiteral("Ali"));
        addPerson(home, 26, QStringLiteral("Can"));
        ScriptedPrompter prompter;
        prompter.queueAnswer(Prompter::Yes);
        TFrmOgret w(home.db(), home.settings(), prompter, home.clock());
        FakeOperationTerminal::Journal journal;
        QSemaphore reached;
        QSemaphore go;
        int made = 0;
        // The factory makes one fake terminal per device, and all of them share the journal. Only
        // the first one gets a wait hook, which releases reached and then blocks on go, so the
        // test can press Escape while the first device is still working.
        w.setTerminalFactory(
            [&](DeviceKind) {
                std::function<void(qint64)> wait;
                if (made++ == 0)
                    wait = [&](qint64) {
                        reached.release();
                        go.acquire();
                    };
                return std::make_unique<FakeOperationTerminal>(journal, wait);
            },
            nullptr);
        // Card teaching for all users: both people go to each device.
        choose(w, 0);
        w.allUsersButton()->setChecked(true);
        QSignalSpy finished(&w, &DeviceStepsWindow::runFinished);
        QSignalSpy rejected(&w, &QDialog::rejected);
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
        QVERIFY(w.isRunning());
        // While the run goes on, steps 1, 2 and 4 are disabled.
        QVERIFY(!enabled(w, 1) && !enabled(w, 2) && !enabled(w, 4));
        // Escape is pressed only once the first terminal is blocked, and go is released after it,
        // so the worker sees the cancel when it resumes.
        QVERIFY(reached.tryAcquire(1, 10000));
        QTest::keyClick(&w, Qt::Key_Escape);
        go.release();
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 10000);
        // Device 1 stops after user 25 and disconnects, while device 2 still gets both users.
        // Escape cancelled only the device being worked on.
        QCOMPARE(journal.taken(), (QStringList{QStringLiteral("connect 1"), QStringLiteral("user 25"),
                                               QStringLiteral("disconnect"), QStringLiteral("connect 2"),
                                               QStringLiteral("user 25"), QStringLiteral("user 26"),
                                               QStringLiteral("disconnect")}));
        QTRY_VERIFY(w.status()->lines().contains(QStringLiteral("     İşlem İptal edildi.")));
        // Exactly one completion line, for the second device; the first device gets the cancel
        // line.
        QCOMPARE(w.status()->lines().count(QStringLiteral("     Kart Öğretme tamamlandı...")), 1);
        QVERIFY(enabled(w, 1) && enabled(w, 2));
        // No rejected signal shows that Escape did not close the dialog.
        QCOMPARE(rejected.size(), 0); // Escape stopped the device, not the window
    }

    // A terminal that does not answer keeps the connect waiting for its
    // time-outs; Escape gives that wait up, for the operations on users and
    // for the downloads alike, and the window can start again.
    void escapeGivesUpTheConnectWait_data()
    {
        QTest::addColumn<int>("operation");
        QTest::addColumn<QString>("family");
        QTest::newRow("Kart öğret") << 0 << QStringLiteral("zk");
        QTest::newRow("Kayıtları Aktar") << 6 << QStringLiteral("zk");
        QTest::newRow("Visio Kart öğret") << 0 << QStringLiteral("visio");
        QTest::newRow("Visio Kayıtları Aktar") << 6 << QStringLiteral("visio");
    }

    void escapeGivesUpTheConnectWait()
    {
        QFETCH(int, operation);
        QFETCH(QString, family);
        // One simulated terminal of the family named in the data row.
        TermsimProcess sim({QStringLiteral("--") + family, QStringLiteral("0")});
        QVERIFY(sim.isReady());
        // Silent mode keeps the terminal from answering, so the connect waits on its time-outs.
        QCOMPARE(sim.command(QStringLiteral("silent %1 on").arg(sim.port())), QStringLiteral("ok"));
        TempHome home;
        home.db().exec(QStringLiteral("INSERT INTO \"kok\".\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", "
                                      "\"PORT\", \"SECILI\", \"TUR\", \"MODEL\", \"YONETIM\") "
                                      "VALUES (1, 'Kapı 1', 'Ethernet', ?, ?, 'EVET', 'VESK', ?, 'MANUEL')"),
                       {sim.host(), sim.port(),
                        family == QLatin1String("zk") ? QStringLiteral("Standart") : QStringLiteral("Visio")});
        addPerson(home, 25, QStringLiteral("Ali"));
        ScriptedPrompter prompter;
        prompter.queueAnswer(Prompter::Yes);
        TFrmOgret w(home.db(), home.settings(), prompter, home.clock());
        choose(w, operation);
        w.allUsersButton()->setChecked(true);
        QSignalSpy finished(&w, &DeviceStepsWindow::runFinished);
        QTest::mouseClick(w.startButton(), Qt::LeftButton);
        QVERIFY(w.isRunning());
        const QString trying = QStringLiteral("Bağlantı deneniyor [ Kapı 1 ] ' %1 '").arg(sim.host());
        // Escape is pressed only after the connection attempt line appears, so it lands inside the
        // connect wait.
        QTRY_VERIFY_WITH_TIMEOUT(w.status()->lines().contains(trying), 5000);
        QTest::keyClick(&w, Qt::Key_Escape);
        // Well inside the first answer's time-out.
        QVERIFY(finished.wait(2500));
        QVERIFY(!w.isRunning());
        const QStringList lines = w.status()->lines();
        QCOMPARE(lines.count(QStringLiteral("     İşlem İptal edildi.")), 1);
        // No status line mentions "Hata"; on failure all lines are printed.
        QVERIFY2(lines.filter(QStringLiteral("Hata")).isEmpty(), qPrintable(lines.join(u'\n')));
        // After the cancel, steps 1, 2 and 4 are enabled again, so another run can start.
        QVERIFY(enabled(w, 1) && enabled(w, 2) && enabled(w, 4));
        // Nothing reached either side: the simulator wrote no users and the movements table has no
        // rows.
        QCOMPARE(sim.state(sim.port()).value(QStringLiteral("usersWritten")).toArray().size(), 0);
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM %1")
                                      .arg(Database::qualified(Location::Data, home.settings().tableNames.movements())))
                     .toInt(),
                 0);
        QVERIFY(prompter.records().size() == 1); // the start question only
    }

    void faceTeachingItemsNeverStart()
    {
        TempHome home;
        // Device 5 uses the model string that the face window works with.
        addDevice(home, 5, QStringLiteral("EVET"), QStringLiteral("FaceID"));
        ScriptedPrompter prompter;
        TFrmOgretFace w(home.db(), home.settings(), prompter, home.clock());
        QCOMPARE(w.windowTitle(), QStringLiteral("FaceID Cihaz İşlemleri"));
        QCOMPARE(w.operationList()->item(1)->text(), QStringLiteral("Kart ve Yüz Bilgisi Öğret"));
        w.allUsersButton()->setChecked(true);
        // Rows 0 and 1 enable the leave-card box and step 3, yet step 4 stays off even with all
        // users chosen, so these items cannot be started.
        for (int row : {0, 1}) {
            choose(w, row);
            QVERIFY(w.leaveCardBox()->isEnabled() && enabled(w, 3));
            QVERIFY(!enabled(w, 4));
        }
        choose(w, 3); // "Kullanıcı Sil"
        QVERIFY(enabled(w, 4));
        // Clock teaching needs no user choice: step 3 is off and step 4 is on.
        choose(w, 9); // "Zaman Öğret"
        QVERIFY(!enabled(w, 3) && enabled(w, 4));
    }
};

QTEST_MAIN(TFrmOgretTest)
#include "TFrmOgretTest.moc"
