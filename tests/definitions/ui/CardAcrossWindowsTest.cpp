#include "common/Prompter.h"
#include "definitions/ui/PersonRecordSource.h"
#include "definitions/ui/PersonPage.h"
#include "definitions/ui/TFrmPersonel.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "store/Database.h"
#include "support/TerminalPersonsSite.h"

#include <QComboBox>
#include <QLineEdit>
#include <QPointer>
#include <QSignalSpy>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>

namespace {
// Ali (25) has no card; Can (26) has terminal card 900 written before the
// card text was kept with it. One simulated card terminal as device 1.
struct Fixture : TerminalPersonsSite
{
    Fixture()
        : TerminalPersonsSite(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\", \"ID\", \"AKTIF\") "
                                             "VALUES (25, 'Ali', 'Kaya', NULL, 1), (26, 'Can', 'Demir', 900, 1)"))
    {
    }

    // The personnel window on the person with `no`: `edit` types into its
    // fields, then the form is saved.
    void saveInPersonnelWindow(int no, const QList<std::pair<QString, QString>> &edits)
    {
        QPointer<TFrmPersonel> window = new TFrmPersonel(home.db(), home.settings(), prompter, home.clock());
        window->show();
        PersonRecordSource *persons = window->persons();
        for (int row = 0; row < persons->count(); ++row)
            if (persons->showRow(row) && persons->value(QStringLiteral("NO")).toInt() == no)
                break;
        QCOMPARE(persons->value(QStringLiteral("NO")).toInt(), no);
        persons->edit();
        for (const auto &[editor, text] : edits) {
            auto *edit = window->personPage()->findChild<QLineEdit *>(editor);
            QVERIFY2(edit, qPrintable(editor));
            edit->setText(text);
        }
        persons->post();
        QVERIFY(!persons->isEditing());
        delete window;
    }
};
} // namespace

class CardAcrossWindowsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void aCardTaughtOnTheTerminalSurvivesASurnameChangeInThePersonnelWindow()
    {
        Fixture f;
        QVERIFY(f.sim.isReady());
        {
            TFrmTermPersonel terminals(f.home.db(), f.home.settings().tableNames, f.prompter, f.home.clock());
            QSignalSpy ended(&terminals, &TFrmTermPersonel::requestEnded);
            terminals.deviceBox()->setCurrentIndex(0);
            terminals.chooseDevice(0);
            QVERIFY(ended.wait(10000) && terminals.isConnected());
            terminals.recordSource()->setCurrentRow(0); // Ali Kaya
            terminals.captureCard();
            QVERIFY(terminals.isWaiting());
            f.sim.command(QStringLiteral("card %1 777").arg(f.sim.port()));
            QTRY_VERIFY_WITH_TIMEOUT(!terminals.isWaiting(), 10000);
        }
        QCOMPARE(f.field(25, "ID").toLongLong(), 777);
        QCOMPARE(f.field(25, "ID2").toString(), QStringLiteral("777"));

        f.saveInPersonnelWindow(25, {{QStringLiteral("EdtSOYAD"), QStringLiteral("Kayalı")}});
        QCOMPARE(f.field(25, "SOYAD").toString(), QStringLiteral("Kayalı"));
        QCOMPARE(f.field(25, "ID").toLongLong(), 777);
        QCOMPARE(f.field(25, "ID2").toString(), QStringLiteral("777"));

        // A terminal card without its text (older data) is kept as well.
        f.saveInPersonnelWindow(26, {{QStringLiteral("EdtSOYAD"), QStringLiteral("Demirci")}});
        QCOMPARE(f.field(26, "ID").toLongLong(), 900);
        QVERIFY(f.prompter.records().isEmpty());
    }

    void aCardTypedInOneWindowIsTheCardTheOtherShows()
    {
        Fixture f;
        f.saveInPersonnelWindow(26, {{QStringLiteral("EdtID2"), QStringLiteral("4711")}});
        QCOMPARE(f.field(26, "ID").toLongLong(), 4711);

        TFrmTermPersonel terminals(f.home.db(), f.home.settings().tableNames, f.prompter, f.home.clock());
        terminals.recordSource()->setCurrentRow(1);
        QCOMPARE(terminals.recordSource()->currentValue(QStringLiteral("ID")).toLongLong(), 4711);
        // Typed into the terminal window's grid, the card text follows.
        auto *model = qobject_cast<QSqlTableModel *>(terminals.grid()->model());
        QVERIFY(model);
        terminals.recordSource()->edit();
        model->setData(model->index(1, model->fieldIndex(QStringLiteral("ID"))), 4712);
        terminals.recordSource()->post();
        QCOMPARE(f.field(26, "ID").toLongLong(), 4712);
        QCOMPARE(f.field(26, "ID2").toString(), QStringLiteral("4712"));

        // Letters cannot be a card: refused, the form stays in edit.
        QPointer<TFrmPersonel> window = new TFrmPersonel(f.home.db(), f.home.settings(), f.prompter, f.home.clock());
        window->show();
        window->persons()->showRow(1);
        window->persons()->edit();
        window->personPage()->findChild<QLineEdit *>(QStringLiteral("EdtID2"))->setText(QStringLiteral("AB12"));
        window->persons()->post();
        QVERIFY(window->persons()->isEditing());
        QCOMPARE(f.prompter.records().size(), 1);
        QVERIFY(f.prompter.records()[0].text.contains(QStringLiteral("yalnız rakam")));
        QCOMPARE(f.field(26, "ID").toLongLong(), 4712);
        delete window;
    }
};

QTEST_MAIN(CardAcrossWindowsTest)
#include "CardAcrossWindowsTest.moc"
