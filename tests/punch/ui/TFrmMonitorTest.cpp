/*
 * Runs TFrmMonitor against a TermsimProcess that simulates terminals reachable by host and port.
 * The test sets the TempHome clock before each pass so that logged times are predictable. Devices
 * are ONLINE rows of the root-location cihaz table. The monitor connects to them, adds " OK
 * <device no>" to its window title for each one, and appends every pass it decides to
 * MonitorLogModel. Tests either open the monitor inside TFrmAna, where it is found through the
 * Monitor command's child window, or create it directly with createIfOnline. Simulator commands
 * answer "ok" when accepted, and the tests then wait for the model or the title to change.
 */
#include "app/DataFolderChange.h"
#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "punch/ui/MonitorLogModel.h"
#include "punch/ui/TFrmMonitor.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QImage>
#include <QLabel>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPlainTextEdit>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {

// Resolves a table name against either the data folder or the root location.
QString qualified(Location location, const QString &table)
{
    return Database::qualified(location, table);
}

// Returns the new person's KAYITNO by reading the highest KAYITNO after the insert. KISAAD gets
// the same text as ISIM, and the credit goes into KalanKredi.
qint64 addPerson(TempHome &home, double no, const QString &isim, const QString &soyad, int credit, int department,
                 const QString &photo = {})
{
    Database &db = home.db();
    db.exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"SOYAD\", \"KISAAD\", \"KalanKredi\", \"YetkiTuru\", "
                           "\"DEPARTMAN\", \"FOTO\", \"Sendika\") VALUES (?, ?, ?, ?, ?, 0, ?, ?, 0)")
                .arg(qualified(Location::Data, home.settings().tableNames.persons())),
            {no, isim, soyad, isim, credit, department, photo});
    return db.scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM %1")
                         .arg(qualified(Location::Data, home.settings().tableNames.persons())))
        .toLongLong();
}

// Every device added here is Ethernet, selected (SECILI EVET), of the Standart model and ONLINE;
// tur is stored as TUR.
void addOnlineDevice(TempHome &home, qint64 no, const QString &name, const QString &tur, const QString &ip, int port)
{
    home.db().exec(QStringLiteral("INSERT INTO %1 (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", \"SECILI\", "
                                  "\"TUR\", \"MODEL\", \"YONETIM\") VALUES (?, ?, 'Ethernet', ?, ?, 'EVET', ?, "
                                  "'Standart', 'ONLINE')")
                       .arg(qualified(Location::Root, QStringLiteral("cihaz"))),
                   {no, name, ip, port, tur});
}

Moment at(const QString &text)
{
    return TurkishLocale::parseDateTime(text);
}

QString cell(const MonitorLogModel *model, int row, int column)
{
    return model->index(row, column).data().toString();
}

// Reads the foreground brush of column 0, which the tests compare with approvedColour and
// refusedColour.
QColor colour(const MonitorLogModel *model, int row)
{
    return model->index(row, 0).data(Qt::ForegroundRole).value<QBrush>().color();
}

QMdiSubWindow *monitorFrame(TFrmAna &window)
{
    // Returns null when no frame for the Monitor command is open.
    return window.openWindowOf({CommandId::Monitor});
}

TFrmMonitor *monitorOf(TFrmAna &window)
{
    QMdiSubWindow *frame = monitorFrame(window);
    // A frame that holds some other widget also yields null.
    return frame ? qobject_cast<TFrmMonitor *>(frame->widget()) : nullptr;
}

} // namespace

class TFrmMonitorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void passesOfACafeteriaAndAGateAppearAsRowsAndTheControlOutlivesCloseAll()
    {
        // Two simulated terminals; host(i) and port(i) give the address of each, in argument
        // order.
        TermsimProcess sim({QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--zk"), QStringLiteral("0")});
        QVERIFY2(sim.isReady(), qPrintable(sim.errorText()));
        TempHome home;
        // The clock is set before the window opens, so the 08:00 log row inserted below counts as
        // earlier today.
        home.clock().set(at(QStringLiteral("15.03.2024 12:00:00")));
        Database &db = home.db();
        addOnlineDevice(home, 3, QStringLiteral("YEMEKHANE"), QStringLiteral("YEMEKHANE"), sim.host(0), sim.port(0));
        addOnlineDevice(home, 5, QStringLiteral("VESK"), QStringLiteral("VESK"), sim.host(1), sim.port(1));
        db.exec(QStringLiteral("INSERT INTO \"Departman\" (\"No\", \"Ad\") VALUES (4, 'Üretim')"));
        const QString photo = home.path() + QStringLiteral("ali.png");
        QImage picture(60, 80, QImage::Format_RGB32);
        picture.fill(Qt::blue);
        QVERIFY(picture.save(photo));
        const qint64 ali = addPerson(home, 25, QStringLiteral("Ali"), QStringLiteral("Şahin"), 1, 4, photo);
        addPerson(home, 40, QStringLiteral("Ayşe"), QStringLiteral("Işık"), 0, 0);
        // A meal window from 11:30 to 13:30 at cafeteria 3, together with person 25's single
        // credit, makes the 12:01 pass approved and the 12:02 pass refused for lack of credit.
        db.exec(QStringLiteral("INSERT INTO \"Yemek\" (\"YEMEKHANE\", \"NO\", \"AD\", \"BASTAR\", \"BITTAR\", \"BAS\", "
                               "\"BIT\") VALUES (3, 1, 'Öğle', '2024-01-01', '2024-12-31', '11:30:00', '13:30:00')"));
        db.exec(QStringLiteral("INSERT INTO \"Kredi\" (\"KAYITNO\", \"Tur\", \"Yemek\", \"Tarih\", \"Limit\") "
                               "VALUES (?, 1, 1, '2024-01-01', 0)"),
                {ali});
        // A pass of earlier today, of an unknown person at a device that is no longer on-line.
        db.exec(QStringLiteral("INSERT INTO %1 (\"LogZaman\", \"No\", \"CihazZaman\", \"Kapi\", \"Durum\", \"Durum1\") "
                               "VALUES ('2024-03-15 08:00:00', 77, '2024-03-15 08:00:00', 9, 7, 0)")
                    .arg(qualified(Location::Root, home.settings().tableNames.onlineLog())));

        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.resize(1200, 800);
        window.show();
        TFrmMonitor *monitor = monitorOf(window);
        QVERIFY(monitor);
        QVERIFY(monitorFrame(window)->isVisible());
        // Waits for two " OK " entries. Which terminal connects first is not fixed, so either
        // order is accepted in the title.
        QTRY_VERIFY_WITH_TIMEOUT(monitor->windowTitle().count(QStringLiteral(" OK ")) == 2, 20000);
        QVERIFY(monitor->windowTitle() == QStringLiteral("Geçiş Monitorü OK 3 OK 5")
                || monitor->windowTitle() == QStringLiteral("Geçiş Monitorü OK 5 OK 3"));
        // At the bottom of the frame, full width.
        const QRect frame = monitorFrame(window)->geometry();
        QCOMPARE(frame.left(), 0);
        QCOMPARE(frame.width(), window.mdiArea()->viewport()->width());
        // The frame's bottom edge ends 30 pixels above the bottom of the viewport.
        QCOMPARE(frame.bottom() + 1, window.mdiArea()->viewport()->height() - 30);

        const MonitorLogModel *model = monitor->model();
        QCOMPARE(model->rowCount(), 1);
        // The earlier row is for number 77, who is not in the data, so it shows the raw number, an
        // empty department, and door 9 in the cafeteria column.
        QCOMPARE(cell(model, 0, MonitorLogModel::Personel), QStringLiteral("Per.No:77"));
        QCOMPARE(cell(model, 0, MonitorLogModel::Departman), QString());
        QCOMPARE(cell(model, 0, MonitorLogModel::Yemekhane), QStringLiteral("Yemekhane: 9"));
        QCOMPARE(cell(model, 0, MonitorLogModel::Aciklama), QStringLiteral("Tanımsız Personel No"));

        // Each pass sets the clock, sends the simulator command and waits for exactly one new row.
        // It then checks that the grid's current row moved to that new row, whose index equals the
        // old row count.
        auto passAndWait = [&](const QString &command, const QString &time) {
            const int before = model->rowCount();
            home.clock().set(at(time));
            QCOMPARE(sim.command(command), QStringLiteral("ok"));
            QTRY_COMPARE_WITH_TIMEOUT(model->rowCount(), before + 1, 10000);
            QCOMPARE(monitor->grid()->currentIndex().row(), before);
        };
        passAndWait(QStringLiteral("punch %1 25").arg(sim.port(0)), QStringLiteral("15.03.2024 12:01:00"));
        // Sira is one-based: the second row shows "2".
        QCOMPARE(cell(model, 1, MonitorLogModel::Sira), QStringLiteral("2"));
        QCOMPARE(cell(model, 1, MonitorLogModel::Personel), QStringLiteral("Ali Şahin"));
        QCOMPARE(cell(model, 1, MonitorLogModel::Departman), QStringLiteral("Üretim"));
        QCOMPARE(cell(model, 1, MonitorLogModel::Zaman), QStringLiteral("15.03.2024 12:01:00"));
        QCOMPARE(cell(model, 1, MonitorLogModel::Yemekhane), QStringLiteral("YEMEKHANE"));
        QCOMPARE(cell(model, 1, MonitorLogModel::Durum), QStringLiteral("Geçiş Onaylandı"));
        QCOMPARE(cell(model, 1, MonitorLogModel::Aciklama), QStringLiteral("Geçiş Onaylandı"));
        QCOMPARE(colour(model, 1), MonitorLogModel::approvedColour());
        // Person 25 has a saved photo, so an approved pass of that person loads a picture.
        QVERIFY(!monitor->photo()->pixmap().isNull());

        passAndWait(QStringLiteral("punch %1 25").arg(sim.port(0)), QStringLiteral("15.03.2024 12:02:00"));
        QCOMPARE(cell(model, 2, MonitorLogModel::Durum), QStringLiteral("Geçiş REDDEDİLDİ"));
        QCOMPARE(cell(model, 2, MonitorLogModel::Aciklama), QStringLiteral("Kredi Yetersiz"));
        QCOMPARE(colour(model, 2), MonitorLogModel::refusedColour());

        // Card 123456 is placed on terminal 0 before the verify with -1. The resulting row shows
        // 16777215 as the person number and an unknown-card remark.
        QCOMPARE(sim.command(QStringLiteral("card %1 123456").arg(sim.port(0))), QStringLiteral("ok"));
        passAndWait(QStringLiteral("verify %1 -1").arg(sim.port(0)), QStringLiteral("15.03.2024 12:03:00"));
        QCOMPARE(cell(model, 3, MonitorLogModel::Personel), QStringLiteral("Per.No:16777215"));
        QCOMPARE(cell(model, 3, MonitorLogModel::Aciklama), QStringLiteral("Tanımsız Kart ID"));
        QCOMPARE(colour(model, 3), MonitorLogModel::refusedColour());
        // With no known person for that pass, the photo is cleared.
        QVERIFY(monitor->photo()->pixmap().isNull());

        passAndWait(QStringLiteral("punch %1 40").arg(sim.port(1)), QStringLiteral("15.03.2024 12:04:00"));
        QCOMPARE(cell(model, 4, MonitorLogModel::Personel), QStringLiteral("Ayşe Işık"));
        QCOMPARE(cell(model, 4, MonitorLogModel::Yemekhane), QStringLiteral("VESK"));
        QCOMPARE(colour(model, 4), MonitorLogModel::approvedColour());

        // Closing every child window (as a backup does) only hides the monitor.
        QVERIFY(window.hasOpenChildWindows());
        // closeAllChildWindows succeeds, yet the same TFrmMonitor is still found, only hidden, and
        // its device control keeps running.
        QVERIFY(window.closeAllChildWindows());
        QVERIFY(!window.hasOpenChildWindows());
        QCOMPARE(monitorOf(window), monitor);
        QVERIFY(monitorFrame(window)->isHidden());
        QVERIFY(monitor->isControlRunning());
        // A backup then finds no window to close and asks nothing.
        QVERIFY(window.closeChildWindowsFor(GlobalOperation::AutomaticBackup));
        QVERIFY(prompter.records().isEmpty());
        QVERIFY(monitor->isControlRunning());
        passAndWait(QStringLiteral("punch %1 40").arg(sim.port(1)), QStringLiteral("15.03.2024 12:05:00"));
        // Five passes have been listed since the window opened, but Kayitlar holds only two rows,
        // so not every listed pass is stored there.
        QCOMPARE(db.scalar(QStringLiteral("SELECT count(*) FROM \"Kayitlar\"")).toInt(), 2);

        // The tool button brings the same window back.
        window.runCommand({CommandId::Monitor});
        // The Monitor command reuses the hidden instance instead of making a new one.
        QCOMPARE(monitorOf(window), monitor);
        QVERIFY(monitorFrame(window)->isVisible());
        QVERIFY(prompter.records().isEmpty());
        // Saves a screenshot only when the environment variable is set; the checks do not depend
        // on it.
        if (qEnvironmentVariableIsSet("VESK_SHOT")) {
            monitor->grid()->setCurrentIndex(model->index(1, 0));
            window.grab().save(qEnvironmentVariable("VESK_SHOT"));
        }

        // Another data folder: the monitor starts again on it (the device
        // list and the on-line log stay in the program's own folder).
        QTemporaryDir moved;
        // Yes answers the question that changeDataFolders asks before switching.
        prompter.queueAnswer(Prompter::Yes);
        window.changeDataFolders(DataFolderChange(moved.path(), home.settings().netFileDir));
        TFrmMonitor *again = monitorOf(window);
        QVERIFY(again);
        QTRY_VERIFY_WITH_TIMEOUT(again->windowTitle().count(QStringLiteral(" OK ")) == 2, 20000);
        // Six rows: the 08:00 row plus the five passes from 12:01 to 12:05, all kept in the
        // root-location log.
        QCOMPARE(again->model()->rowCount(), 6);
        home.clock().set(at(QStringLiteral("15.03.2024 12:06:00")));
        QCOMPARE(sim.command(QStringLiteral("punch %1 40").arg(sim.port(1))), QStringLiteral("ok"));
        QTRY_COMPARE_WITH_TIMEOUT(again->model()->rowCount(), 7, 10000);
        // Nobody is known in the new folder yet.
        QCOMPARE(cell(again->model(), 6, MonitorLogModel::Personel), QStringLiteral("Per.No:40"));
        QCOMPARE(cell(again->model(), 6, MonitorLogModel::Aciklama), QStringLiteral("Tanımsız Personel No"));
    }

    void moreThanTwentyDevicesAreAllConnected()
    {
        QStringList arguments;
        // Twenty-one terminals, one pair of arguments each.
        for (int i = 0; i < 21; ++i)
            arguments << QStringLiteral("--zk") << QStringLiteral("0");
        TermsimProcess sim(arguments);
        QVERIFY2(sim.isReady(), qPrintable(sim.errorText()));
        TempHome home;
        for (int i = 0; i < 21; ++i)
            addOnlineDevice(home, 100 + i, QStringLiteral("Kapı %1").arg(i), QStringLiteral("VESK"), sim.host(i), sim.port(i));
        ScriptedPrompter prompter;
        // createIfOnline returns a monitor here because ONLINE devices exist.
        std::unique_ptr<TFrmMonitor> monitor(TFrmMonitor::createIfOnline(home.db(), home.settings(), prompter, home.clock()));
        QVERIFY(monitor);
        QCOMPARE(monitor->devices().size(), 21);
        monitor->show();
        // The longer time-out allows all 21 connections to come up.
        QTRY_COMPARE_WITH_TIMEOUT(monitor->windowTitle().count(QStringLiteral(" OK ")), 21, 30000);
        QVERIFY(monitor->windowTitle().contains(QStringLiteral(" OK 120")));
        QVERIFY(prompter.records().isEmpty());
    }

    void aLostTerminalShowsInTheCaptionAndTheLogUntilItIsBack()
    {
        TermsimProcess sim({QStringLiteral("--zk"), QStringLiteral("0"), QStringLiteral("--zk"), QStringLiteral("0")});
        QVERIFY2(sim.isReady(), qPrintable(sim.errorText()));
        TempHome home;
        home.clock().set(at(QStringLiteral("15.03.2024 12:00:00")));
        addOnlineDevice(home, 3, QStringLiteral("YEMEKHANE"), QStringLiteral("YEMEKHANE"), sim.host(0), sim.port(0));
        addOnlineDevice(home, 5, QStringLiteral("VESK"), QStringLiteral("VESK"), sim.host(1), sim.port(1));
        addPerson(home, 40, QStringLiteral("Ayşe"), QStringLiteral("Işık"), 0, 0);
        ScriptedPrompter prompter;
        std::unique_ptr<TFrmMonitor> monitor(TFrmMonitor::createIfOnline(home.db(), home.settings(), prompter, home.clock()));
        QVERIFY(monitor);
        monitor->resize(1100, 260);
        monitor->show();
        QTRY_VERIFY_WITH_TIMEOUT(monitor->windowTitle().count(QStringLiteral(" OK ")) == 2, 20000);

        home.clock().set(at(QStringLiteral("15.03.2024 12:07:31")));
        // Powering device 5 off drops its connection. The clock was set first, so the loss is
        // stamped 12:07:31 in both the title and the connection log.
        QCOMPARE(sim.command(QStringLiteral("power %1 off").arg(sim.port(1))), QStringLiteral("ok"));
        QTRY_VERIFY_WITH_TIMEOUT(monitor->windowTitle().contains(QStringLiteral("Bağlantı koptu")), 10000);
        // While device 5 is down, the title lists the connected devices, then an em dash, the lost
        // device number and the time of the loss.
        QCOMPARE(monitor->windowTitle(), QStringLiteral("Geçiş Monitorü OK 3 — Bağlantı koptu: 5 (12:07:31)"));
        QVERIFY(monitor->connectionLog()->toPlainText().contains(
            QStringLiteral("12:07:31  Cihaz 5: Bağlantı koptu, yeniden deneniyor")));
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            monitor->grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/monitor-lost.png"));

        // The clock is moved before power returns, so the reconnection line carries 12:08:02.
        home.clock().set(at(QStringLiteral("15.03.2024 12:08:02")));
        QCOMPARE(sim.command(QStringLiteral("power %1 on").arg(sim.port(1))), QStringLiteral("ok"));
        // The caption keeps the order in which the terminals first connected.
        QTRY_VERIFY_WITH_TIMEOUT(monitor->windowTitle() == QStringLiteral("Geçiş Monitorü OK 3 OK 5")
                                     || monitor->windowTitle() == QStringLiteral("Geçiş Monitorü OK 5 OK 3"),
                                 20000);
        QVERIFY(monitor->connectionLog()->toPlainText().contains(
            QStringLiteral("12:08:02  Cihaz 5: bağlantı yeniden kuruldu")));
        // Passes of the returned terminal are decided and listed again.
        QCOMPARE(sim.command(QStringLiteral("punch %1 40").arg(sim.port(1))), QStringLiteral("ok"));
        // This monitor was made with no earlier log rows, so the pass after reconnection is the
        // first row.
        QTRY_COMPARE_WITH_TIMEOUT(monitor->model()->rowCount(), 1, 10000);
        QCOMPARE(cell(monitor->model(), 0, MonitorLogModel::Personel), QStringLiteral("Ayşe Işık"));
        QVERIFY(prompter.records().isEmpty());
    }

    // With no ONLINE device, neither the main window's start nor the Monitor command opens a
    // monitor, no child window exists and nothing is asked.
    void withoutOnlineDevicesTheMonitorIsNeverShown()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();
        QVERIFY(!monitorOf(window));
        window.runCommand({CommandId::Monitor});
        QVERIFY(!monitorOf(window));
        QVERIFY(!window.hasOpenChildWindows());
        QVERIFY(prompter.records().isEmpty());
    }
};

QTEST_MAIN(TFrmMonitorTest)
#include "TFrmMonitorTest.moc"
