/*
 * Drives the period save window through its own widgets, using a temporary home and a scripted
 * prompter that records each message and returns queued answers. The first test checks that Save
 * depends on both a chosen month and a non-zero year. The second test checks that a first save
 * lists the period and reports it, and that saving the same period again asks first.
 */
#include "common/Prompter.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"
#include "timesheet/PeriodSave.h"
#include "timesheet/ui/TFrKaydet.h"

#include <QComboBox>
#include <QPushButton>
#include <QSpinBox>
#include <QTest>
#include <QTreeWidget>

class TFrKaydetTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // A new window has no month chosen, so Save starts disabled. Index 2 enables it, and a year of
    // 0 disables it again, so both fields gate the button.
    void saveIsEnabledOnlyWithMonthAndYear()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrKaydet window(home.db(), home.settings(), prompter);
        QVERIFY(!window.saveButton()->isEnabled());
        window.monthBox()->setCurrentIndex(2);
        QVERIFY(window.saveButton()->isEnabled());
        window.yearBox()->setValue(0);
        QVERIFY(!window.saveButton()->isEnabled());
    }

    void savingMarchTwiceAsksBeforeOverwriting()
    {
        TempHome home;
        // Two result rows give the period save something to copy. This test checks only the
        // listing and the prompts.
        home.db().exec(QStringLiteral("INSERT INTO \"TopSonuc\" (\"Sicil\", \"AdSoyad\") VALUES (1, 'A'), (2, 'B')"));
        ScriptedPrompter prompter;
        TFrKaydet window(home.db(), home.settings(), prompter);
        window.monthBox()->setCurrentIndex(2);
        window.yearBox()->setValue(2024);
        QTest::mouseClick(window.saveButton(), Qt::LeftButton);
        QCOMPARE(window.savedList()->topLevelItemCount(), 1);
        QCOMPARE(window.savedList()->topLevelItem(0)->text(0), QStringLiteral("2024"));
        QCOMPARE(window.savedList()->topLevelItem(0)->text(1), QStringLiteral("Mart"));
        // Index 2 with year 2024 is listed as year "2024" and month "Mart". The prompter saw
        // exactly one message, the saved notice.
        QCOMPARE(prompter.texts(), QStringList{ExpectedTexts::PeriodSaved});

        prompter.clear();
        // Answering No to the overwrite question must leave one listed period, so the second click
        // neither adds nor duplicates an entry.
        prompter.queueAnswer(Prompter::No);
        QTest::mouseClick(window.saveButton(), Qt::LeftButton);
        QCOMPARE(prompter.texts(), QStringList{PeriodSave::overwriteQuestion()});
        QCOMPARE(window.savedList()->topLevelItemCount(), 1);
    }
};

// Generates main(), which runs every private slot of the class as a test function.
QTEST_MAIN(TFrKaydetTest)
#include "TFrKaydetTest.moc"
