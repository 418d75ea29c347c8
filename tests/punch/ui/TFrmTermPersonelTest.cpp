#include "common/Prompter.h"
#include "common/VeskError.h"
#include "common/ui/JobWindowGuard.h"
#include "punch/PassTerminalSession.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QAction>
#include <QDir>
#include <QJsonObject>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <QSignalSpy>
#include <QSqlTableModel>
#include <QStyledItemDelegate>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Persons 25 (card 500) and 26 without a card; one simulated card and
// fingerprint terminal as device 1.
QStringList simArguments(const QString &family, const QString &users)
{
    QStringList arguments{QStringLiteral("--") + family, QStringLiteral("0")};
    if (!users.isEmpty())
        arguments << QStringLiteral("--users") << users;
    return arguments;
}

QString usersFile(QTemporaryDir &dir, const QByteArray &lines)
{
    if (lines.isEmpty())
        return {};
    QFile file(dir.filePath(QStringLiteral("users.csv")));
    if (!file.open(QIODevice::WriteOnly))
        return {};
    file.write(lines);
    return file.fileName();
}

struct Fixture
{
    // family: "zk" (model Standart), "visio" or "face" (model FaceID); users
    // as the simulator's CSV lines.
    explicit Fixture(const QString &family = QStringLiteral("zk"), const QByteArray &users = {})
        : sim(simArguments(family, usersFile(dir, users)))
    {
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"ID\", \"AKTIF\") VALUES "
                               "(25, 'Ali', 'Kaya', 500, 1), (26, 'Can', 'Demir', NULL, 1)"));
        const QString model = family == QLatin1String("zk")       ? QStringLiteral("Standart")
                              : family == QLatin1String("visio") ? QStringLiteral("Visio")
                                                                  : QStringLiteral("FaceID");
        db.exec(QStringLiteral("INSERT INTO \"kok\".\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", "
                               "\"MODEL\") VALUES (1, 'Kapı', 'Ethernet', ?, ?, ?)"),
                {sim.host(), sim.port(), model});
        window = std::make_unique<TFrmTermPersonel>(db, home.settings().tableNames, prompter, home.clock());
    }

    QTemporaryDir dir;
    TempHome home;
    ScriptedPrompter prompter;
    TermsimProcess sim;
    std::unique_ptr<TFrmTermPersonel> window;

    bool connect()
    {
        QSignalSpy ended(window.get(), &TFrmTermPersonel::requestEnded);
        window->deviceBox()->setCurrentIndex(0);
        window->chooseDevice(0);
        return ended.wait(10000) && window->isConnected();
    }
    void goTo(int row) { window->recordSource()->setCurrentRow(row); }
    QVariant card(int no) { return field(no, "ID"); }
    QVariant field(int no, const char *name)
    {
        return home.db().scalar(
            QStringLiteral("SELECT \"%1\" FROM \"Personel\" WHERE \"NO\" = ?").arg(QLatin1String(name)), {no});
    }
};
} // namespace

class TFrmTermPersonelTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void commandsNeedADeviceFirst()
    {
        Fixture f;
        QCOMPARE(f.window->windowTitle(), QStringLiteral("Personeller için  Geçiş Tanımları"));
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı YOK"));
        QCOMPARE(f.window->deviceBox()->itemText(0), QStringLiteral("1 ; Kapı"));
        f.window->captureCard();
        QCOMPARE(f.prompter.texts(), QStringList{QStringLiteral("Önce bir cihaz seçmeniz gerekiyor.")});
        QCOMPARE(f.prompter.records()[0].caption, QStringLiteral("Hata"));
    }

    void aCardHeldByAnotherPersonStaysWhenTheAnswerIsNo()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı sağlandı [ Kapı ]"));
        f.goTo(1); // Can Demir
        f.prompter.queueAnswer(Prompter::No);
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->captureCard();
        QVERIFY(f.window->isWaiting());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Can Demir için bir kart okutunuz. (ESC) iptal"));
        f.sim.command(QStringLiteral("card %1 500").arg(f.sim.port()));
        QTRY_VERIFY_WITH_TIMEOUT(!f.prompter.records().isEmpty(), 10000);
        QCOMPARE(f.prompter.records()[0].caption, QStringLiteral("Kart Çakışması"));
        QCOMPARE(f.prompter.records()[0].text,
                 QStringLiteral("Bu kartı 'Ali Kaya' kullanıyor\nEvet'i seçerseniz kartın yeni sahibi 'Can Demir' olacak."));
        QTRY_VERIFY(!f.window->isWaiting());
        QCOMPARE(f.card(25).toLongLong(), 500);
        QVERIFY(f.card(26).isNull());

        f.prompter.clear();
        f.prompter.queueAnswer(Prompter::Yes);
        f.window->captureCard();
        f.sim.command(QStringLiteral("card %1 500").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(), QStringLiteral("Kart kaydedildi..."), 10000);
        QVERIFY(f.card(25).isNull());
        QCOMPARE(f.card(26).toLongLong(), 500);
    }

    void escapeEndsTheCardWait()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        f.goTo(1);
        const QVariant otherCard = f.card(25);
        f.window->captureCard();
        QVERIFY(f.window->isWaiting());
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isWaiting(), 10000);
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı sağlandı [ Kapı ]"));
        QVERIFY(f.card(26).isNull());
        // The window takes the next wait at once, and that wait gets its card.
        f.window->captureCard();
        QVERIFY(f.window->isWaiting());
        f.sim.command(QStringLiteral("card %1 778").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.card(26).toLongLong(), 778, 10000);
        QCOMPARE(f.card(25), otherCard);
        QVERIFY(f.prompter.records().isEmpty());
    }

    // A terminal that does not answer keeps the connect waiting for its
    // time-outs (many seconds); Escape gives the wait up and the window can
    // go on with another try.
    void escapeGivesUpTheConnectWait()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QCOMPARE(f.sim.command(QStringLiteral("silent %1 on").arg(f.sim.port())), QStringLiteral("ok"));
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->chooseDevice(0);
        QVERIFY(f.window->isConnecting());
        QVERIFY(!f.window->deviceBox()->isEnabled());
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(), QStringLiteral("Bağlantı deneniyor [ Kapı ]"), 5000);
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        // Well inside the first answer's time-out of three seconds.
        QVERIFY(ended.wait(2500));
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı iptal edildi [ Kapı ]"));
        QVERIFY(!f.window->isConnecting());
        QVERIFY(!f.window->isConnected());
        QVERIFY(f.window->deviceBox()->isEnabled());
        QVERIFY(f.prompter.records().isEmpty());

        QCOMPARE(f.sim.command(QStringLiteral("silent %1 off").arg(f.sim.port())), QStringLiteral("ok"));
        QVERIFY(f.connect());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı sağlandı [ Kapı ]"));
    }

    void theDeviceWindowsTakeTheHeldTerminalBack()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        QVERIFY(!f.sim.state(f.sim.port()).value(QStringLiteral("clockShown")).toBool());
        f.window->releaseHeldConnection();
        QTRY_VERIFY(!f.window->isConnected());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı kesiliyor [Kapı]"));
        const QJsonObject state = f.sim.state(f.sim.port());
        QVERIFY(state.value(QStringLiteral("clockShown")).toBool());
        QVERIFY(state.value(QStringLiteral("enabled")).toBool());
    }

    void severalCardsArePersonAfterPersonUntilTheLast()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        f.goTo(0);
        f.window->captureCards();
        QVERIFY(f.window->isWaiting());
        QCOMPARE(f.window->grid()->editTriggers(), QAbstractItemView::NoEditTriggers);
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Ali Kaya için bir kart okutunuz. (ESC) iptal"));
        f.sim.command(QStringLiteral("card %1 600").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(),
                                  QStringLiteral("Can Demir için bir kart okutunuz. (ESC) iptal"), 10000);
        QCOMPARE(f.window->recordSource()->currentNumber(), 26);
        f.sim.command(QStringLiteral("card %1 601").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(), QStringLiteral("Çoklu Kart Tanıtma tamamlandı."),
                                  10000);
        QVERIFY(!f.window->isWaiting());
        QCOMPARE(f.card(25).toLongLong(), 600);
        QCOMPARE(f.card(26).toLongLong(), 601);
        QVERIFY(f.window->grid()->editTriggers() != QAbstractItemView::NoEditTriggers);
        QVERIFY(f.prompter.records().isEmpty());
    }

    void escapeEndsSeveralCardsAfterTheFirst()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        f.goTo(0);
        f.window->captureCards();
        f.sim.command(QStringLiteral("card %1 600").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->recordSource()->currentNumber(), 26, 10000);
        QTRY_VERIFY(f.window->isWaiting());
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(), QStringLiteral("Çoklu Kart Tanıtma iptal edildi."),
                                  10000);
        QVERIFY(!f.window->isWaiting());
        QCOMPARE(f.card(25).toLongLong(), 600);
        QVERIFY(f.card(26).isNull());
        QVERIFY(f.window->grid()->editTriggers() != QAbstractItemView::NoEditTriggers);
    }

    void aVisioTerminalGivesCardAndPassword()
    {
        // Person 26 is known to the terminal with card 4242 and password 77.
        Fixture f(QStringLiteral("visio"), "26,CAN,4242,77,0\n");
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı sağlandı [ Kapı ]"));
        f.goTo(1);
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->readCard();
        QVERIFY(ended.wait(10000));
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Kart kaydedildi..."));
        QCOMPARE(f.card(26).toLongLong(), 4242);
        f.window->readPassword();
        QVERIFY(ended.wait(10000));
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Şifre kaydedildi..."));
        QCOMPARE(f.field(26, "SIFRE").toString(), QStringLiteral("77"));
        // No template on the terminal: the person stays as it was.
        f.window->readTemplate(3);
        QVERIFY(ended.wait(10000));
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Can Demir: Personel Tanımlı Değil veya Parmakizi yok..."));
        QCOMPARE(f.field(26, "P3VAR").toInt(), 0);
        // A person the terminal does not know.
        f.goTo(0);
        f.window->readPassword();
        QVERIFY(ended.wait(10000));
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Ali Kaya: Personel Tanımlı Değil veya Şifre yok..."));
        QVERIFY(f.field(25, "SIFRE").isNull());
        QCOMPARE(f.card(25).toLongLong(), 500);
        QVERIFY(f.prompter.records().isEmpty());
    }

    void allFaceUsersBecomePersons()
    {
        Fixture f(QStringLiteral("face"), "77,ALİ YILMAZ,7700,,0,1\n25,ALI,2500,,0,0\n65534,,0,,0,1\n");
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        QVERIFY(f.window->action(QStringLiteral("TumYuzBilgileriAl"))->isEnabled());
        QVERIFY(!f.window->action(QStringLiteral("TumBilgileriAl"))->isEnabled());
        QVERIFY(!f.window->action(QStringLiteral("KartTanit"))->isEnabled());

        f.prompter.queueAnswer(Prompter::No);
        f.window->action(QStringLiteral("TumYuzBilgileriAl"))->trigger();
        QCOMPARE(f.prompter.records().size(), 1);
        QCOMPARE(f.prompter.records()[0].caption, QStringLiteral("ID indirme"));
        QVERIFY(f.field(77, "NO").isNull());

        f.prompter.queueAnswer(Prompter::Yes);
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->action(QStringLiteral("TumYuzBilgileriAl"))->trigger();
        QVERIFY(ended.wait(10000));
        QCOMPARE(f.window->statusLabel()->text(),
                 QStringLiteral("Kart ve Yüz bilgilerini okuyup bilgisayara kaydetme işlemi tamamlandı..."));
        QCOMPARE(f.field(77, "FaceVar").toInt(), 1);
        QCOMPARE(f.card(77).toLongLong(), 7700);
        QCOMPARE(f.card(25).toLongLong(), 2500);
        QCOMPARE(f.field(25, "ISIM").toString(), QStringLiteral("Ali"));
        QVERIFY(f.field(65534, "NO").isNull());
        QCOMPARE(f.window->recordSource()->model()->rowCount(), 3);
    }

    void closingDuringAReadAllIsRefusedUntilItEnds()
    {
        Fixture f(QStringLiteral("face"), "77,ALİ YILMAZ,7700,,0,1\n");
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        f.window->show();
        f.prompter.queueAnswer(Prompter::Yes);
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->readAllFaceUsers();
        QVERIFY(f.window->isWaiting());
        // Closing now would freeze the window until the terminal answers.
        QVERIFY(!f.window->close());
        QVERIFY(f.window->isVisible());
        QCOMPARE(f.prompter.records().last().text, JobWindowGuard::busyText());
        QVERIFY(ended.wait(10000));
        QVERIFY(!f.window->isWaiting());
        QCOMPARE(f.field(77, "FaceVar").toInt(), 1);
        QVERIFY(f.window->close());
    }

    // With VESK_SCREENSHOT_DIR set (under xvfb-run): the window after a face read.
    void screenshot()
    {
        const QString dir = qEnvironmentVariable("VESK_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("VESK_SCREENSHOT_DIR not set");
        Fixture f(QStringLiteral("face"), "77,ALİ YILMAZ,7700,,0,1\n25,ALI,2500,,0,0\n");
        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        f.prompter.queueAnswer(Prompter::Yes);
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->readAllFaceUsers();
        QVERIFY(ended.wait(10000));
        f.window->show();
        QTest::qWait(100);
        QDir().mkpath(dir);
        QVERIFY(f.window->grab().save(dir + QStringLiteral("/gecis-tanimlari.png")));
    }

    void cardNumbersShowAndEditAsWholeNumbers()
    {
        Fixture f;
        f.home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"ID\" = 7000001 WHERE \"NO\" = 25"));
        f.home.db().exec(QStringLiteral("UPDATE \"Personel\" SET \"ID\" = 4294967295 WHERE \"NO\" = 26"));
        f.window->recordSource()->refresh();
        QTableView *grid = f.window->grid();
        auto *model = grid->model();
        const int column = f.window->recordSource()->model()->fieldIndex(QStringLiteral("ID"));
        auto shown = [&](int row) {
            auto *delegate = qobject_cast<QStyledItemDelegate *>(grid->itemDelegateForIndex(model->index(row, column)));
            return delegate->displayText(model->index(row, column).data(), QLocale(QLocale::Turkish));
        };
        QCOMPARE(shown(0), QStringLiteral("7000001"));
        QCOMPARE(shown(1), QStringLiteral("4294967295"));

        // Typed into the grid's editor: stored as the same whole number.
        f.window->show();
        f.goTo(1);
        grid->setCurrentIndex(model->index(1, column));
        f.window->recordSource()->edit();
        grid->edit(model->index(1, column));
        auto *editor = grid->findChild<QLineEdit *>(QStringLiteral("CardNumberEdit"));
        QVERIFY(editor);
        QCOMPARE(editor->text(), QStringLiteral("4294967295"));
        editor->selectAll();
        QTest::keyClicks(editor, QStringLiteral("7000002x"));
        QCOMPARE(editor->text(), QStringLiteral("7000002")); // letters are not taken
        grid->itemDelegateForIndex(model->index(1, column))->setModelData(editor, model, model->index(1, column));
        f.window->recordSource()->post();
        QCOMPARE(f.card(26).toDouble(), 7000002.0);
        QCOMPARE(shown(1), QStringLiteral("7000002"));
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            f.window->grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/gecis-kart-no.png"));
    }

    void theLeaveCardTabListsTheLeaveTypesAndTeachesTheirCards()
    {
        Fixture f;
        Database &db = f.home.db();
        db.exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\", \"H.H.T\", \"[HHT]\", \"CihazKartNo\", \"IDD\", "
                               "\"KISAAD\") VALUES (1, 'Yıllık İzin', 1, 0, 65001, 9000001, 'YILLIK'), "
                               "(2, 'Mazeret', 0, 1, 65002, NULL, 'MAZERET')"));
        f.window.reset();
        f.window = std::make_unique<TFrmTermPersonel>(db, f.home.settings().tableNames, f.prompter, f.home.clock());
        QTableView *leave = f.window->leaveGrid();
        QAbstractItemModel *model = leave->model();
        QCOMPARE(model->rowCount(), 2);
        auto shown = [&](int row, const QString &field) {
            const int column = f.window->leaveModel()->fieldIndex(field);
            const QModelIndex index = model->index(row, column);
            auto *delegate = qobject_cast<QStyledItemDelegate *>(leave->itemDelegateForIndex(index));
            return delegate->displayText(index.data(), QLocale(QLocale::Turkish));
        };
        QCOMPARE(shown(0, QStringLiteral("Ad")), QStringLiteral("Yıllık İzin"));
        QCOMPARE(shown(0, QStringLiteral("IDD")), QStringLiteral("9000001"));
        QCOMPARE(shown(0, QStringLiteral("CihazKartNo")), QStringLiteral("65001"));
        QCOMPARE(shown(1, QStringLiteral("Ad")), QStringLiteral("Mazeret"));
        QCOMPARE(shown(1, QStringLiteral("IDD")), QString());

        QVERIFY(f.sim.isReady());
        QVERIFY(f.connect());
        f.window->show();
        f.window->tabs()->setCurrentWidget(leave);
        leave->setCurrentIndex(model->index(1, f.window->leaveModel()->fieldIndex(QStringLiteral("IDD"))));
        f.window->action(QStringLiteral("KartTanit"))->trigger();
        QVERIFY(f.window->isWaiting());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Mazeret izin için bir kart okutunuz. (ESC) iptal"));
        f.sim.command(QStringLiteral("card %1 9000002").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(), QStringLiteral("İzin Kartı Kart kaydedildi..."), 10000);
        QCOMPARE(db.scalar(QStringLiteral("SELECT \"IDD\" FROM \"Izin\" WHERE \"No\" = 2")).toDouble(), 9000002.0);
        QCOMPARE(shown(1, QStringLiteral("IDD")), QStringLiteral("9000002"));
        // The other leave type's flags are untouched by the write.
        QCOMPARE(db.scalar(QStringLiteral("SELECT \"[HHT]\" FROM \"Izin\" WHERE \"No\" = 2")).toInt(), 1);
        QVERIFY(f.prompter.records().isEmpty());
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            f.window->grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/izinli-gecis-kartlari.png"));
    }

    void aRowWithoutNoIsRefused()
    {
        Fixture f;
        f.window->recordSource()->insert();
        bool refused = false;
        try {
            f.window->recordSource()->post();
        } catch (const VeskError &) {
            refused = true;
        }
        QVERIFY(refused);
        QVERIFY(f.window->recordSource()->isInserting());
    }
};

QTEST_MAIN(TFrmTermPersonelTest)
#include "TFrmTermPersonelTest.moc"
