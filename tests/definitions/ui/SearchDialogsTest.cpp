#include "common/Prompter.h"
#include "definitions/PersonColumns.h"
#include "definitions/SelectionTable.h"
#include "definitions/ui/CodeSearchDialog.h"
#include "definitions/ui/TFrBul.h"
#include "definitions/ui/TFrmPerSec.h"
#include "definitions/ui/TFrmPerSecRp.h"
#include "support/DefinitionsTestData.h"
#include "support/TempHome.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTest>
#include <QDir>
#include <QTreeWidget>

using namespace DefinitionsTestData;

namespace {
QStringList column(QTreeWidget *grid, int c)
{
    QStringList texts;
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        texts.append(grid->topLevelItem(i)->text(c));
    return texts;
}

void markAll(QTreeWidget *grid, const QString &name)
{
    for (int i = 0; i < grid->topLevelItemCount(); ++i)
        grid->topLevelItem(i)->setSelected(grid->topLevelItem(i)->text(0) == name);
}

void chooseOrder(PersonSelectionWindow &w, const QString &label)
{
    w.orderBox()->setCurrentIndex(w.orderBox()->findText(label));
}
} // namespace

class SearchDialogsTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void codeSearchFindsLowerCaseAndReturnsTheNumber()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        CodeSearchDialog dialog(home.db(), home.settings().tableNames, CodeTableSearch::Kind::Shift, prompter);
        dialog.show();
        QCOMPARE(dialog.windowTitle(), QStringLiteral("Mesai Arama"));
        QCOMPARE(dialog.grid()->topLevelItemCount(), 3);
        dialog.searchEdit()->setText(QStringLiteral("gece"));
        QCOMPARE(column(dialog.grid(), 1), QStringList{QStringLiteral("GECE")});
        dialog.searchEdit()->setText(QStringLiteral("'"));
        QCOMPARE(dialog.grid()->topLevelItemCount(), 1);
        dialog.searchEdit()->setText(QStringLiteral("%"));
        QCOMPARE(dialog.grid()->topLevelItemCount(), 1);
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(dialog.result(), int(QDialog::Accepted));
        QCOMPARE(dialog.selectionValue(), 3);
        QVERIFY(prompter.records().isEmpty());
        // The text is remembered; an empty result keeps the last value.
        dialog.show();
        QCOMPARE(dialog.searchEdit()->text(), QStringLiteral("%"));
        dialog.searchEdit()->setText(QStringLiteral("yok böyle"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(dialog.selectionValue(), 3);
    }

    void pagingKeysInTheEditMoveTheGrid()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        CodeSearchDialog dialog(home.db(), home.settings().tableNames, CodeTableSearch::Kind::Shift, prompter);
        dialog.show();
        QCOMPARE(dialog.grid()->indexOfTopLevelItem(dialog.grid()->currentItem()), 0);
        QTest::keyClick(dialog.searchEdit(), Qt::Key_Down);
        QCOMPARE(dialog.grid()->indexOfTopLevelItem(dialog.grid()->currentItem()), 1);
        QTest::keyClick(dialog.searchEdit(), Qt::Key_End);
        QCOMPARE(dialog.grid()->indexOfTopLevelItem(dialog.grid()->currentItem()), 2);
        QCOMPARE(dialog.searchEdit()->text(), QString());
        dialog.reject();
        QCOMPARE(dialog.selectionValue(), 1); // the row shown last, by name: GÜNDÜZ
    }

    void personSearchChoosesAColumnAndReturnsThePerson()
    {
        TempHome home;
        addSite(home);
        home.settings().arananSaha = 99; // outside the list: the default column
        ScriptedPrompter prompter;
        TFrBul dialog(home.db(), home.settings(), prompter);
        dialog.show();
        QCOMPARE(dialog.columnBox()->currentIndex(), PersonColumns::DefaultSearchIndex);
        dialog.columnBox()->setCurrentIndex(dialog.columnBox()->findText(QStringLiteral("Soyadı")));
        QCOMPARE(dialog.grid()->headerItem()->text(0), QStringLiteral("Soyadı"));
        dialog.searchEdit()->setText(QStringLiteral("o'n"));
        QVERIFY(dialog.typingTimer()->isActive());
        QTRY_COMPARE(dialog.grid()->topLevelItemCount(), 1);
        QCOMPARE(dialog.grid()->topLevelItem(0)->text(0), QStringLiteral("O'NEIL"));
        QTest::mouseClick(dialog.okButton(), Qt::LeftButton);
        QCOMPARE(dialog.chosenNo(), 103.0);
        QVERIFY(dialog.chosenKayitNo() > 0);
        QCOMPARE(home.settings().arananSaha, dialog.columnBox()->findText(QStringLiteral("Soyadı")));
        dialog.show();
        dialog.reject();
        QCOMPARE(dialog.chosenNo(), -1.0);
        QVERIFY(prompter.records().isEmpty());
    }

    // Ç after C, I before İ, Ö after O, Ş after S, Ü after U: never after Z.
    void personListsFollowTheTurkishAlphabet()
    {
        TempHome home;
        const QStringList typed = {QStringLiteral("ZEKİ"),  QStringLiteral("ÇAĞRI"), QStringLiteral("CEM"),
                                   QStringLiteral("ÖMER"),  QStringLiteral("OSMAN"), QStringLiteral("İSMAİL"),
                                   QStringLiteral("IŞIK"),  QStringLiteral("ŞULE"),  QStringLiteral("SELİM"),
                                   QStringLiteral("ÜMİT"),  QStringLiteral("UĞUR"),  QStringLiteral("ayşe")};
        for (int i = 0; i < typed.size(); ++i)
            addPerson(home, 200 + i, typed.at(i), QStringLiteral("Öz"), 0, QStringLiteral("S%1").arg(i));
        const QStringList alphabetical = {QStringLiteral("ayşe"),   QStringLiteral("CEM"),   QStringLiteral("ÇAĞRI"),
                                          QStringLiteral("IŞIK"),   QStringLiteral("İSMAİL"), QStringLiteral("OSMAN"),
                                          QStringLiteral("ÖMER"),   QStringLiteral("SELİM"), QStringLiteral("ŞULE"),
                                          QStringLiteral("UĞUR"),   QStringLiteral("ÜMİT"),  QStringLiteral("ZEKİ")};
        ScriptedPrompter prompter;
        TFrmPerSec select(home.db(), home.settings(), prompter);
        select.show();
        QCOMPARE(select.orderBox()->currentText(), QStringLiteral("Adı"));
        QCOMPARE(column(select.personList(), 0), alphabetical);

        TFrBul find(home.db(), home.settings(), prompter);
        find.show();
        find.columnBox()->setCurrentIndex(find.columnBox()->findText(QStringLiteral("Adı")));
        QTRY_COMPARE(column(find.grid(), 0), alphabetical);
    }

    // The windows build the dialog afresh; the search text outlives it.
    void theSelectionKeepsItsSearchTextForTheNextOpening()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        int listed = 0;
        {
            TFrmPerSec first(home.db(), home.settings(), prompter);
            first.show();
            listed = first.personList()->topLevelItemCount();
            first.searchEdit()->setText(QStringLiteral("ayş"));
            QTRY_COMPARE(first.personList()->topLevelItemCount(), 1);
            first.reject();
        }
        TFrmPerSec second(home.db(), home.settings(), prompter);
        second.show();
        QCOMPARE(second.searchEdit()->text(), QStringLiteral("ayş"));
        QCOMPARE(second.personList()->topLevelItemCount(), 1);
        QCOMPARE(second.personList()->topLevelItem(0)->text(0), QStringLiteral("AYŞE"));
        // The report selection keeps its own.
        TFrmPerSecRp other(home.db(), home.settings(), prompter);
        QVERIFY(other.searchEdit()->text().isEmpty());
        second.searchEdit()->clear();
        second.accept();
        QVERIFY(listed > 1);
    }

    void duplicatesAreKeptOnceAndCancelChangesNothing()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrmPerSec dialog(home.db(), home.settings(), prompter);
        dialog.show();
        QCOMPARE(dialog.orderBox()->currentText(), QStringLiteral("Adı"));
        QCOMPARE(dialog.personList()->topLevelItemCount(), 4);
        markAll(dialog.personList(), QStringLiteral("AYŞE"));
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        QCOMPARE(dialog.selectedList()->topLevelItemCount(), 1);
        dialog.reject();
        dialog.discardChanges();
        QCOMPARE(SelectionTable(home.db(), SelectionTable::General).count(), 0);
        QCOMPARE(dialog.selectedList()->topLevelItemCount(), 0);

        prompter.queueAnswer(Prompter::Yes);
        QTest::mouseClick(dialog.addAllButton(), Qt::LeftButton);
        QCOMPARE(prompter.records().last().text,
                 QStringLiteral("Sol taraftaki personellerin tamamını almak istediğinizden emin misiniz ?"));
        QCOMPARE(dialog.selectedList()->topLevelItemCount(), 4);
        dialog.accept();
        dialog.applyChanges();
        QCOMPARE(SelectionTable(home.db(), SelectionTable::General).count(), 4);
        // Removing one and cancelling keeps all four.
        QTest::mouseClick(dialog.removeButton(), Qt::LeftButton);
        QCOMPARE(dialog.selectedList()->topLevelItemCount(), 3);
        dialog.reject();
        dialog.discardChanges();
        QCOMPARE(SelectionTable(home.db(), SelectionTable::General).count(), 4);
    }

    void clearingRestartsTheNumberingAndCriteriaAreRecorded()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrmPerSec dialog(home.db(), home.settings(), prompter);
        dialog.show();
        prompter.queueAnswer(Prompter::Yes);
        QTest::mouseClick(dialog.addAllButton(), Qt::LeftButton);
        dialog.applyChanges();
        prompter.queueAnswer(Prompter::Yes);
        QTest::mouseClick(dialog.clearButton(), Qt::LeftButton);
        QCOMPARE(prompter.records().last().text,
                 QStringLiteral("Yaptığınız seçimleri silmek istediğinizden emin misiniz?"));
        QCOMPARE(SelectionTable(home.db(), SelectionTable::General).count(), 0); // at once

        chooseOrder(dialog, QStringLiteral("Departman"));
        QCOMPARE(dialog.personList()->headerItem()->text(0), QStringLiteral("Departman"));
        markAll(dialog.personList(), QStringLiteral("İDARİ"));
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        chooseOrder(dialog, QStringLiteral("Sicil No"));
        markAll(dialog.personList(), QStringLiteral("S101"));
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        dialog.applyChanges();
        const QList<SelectionTable::Row> rows = SelectionTable(home.db(), SelectionTable::General).rows();
        QCOMPARE(rows.size(), 3);
        QCOMPARE(rows[0].otosira, 1);
        QCOMPARE(rows[0].secilen, QStringLiteral("İDARİ"));
        QCOMPARE(rows[0].secilenSaha, QStringLiteral("Departman"));
        QCOMPARE(rows[2].no, 101.0);
        QCOMPARE(rows[2].secilen, QString());
    }

    void thePopUpTakesEveryPersonWithTheCurrentValue()
    {
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        TFrmPerSec dialog(home.db(), home.settings(), prompter);
        dialog.show();
        chooseOrder(dialog, QStringLiteral("Departman"));
        // İDARİ's two persons come first in Turkish order, then ÜRETİM's.
        dialog.personList()->setCurrentItem(dialog.personList()->topLevelItem(2));
        QMenu *menu = dialog.personMenu();
        QVERIFY(menu);
        QCOMPARE(dialog.takeSameAction()->text(), QStringLiteral("Departman = 'ÜRETİM' olanları seç."));
        dialog.takeSameAction()->trigger();
        QCOMPARE(column(dialog.selectedList(), 0), (QStringList{QStringLiteral("S101"), QStringLiteral("S103")}));
        // The search is timed; an empty result leaves no menu.
        dialog.searchEdit()->setText(QStringLiteral("kimse yok"));
        QTRY_COMPARE(dialog.personList()->topLevelItemCount(), 0);
        QVERIFY(!dialog.personMenu());
    }

    void theReportSelectionListsPersonsWithTotalsAndSearchesAtOnce()
    {
        TempHome home;
        addSite(home);
        home.db().exec(QStringLiteral("INSERT INTO %1 (\"Sicil\") VALUES (102), (104)")
                           .arg(Database::qualified(Location::Data, home.settings().tableNames.totalResults())));
        ScriptedPrompter prompter;
        TFrmPerSecRp dialog(home.db(), home.settings(), prompter);
        dialog.show();
        QCOMPARE(dialog.personList()->topLevelItemCount(), 2);
        dialog.searchEdit()->setText(QStringLiteral("ışı"));
        QCOMPARE(column(dialog.personList(), 0), QStringList{QStringLiteral("IŞIK")});
        dialog.personList()->topLevelItem(0)->setSelected(true);
        QTest::mouseClick(dialog.addButton(), Qt::LeftButton);
        QTest::mouseClick(dialog.criteriaBox(), Qt::LeftButton);
        QCOMPARE(home.settings().secimiGoster, dialog.criteriaBox()->isChecked());
        dialog.applyChanges();
        QCOMPARE(SelectionTable(home.db(), SelectionTable::Report).count(), 1);
        QCOMPARE(SelectionTable(home.db(), SelectionTable::General).count(), 0);
    }

    // With VESK_SCREENSHOT_DIR set (under xvfb-run), saves each dialog.
    void screenshots()
    {
        const QString dir = qEnvironmentVariable("VESK_SCREENSHOT_DIR");
        if (dir.isEmpty())
            QSKIP("VESK_SCREENSHOT_DIR not set");
        TempHome home;
        addSite(home);
        ScriptedPrompter prompter;
        QDir().mkpath(dir);
        CodeSearchDialog code(home.db(), home.settings().tableNames, CodeTableSearch::Kind::Shift, prompter);
        code.show();
        QTest::qWait(50);
        QVERIFY(code.grab().save(dir + QStringLiteral("/mesai-arama.png")));
        TFrBul find(home.db(), home.settings(), prompter);
        find.show();
        QTest::qWait(50);
        QVERIFY(find.grab().save(dir + QStringLiteral("/personel-arama.png")));
        // Enlarged rows, to check the Turkish letters are whole.
        QVERIFY(find.grid()->grab(QRect(0, 0, 320, 70)).scaled(960, 210).save(dir + QStringLiteral("/zoom.png")));
        TFrmPerSec select(home.db(), home.settings(), prompter);
        select.show();
        chooseOrder(select, QStringLiteral("Departman"));
        markAll(select.personList(), QStringLiteral("ÜRETİM"));
        QTest::mouseClick(select.addButton(), Qt::LeftButton);
        QTest::qWait(50);
        QVERIFY(select.grab().save(dir + QStringLiteral("/personel-secimi.png")));
    }
};

QTEST_MAIN(SearchDialogsTest)
#include "SearchDialogsTest.moc"
