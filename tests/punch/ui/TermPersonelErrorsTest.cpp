#include "common/Prompter.h"
#include "punch/PassTerminalSession.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "store/Database.h"
#include "support/TerminalPersonsSite.h"

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QSignalSpy>
#include <QTest>

namespace {
// Every write to the persons table fails the way a full disk or a locked
// file makes it fail, until the trigger is dropped.
const QString Refuse = QStringLiteral("CREATE TRIGGER \"refuse\" BEFORE UPDATE ON \"Personel\" "
                                      "BEGIN SELECT RAISE(ABORT, 'database or disk is full'); END");
const QString Allow = QStringLiteral("DROP TRIGGER \"refuse\"");

struct Fixture : TerminalPersonsSite
{
    Fixture()
        : TerminalPersonsSite(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"ID\", \"AKTIF\", "
                                             "\"PARMAKID1\", \"P1VAR\") VALUES (25, 'Ali', 'Kaya', NULL, 1, 'AABB', 1)"))
    {
        window = std::make_unique<TFrmTermPersonel>(home.db(), home.settings().tableNames, prompter, home.clock());
        window->show();
    }

    using TerminalPersonsSite::field;
    QVariant field(const char *name) { return field(25, name); }
    QStringList errors() const
    {
        QStringList texts;
        for (const auto &r : prompter.records())
            if (r.icon == Prompter::Icon::Error)
                texts << r.text;
        return texts;
    }

    std::unique_ptr<TFrmTermPersonel> window;
};
} // namespace

class TermPersonelErrorsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aFailingWriteFromTheTerminalIsShownAndTheWindowTakesTheNextCard()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        QSignalSpy ended(f.window.get(), &TFrmTermPersonel::requestEnded);
        f.window->deviceBox()->setCurrentIndex(0);
        f.window->chooseDevice(0);
        QVERIFY(ended.wait(10000) && f.window->isConnected());

        f.home.db().exec(Refuse);
        f.window->captureCard();
        QVERIFY(f.window->isWaiting());
        f.sim.command(QStringLiteral("card %1 777").arg(f.sim.port()));
        QTRY_VERIFY_WITH_TIMEOUT(!f.errors().isEmpty(), 10000);
        QCOMPARE(f.errors(), QStringList{QStringLiteral("database or disk is full")});
        QCOMPARE(f.prompter.records().last().caption, QStringLiteral("Personeller için  Geçiş Tanımları"));
        QVERIFY(!f.window->isWaiting());
        QCOMPARE(f.window->statusLabel()->text(), QStringLiteral("Kart kaydedilemedi."));
        QVERIFY(f.window->action(QStringLiteral("KartTanit"))->isEnabled());
        QVERIFY(f.field("ID").isNull());
        if (qEnvironmentVariableIsSet("VESK_SHOTS"))
            f.window->grab().save(qEnvironmentVariable("VESK_SHOTS") + QStringLiteral("/kart-yazilamadi.png"));

        // Once the table can be written the same window stores the next card.
        f.home.db().exec(Allow);
        f.window->captureCard();
        QVERIFY(f.window->isWaiting());
        f.sim.command(QStringLiteral("card %1 778").arg(f.sim.port()));
        QTRY_COMPARE_WITH_TIMEOUT(f.window->statusLabel()->text(), QStringLiteral("Kart kaydedildi..."), 10000);
        QVERIFY(!f.window->isWaiting());
        QCOMPARE(f.field("ID").toLongLong(), 778);
        QCOMPARE(f.errors().size(), 1);
    }

    void terminalAnswersAndMenuCommandsThatCannotBeStoredAreShown_data()
    {
        QTest::addColumn<int>("step");
        QTest::newRow("fingerprint enrolled") << 0;
        QTest::newRow("password read") << 1;
        QTest::newRow("fingerprint removed") << 2;
        QTest::newRow("users read") << 3;
    }

    void terminalAnswersAndMenuCommandsThatCannotBeStoredAreShown()
    {
        QFETCH(int, step);
        Fixture f;
        f.window->recordSource()->setCurrentRow(0);
        f.home.db().exec(Refuse);
        switch (step) {
        case 0:
            Q_EMIT f.window->session()->fingerEnrolled(2, QStringLiteral("CCDD"));
            break;
        case 1:
            Q_EMIT f.window->session()->passwordRead(QStringLiteral("1234"));
            break;
        case 2:
            f.prompter.queueAnswer(Prompter::Yes);
            f.window->removeTemplate(1);
            break;
        case 3: {
            TerminalUserData user;
            user.enrolment = 25;
            user.card = 555;
            Q_EMIT f.window->session()->usersRead({user});
            break;
        }
        }
        QTRY_COMPARE(f.errors(), QStringList{QStringLiteral("database or disk is full")});
        QVERIFY(f.window->statusLabel()->text() != QStringLiteral("Şifre kaydedildi..."));
        // Nothing was half-written and the window still reads the table.
        QCOMPARE(f.field("PARMAKID1").toString(), QStringLiteral("AABB"));
        QVERIFY(f.field("PARMAKID2").isNull());
        QVERIFY(f.field("SIFRE").isNull());
        QVERIFY(f.field("ID").isNull());
        QCOMPARE(f.window->recordSource()->currentNumber(), 25);
        QVERIFY(!f.window->isWaiting());
    }
};

QTEST_MAIN(TermPersonelErrorsTest)
#include "TermPersonelErrorsTest.moc"
