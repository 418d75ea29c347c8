#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "common/ui/RecordNavigator.h"
#include "definitions/ui/DefinitionsPage.h"
#include "definitions/ui/TFrmTanim.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTabWidget>
#include <QTest>

// "Genel Tanımlar" opens the definitions window once; the main window's
// record tool bar then works on the visible page's form.
class DefinitionsCommandTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theRecordToolBarActsOnTheVisiblePage()
    {
        TempHome home(TempHome::Tables::None);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        QVERIFY(main.commandAction({CommandId::GenelTanimlar}));
        main.runCommand({CommandId::GenelTanimlar});
        QMdiSubWindow *sub = main.openWindowOf({CommandId::GenelTanimlar});
        QVERIFY(sub);
        auto *window = qobject_cast<TFrmTanim *>(sub->widget());
        QVERIFY(window);
        main.runCommand({CommandId::GenelTanimlar}); // a second request brings the same one
        QCOMPARE(main.mdiArea()->subWindowList().size(), 1);

        RecordNavigator *navigator = main.recordNavigator();
        QCOMPARE(navigator->source(), window->boundSource());
        main.updateCommandStates();
        navigator->action(RecordNavigator::Button::Insert)->trigger();
        auto *name = window->page(TFrmTanim::Shifts)->findChild<QLineEdit *>(QStringLiteral("EdtAd"));
        QCOMPARE(name->text(), QStringLiteral("Mesai 1"));
        main.updateCommandStates();
        navigator->action(RecordNavigator::Button::Post)->trigger();
        QCOMPARE(main.database().scalar(QStringLiteral("SELECT \"Ad\" FROM \"Mesai\" WHERE \"No\" = 1")).toString(),
                 QStringLiteral("Mesai 1"));

        window->pages()->setCurrentIndex(TFrmTanim::Departments);
        QCOMPARE(navigator->source(), window->page(TFrmTanim::Departments)->recordSource());
        main.updateCommandStates();
        QVERIFY(main.searchAction()->isEnabled());
        window->pages()->setCurrentIndex(TFrmTanim::Holidays);
        main.updateCommandStates();
        QVERIFY(!main.searchAction()->isEnabled());
        sub->close();
        QTRY_COMPARE(main.openWindowOf({CommandId::GenelTanimlar}), nullptr);
    }
};

QTEST_MAIN(DefinitionsCommandTest)
#include "DefinitionsCommandTest.moc"
