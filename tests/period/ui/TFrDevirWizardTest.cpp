#include "app/ui/TFrmAna.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "period/CarryOver.h"
#include "common/TurkishLocale.h"
#include "period/ui/TFrDevirWizard.h"
#include "store/ApplicationBusy.h"
#include "store/Database.h"
#include "support/ExpectedTexts.h"
#include "support/TempHome.h"

#include <QApplication>
#include <QComboBox>
#include <QDir>
#include <QTimer>
#include <QFile>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QTest>

using namespace Qt::Literals::StringLiterals;

namespace {
Moment july2011()
{
    return Moment::fromDateTime(QDate(2011, 7, 20), QTime(10, 0));
}

void addPunches(Database &db)
{
    db.exec(u"INSERT INTO \"Personel\" (\"KAYITNO\", \"NO\", \"ISIM\", \"SOYAD\") VALUES (1, 10, 'Ayşe', 'Yılmaz')"_s);
    for (const char *t : {"2011-04-10 08:00:00", "2011-04-10 17:00:00", "2011-05-10 08:00:00", "2011-05-10 17:00:00",
                          "2011-06-10 08:00:00", "2011-06-10 17:00:00"})
        db.exec(u"INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\") VALUES (1, ?)"_s, {QString::fromLatin1(t)});
}

QString status(TFrDevirWizard &w)
{
    return w.findChild<QLabel *>(u"Status"_s)->text();
}

QPushButton *button(TFrDevirWizard &w, const QString &name)
{
    return w.findChild<QPushButton *>(name);
}

void shoot(QWidget &w, const QString &name)
{
    const QString dir = QDir::tempPath() + u"/vesk-shots/"_s;
    QDir().mkpath(dir);
    w.grab().save(dir + name + u".png"_s);
}
} // namespace

class TFrDevirWizardTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void withoutPastMonthsTheListSaysSoAndNextStaysOff()
    {
        TempHome home(TempHome::Tables::Prepared, july2011());
        ScriptedPrompter prompter;
        TFrDevirWizard wizard(home.db(), home.settings(), prompter, home.clock());
        wizard.show();
        auto *list = wizard.findChild<QListWidget *>(u"MonthList"_s);
        QCOMPARE(list->count(), 1);
        QCOMPARE(list->item(0)->text(), u"Devredilecek Ay Yok !!"_s);
        QVERIFY(!(list->item(0)->flags() & Qt::ItemIsEnabled));
        QVERIFY(!button(wizard, u"Ileri"_s)->isEnabled());
        QVERIFY(!button(wizard, u"Geri"_s)->isEnabled());
        QCOMPARE(wizard.windowTitle(), u"Devir Sihirbazı"_s);
        QVERIFY(!(wizard.windowFlags() & Qt::WindowCloseButtonHint));
    }

    void onlyTheOldestMonthGoesOnAndTheRunCompletes()
    {
        TempHome home(TempHome::Tables::Prepared, july2011());
        addPunches(home.db());
        ScriptedPrompter prompter;
        int attempts = 0;
        TFrDevirWizard wizard(home.db(), home.settings(), prompter, home.clock(), [&attempts] { ++attempts; });
        wizard.show();
        auto *list = wizard.findChild<QListWidget *>(u"MonthList"_s);
        QCOMPARE(list->count(), 3);
        QCOMPARE(list->item(0)->text(), u"2011 Nisan"_s);
        QCOMPARE(list->item(1)->text(), u"2011 Mayıs"_s);

        list->setCurrentRow(1);
        QCOMPARE(status(wizard), u"2011 Mayıs  seçildi"_s);
        QVERIFY(!button(wizard, u"Ileri"_s)->isEnabled());
        list->setCurrentRow(0);
        QCOMPARE(status(wizard), u"2011 Nisan  seçildi"_s);
        QCOMPARE(home.settings().workingPeriodDate, QDate(2011, 4, 1));
        QVERIFY(button(wizard, u"Ileri"_s)->isEnabled());
        shoot(wizard, u"wizard-page1"_s);

        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);
        QCOMPARE(wizard.page(), 2);
        QCOMPARE(status(wizard), u"2011 Nisan  devri"_s);
        QVERIFY(button(wizard, u"Geri"_s)->isEnabled());
        shoot(wizard, u"wizard-page2"_s);
        QTest::mouseClick(button(wizard, u"Geri"_s), Qt::LeftButton);
        QCOMPARE(wizard.page(), 1);
        QVERIFY(!button(wizard, u"Geri"_s)->isEnabled());
        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);

        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);
        QCOMPARE(wizard.page(), 3);
        QVERIFY(wizard.isRunning());
        QVERIFY(!wizard.isEnabled());
        QVERIFY(ApplicationBusy::isSet());
        QCOMPARE(wizard.findChild<QLabel *>(u"WorkText"_s)->text(), ExpectedTexts::CarryOverWorking);
        shoot(wizard, u"wizard-page3-running"_s);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.isRunning(), 30000);

        QCOMPARE(status(wizard), u"2011 Nisan  devredildi.."_s);
        QVERIFY(wizard.isEnabled());
        QVERIFY(!ApplicationBusy::isSet());
        QVERIFY(wizard.findChild<QLabel *>(u"WorkText"_s)->text().isEmpty());
        QVERIFY(!button(wizard, u"Ileri"_s)->isEnabled());
        QVERIFY(!button(wizard, u"Geri"_s)->isEnabled());
        QVERIFY(!button(wizard, u"Vazgec"_s)->isEnabled());
        QVERIFY(button(wizard, u"Son"_s)->isVisible());
        QCOMPARE(attempts, 1);
        QVERIFY(home.db().tableExists(Location::Data, u"201104Kay"_s));
        QVERIFY(prompter.records().isEmpty());
        shoot(wizard, u"wizard-page3-done"_s);

        // Escape and closing are refused; "Son" ends it.
        QTest::keyClick(&wizard, Qt::Key_Escape);
        wizard.close();
        QVERIFY(wizard.isVisible());
        QTest::mouseClick(button(wizard, u"Son"_s), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
        QCOMPARE(wizard.result(), int(QDialog::Accepted));
    }

    void theMainWindowsDevirCommandOpensItAndRefillsThePeriodList()
    {
        TempHome home(TempHome::Tables::Prepared, july2011());
        addPunches(home.db());
        ScriptedPrompter prompter;
        TFrmAna window(home.settings(), prompter, home.clock());
        window.show();
        QCOMPARE(window.periodBox()->itemText(0), u"Devir Yapılmamış..."_s);
        bool seen = false;
        QTimer::singleShot(0, this, [&seen] {
            auto *wizard = qobject_cast<TFrDevirWizard *>(QApplication::activeModalWidget());
            QVERIFY(wizard);
            seen = true;
            wizard->findChild<QListWidget *>(u"MonthList"_s)->setCurrentRow(0);
            QTest::mouseClick(button(*wizard, u"Ileri"_s), Qt::LeftButton);
            QTest::mouseClick(button(*wizard, u"Ileri"_s), Qt::LeftButton);
            QTRY_VERIFY_WITH_TIMEOUT(!wizard->isRunning(), 30000);
            QTest::mouseClick(button(*wizard, u"Son"_s), Qt::LeftButton);
        });
        window.runCommand({CommandId::Devir});
        QVERIFY(seen);
        QCOMPARE(window.periodBox()->count(), 2);
        QCOMPARE(window.periodBox()->itemText(1), u"2011  Nisan"_s);
        QVERIFY(window.periodBox()->isEnabled());
    }

    void questionsComeAfterTheBackupAndCancelStops()
    {
        TempHome home(TempHome::Tables::Prepared, july2011());
        addPunches(home.db());
        ScriptedPrompter first;
        Progress progress;
        QCOMPARE(CarryOver(home.settings(), QDate(2011, 4, 1), home.clock()).run(first, progress).result,
                 CarryOver::Result::Completed);
        // A late import makes April due again; its archives exist now.
        home.db().exec(u"INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\") VALUES (1, '2011-04-12 08:00:00')"_s);
        const int archived = home.db().scalar(u"SELECT count(*) FROM \"201104Kay\""_s).toInt();

        ScriptedPrompter prompter;
        prompter.queueAnswer(Prompter::Yes);
        prompter.queueAnswer(Prompter::Cancel);
        TFrDevirWizard wizard(home.db(), home.settings(), prompter, home.clock());
        wizard.show();
        wizard.findChild<QListWidget *>(u"MonthList"_s)->setCurrentRow(0);
        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);
        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.isRunning(), 30000);
        QCOMPARE(prompter.records().size(), 2);
        QCOMPARE(prompter.records().at(0).caption, u"Personel.db"_s);
        QCOMPARE(prompter.records().at(1).caption, u"Mesai.db"_s);
        QCOMPARE(status(wizard), u"2011 Nisan  tam olarak devredilmedi"_s);
        QCOMPARE(home.db().scalar(u"SELECT count(*) FROM \"201104Kay\""_s).toInt(), archived);
        QVERIFY(button(wizard, u"Geri"_s)->isEnabled());
    }

    void aFailedBackupStopsAndAllowsAnotherTry()
    {
        TempHome home(TempHome::Tables::Prepared, july2011());
        addPunches(home.db());
        QFile blocker(home.path() + u"blocker"_s);
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();
        home.settings().medyaPath = home.path() + u"blocker/Yedek"_s;
        ScriptedPrompter prompter;
        int attempts = 0;
        TFrDevirWizard wizard(home.db(), home.settings(), prompter, home.clock(), [&attempts] { ++attempts; });
        wizard.show();
        wizard.findChild<QListWidget *>(u"MonthList"_s)->setCurrentRow(0);
        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);
        QTest::mouseClick(button(wizard, u"Ileri"_s), Qt::LeftButton);
        QTRY_VERIFY_WITH_TIMEOUT(!wizard.isRunning(), 30000);

        QCOMPARE(status(wizard), u"2011 Nisan  tam olarak devredilmedi"_s);
        QCOMPARE(prompter.texts().size(), 1);
        QVERIFY2(prompter.texts().first().startsWith(u"Yedekleme işlemi yapılamadı!!\nYedekleme klasörü oluşturulamadı: "_s),
                 qPrintable(prompter.texts().first()));
        QCOMPARE(prompter.records().first().caption, ExpectedTexts::ApplicationTitle);
        QVERIFY(!home.db().tableExists(Location::Data, u"201104Kay"_s));
        QVERIFY(button(wizard, u"Geri"_s)->isEnabled());
        QVERIFY(button(wizard, u"Vazgec"_s)->isEnabled());
        QVERIFY(!button(wizard, u"Son"_s)->isVisible());
        QCOMPARE(attempts, 1);
        shoot(wizard, u"wizard-page3-failed"_s);

        QTest::mouseClick(button(wizard, u"Geri"_s), Qt::LeftButton);
        QCOMPARE(wizard.page(), 2);
        QTest::mouseClick(button(wizard, u"Vazgec"_s), Qt::LeftButton);
        QVERIFY(!wizard.isVisible());
    }
};

QTEST_MAIN(TFrDevirWizardTest)
#include "TFrDevirWizardTest.moc"
