#include "common/Prompter.h"
#include "common/VeskError.h"
#include "punch/PassTerminalSession.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "store/Database.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QAction>
#include <QJsonObject>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTableView>
#include <QTest>

namespace {
// Persons 25 (card 500) and 26 without a card; one simulated card and
// fingerprint terminal as device 1.
struct Fixture
{
    TempHome home;
    ScriptedPrompter prompter;
    TermsimProcess sim{{QStringLiteral("--zk"), QStringLiteral("0")}};
    std::unique_ptr<TFrmTermPersonel> window;

    Fixture()
    {
        Database &db = home.db();
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"ID\", \"AKTIF\") VALUES "
                               "(25, 'Ali', 'Kaya', 500, 1), (26, 'Can', 'Demir', NULL, 1)"));
        db.exec(QStringLiteral("INSERT INTO \"kok\".\"cihaz\" (\"NO\", \"ISIM\", \"HABERLESME\", \"IP\", \"PORT\", "
                               "\"MODEL\") VALUES (1, 'Kapı', 'Ethernet', ?, ?, 'Standart')"),
                {sim.host(), sim.port()});
        window = std::make_unique<TFrmTermPersonel>(db, home.settings().tableNames, prompter, home.clock());
    }

    bool connect()
    {
        QSignalSpy ended(window.get(), &TFrmTermPersonel::requestEnded);
        window->deviceBox()->setCurrentIndex(0);
        window->chooseDevice(0);
        return ended.wait(10000) && window->isConnected();
    }
    void goTo(int row) { window->recordSource()->setCurrentRow(row); }
    QVariant card(int no)
    {
        return home.db().scalar(QStringLiteral("SELECT \"ID\" FROM \"Personel\" WHERE \"NO\" = ?"), {no});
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
        f.window->captureCard();
        QVERIFY(f.window->isWaiting());
        QTest::keyClick(f.window.get(), Qt::Key_Escape);
        QTRY_VERIFY_WITH_TIMEOUT(!f.window->isWaiting(), 10000);
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Bağlantı sağlandı [ Kapı ]"));
        f.sim.command(QStringLiteral("card %1 777").arg(f.sim.port()));
        QTest::qWait(300);
        QVERIFY(f.card(26).isNull());
        QVERIFY(f.prompter.records().isEmpty());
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
