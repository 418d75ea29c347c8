#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "definitions/MovementPairModel.h"
#include "definitions/ui/ChangeHistoryPanel.h"
#include "definitions/ui/MovementGrid.h"
#include "definitions/ui/PassPage.h"
#include "definitions/ui/TFrmPersonel.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

#include <QAction>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTableWidget>
#include <QTest>

// The pass page lists who changed the current day's records and how.
class ChangeHistoryTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void thePassPageShowsTheChangesOfTheCurrentDay()
    {
        TempHome home(TempHome::Tables::None);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.resize(1100, 800);
        main.show();
        Database &db = main.database();
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\") VALUES (7, 'Ayşe', 'Veli')"));
        const qint64 key = db.scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM \"Personel\"")).toLongLong();
        for (const auto &[day, hour] : {std::pair{4, 8}, std::pair{4, 17}, std::pair{5, 8}, std::pair{5, 17}})
            db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\", \"ONAY\") VALUES (?, ?, 0)"),
                    {double(key), SqlValue::dateTime(Moment::fromDateTime(QDate(2024, 3, day), QTime(hour, 0)))});

        main.runCommand({CommandId::PersonelTanimlari});
        auto *window = qobject_cast<TFrmPersonel *>(main.openWindowOf({CommandId::PersonelTanimlari})->widget());
        QVERIFY(window);
        window->pages()->setCurrentIndex(TFrmPersonel::Passes);
        MovementGrid *grid = window->passPage()->grid();
        grid->setCurrentIndex(grid->pairs()->index(0, MovementPairModel::Giris));
        main.updateCommandStates();
        main.passActions().at(1)->trigger(); // F5 on the 4th

        QTableWidget *history = window->passPage()->history()->table();
        QTRY_COMPARE(history->rowCount(), 1);
        QCOMPARE(history->item(0, 2)->text(), QStringLiteral("Değiştir"));
        QCOMPARE(history->item(0, 4)->text(), QStringLiteral(R"({"ONAY":0})"));
        QCOMPARE(history->item(0, 5)->text(), QStringLiteral(R"({"ONAY":1})"));
        QCOMPARE(history->item(0, 6)->text(), QStringLiteral("F5 Fazla Mesai Onayla"));
        QVERIFY(window->passPage()->history()->title().contains(QStringLiteral("04.03.2024")));
        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            main.grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/degisiklik-gecmisi.png"));

        // Another day without changes: the list follows the cursor.
        grid->setCurrentIndex(grid->pairs()->index(1, MovementPairModel::Giris));
        QTRY_VERIFY(window->passPage()->history()->title().contains(QStringLiteral("05.03.2024")));
        QCOMPARE(history->rowCount(), 0);
        QVERIFY(main.closeAllChildWindows());
    }
};

QTEST_MAIN(ChangeHistoryTest)
#include "ChangeHistoryTest.moc"
