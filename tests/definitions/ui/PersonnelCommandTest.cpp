#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "common/ui/RecordNavigator.h"
#include "definitions/MovementPairModel.h"
#include "definitions/ui/MovementGrid.h"
#include "definitions/ui/PassPage.h"
#include "definitions/ui/PersonRecordSource.h"
#include "definitions/ui/TFrmPersonel.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

#include <QAction>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

// "Personel Tanımları" opens the personnel window at the top left; the
// record tool bar's pass commands work only on its pass page.
class PersonnelCommandTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void thePassCommandsActOnThePassPage()
    {
        TempHome home(TempHome::Tables::None);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        Database &db = main.database();
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\") VALUES (7, 'Ayşe', 'Veli')"));
        const qint64 key = db.scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM \"Personel\"")).toLongLong();
        for (int hour : {8, 17})
            db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"ONAY\") VALUES (?, ?, 0)"),
                    {double(key), SqlValue::dateTime(Moment::fromDateTime(QDate(2024, 3, 4), QTime(hour, 0)))});

        main.runCommand({CommandId::PersonelTanimlari});
        QMdiSubWindow *sub = main.openWindowOf({CommandId::PersonelTanimlari});
        QVERIFY(sub);
        auto *window = qobject_cast<TFrmPersonel *>(sub->widget());
        QVERIFY(window);
        QCOMPARE(sub->pos(), QPoint(0, 0));
        QCOMPARE(window->persons()->currentKey(), key);
        QCOMPARE(main.recordNavigator()->source(), static_cast<RecordSource *>(window->persons()));

        QAction *approve = main.passActions().at(1);
        main.updateCommandStates();
        QVERIFY(!approve->isEnabled());
        window->pages()->setCurrentIndex(TFrmPersonel::Passes);
        MovementGrid *grid = window->passPage()->grid();
        grid->setCurrentIndex(grid->pairs()->index(0, MovementPairModel::Giris));
        main.updateCommandStates();
        QVERIFY(approve->isEnabled());
        approve->trigger();
        QCOMPARE(db.scalar(QStringLiteral("SELECT sum(\"ONAY\") FROM \"Kayitlar\"")).toInt(), 2);
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            main.grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/personel-main.png"));

        QVERIFY(main.closeAllChildWindows());
        QTRY_COMPARE(main.openWindowOf({CommandId::PersonelTanimlari}), nullptr);
        main.updateCommandStates();
        QVERIFY(!approve->isEnabled());
    }
};

QTEST_MAIN(PersonnelCommandTest)
#include "PersonnelCommandTest.moc"
