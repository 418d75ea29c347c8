#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "definitions/ui/TFrBul.h"
#include "punch/ui/PersonPassRecordSource.h"
#include "punch/ui/TFrmTermPersonel.h"
#include "reports/ui/TFrmRaporMonitor.h"
#include "store/Database.h"
#include "store/PersonQuery.h"
#include "support/DefinitionsTestData.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QSqlQuery>
#include <QAction>
#include <QApplication>
#include <QTest>
#include <QTimer>
#include <QTreeWidget>

// The main window's "Ara" on a persons grid finds a person with the person
// search; its "&Yazdır" prints the persons it lists: the report preparation
// window opens on "Personel Listesi" with the search's query.
class PersonFindTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void printHandsTheListedSearchToThePersonList()
    {
        TempHome home;
        DefinitionsTestData::addSite(home);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        TFrBul find(main.database(), main.settings(), prompter, &main);
        connect(&find, &TFrBul::printRequested, &main, &TFrmAna::printPersonList);
        find.show();
        find.columnBox()->setCurrentIndex(find.columnBox()->findText(QStringLiteral("Soyadı")));
        find.searchEdit()->setText(QStringLiteral("o'n"));
        QTRY_COMPARE(find.grid()->topLevelItemCount(), 1);
        // A text typed after the list was made is not what is printed.
        find.searchEdit()->setText(QStringLiteral("o'nx"));
        QTest::mouseClick(find.printButton(), Qt::LeftButton);

        QCOMPARE(find.result(), int(QDialog::Rejected));
        QCOMPARE(find.chosenNo(), -1.0);
        QMdiSubWindow *active = main.mdiArea()->activeSubWindow();
        QVERIFY(active);
        auto *report = qobject_cast<TFrmRaporMonitor *>(active->widget());
        QVERIFY(report);
        const ReportRequest request = report->request();
        QCOMPARE(request.kind, 24);

        PersonQuery expected(home.settings().tableNames);
        QVERIFY(expected.setSearchColumn(QStringLiteral("SOYAD")));
        expected.setSearchText(QStringLiteral("o'n"));
        QVERIFY(request.persons);
        QCOMPARE(request.persons->sql(), expected.sql());
        QCOMPARE(request.persons->bindings(), expected.bindings());

        // The handed query lists exactly the person the grid showed.
        QSqlQuery rows = main.database().exec(request.persons->sql(), request.persons->bindings());
        QVERIFY(rows.next());
        QCOMPARE(rows.value(QStringLiteral("SOYAD")).toString(), QStringLiteral("O'NEIL"));
        QVERIFY(!rows.next());
        QVERIFY(prompter.records().isEmpty());
    }

    void findOnTheTerminalPersonsGoesToTheChosenPerson()
    {
        TempHome home;
        DefinitionsTestData::addSite(home);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));
        main.runCommand({CommandId::TerminalPersonel});
        auto *window = qobject_cast<TFrmTermPersonel *>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(window);
        main.updateCommandStates();
        QVERIFY(main.searchAction()->isEnabled());
        QCOMPARE(window->recordSource()->currentNumber(), 101);

        // The dialog is answered from inside its own loop; it is closed
        // whatever happens, the checks come after.
        int listed = -1;
        QTimer::singleShot(0, [&listed] {
            auto *find = qobject_cast<TFrBul *>(QApplication::activeModalWidget());
            if (!find)
                return;
            find->columnBox()->setCurrentIndex(find->columnBox()->findText(QStringLiteral("Soyadı")));
            find->searchEdit()->setText(QStringLiteral("o'n"));
            find->refresh();
            listed = find->grid()->topLevelItemCount();
            if (listed > 0)
                find->grid()->setCurrentItem(find->grid()->topLevelItem(0));
            QTest::mouseClick(listed == 1 ? find->okButton() : find->cancelButton(), Qt::LeftButton);
        });
        main.searchAction()->trigger();
        QCOMPARE(listed, 1);
        QCOMPARE(window->recordSource()->currentNumber(), 103);
        // The same dialog again: it remembers the text.
        QString remembered;
        QTimer::singleShot(0, [&remembered] {
            if (auto *find = qobject_cast<TFrBul *>(QApplication::activeModalWidget())) {
                remembered = find->searchEdit()->text();
                find->reject();
            }
        });
        main.searchAction()->trigger();
        QCOMPARE(remembered, QStringLiteral("o'n"));
        QCOMPARE(window->recordSource()->currentNumber(), 103);
        QCOMPARE(window->findChildren<TFrBul *>().size(), 1);
        QVERIFY(prompter.records().isEmpty());
    }

    void anEmptySearchPrintsEveryPerson()
    {
        TempHome home;
        DefinitionsTestData::addSite(home);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        QVERIFY(QTest::qWaitForWindowActive(&main));

        TFrBul find(main.database(), main.settings(), prompter, &main);
        connect(&find, &TFrBul::printRequested, &main, &TFrmAna::printPersonList);
        find.show();
        const int listed = find.grid()->topLevelItemCount();
        QVERIFY(listed > 1);
        QTest::mouseClick(find.printButton(), Qt::LeftButton);

        auto *report = qobject_cast<TFrmRaporMonitor *>(main.mdiArea()->activeSubWindow()->widget());
        QVERIFY(report);
        const ReportRequest request = report->request();
        QVERIFY(request.persons);
        QSqlQuery rows = main.database().exec(request.persons->sql(), request.persons->bindings());
        int count = 0;
        while (rows.next())
            ++count;
        QCOMPARE(count, listed);
    }
};

QTEST_MAIN(PersonFindTest)
#include "PersonFindTest.moc"
