/*
 * Qt Test cases drive the TFrCoklu bulk-operations wizard over a temporary home database. Each
 * case seeds tables through the small helpers, builds the window with a ScriptedPrompter and the
 * home clock, then steps through pages with next() and back() and checks page names, button states
 * and summary text. The row chosen in the operation list decides which input page follows the
 * person page: 0 gives Iz1, 1 gives Uc1, 2 gives Z1 and 3 gives H1, and every operation ends on
 * Son. A run started with start() or Return completes later and reports through runFinished, so
 * those cases wait with QTRY and then check the prompter's texts and the row count of Kayitlar.
 */
#include "common/Prompter.h"
#include "definitions/BulkSummary.h"
#include "definitions/ui/TFrCoklu.h"
#include "store/Database.h"
#include "store/SqlValue.h"
#include "support/TempHome.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QProgressBar>
#include <QPushButton>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimeEdit>

namespace {

// Inserts one person with the given NO and returns the largest KAYITNO, which the tests treat as
// the new row's key.
qint64 addPerson(TempHome &home, double no)
{
    home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\") VALUES (?, 'Ali', 'Veli')"), {no});
    return home.db().scalar(QStringLiteral("SELECT max(\"KAYITNO\") FROM \"Personel\"")).toLongLong();
}

void addShift(TempHome &home)
{
    // One shift, number 1, from 08:00 to 17:00; every punch summary and punch row count in these
    // cases comes from these two times.
    home.db().exec(QStringLiteral("INSERT INTO \"Mesai\" (\"No\", \"Ad\", \"BasMesai\", \"BitMesai\", \"HHT\", \"Tatil1\") "
                                  "VALUES (1, 'Gündüz', '08:00:00', '17:00:00', 7, 6)"));
}

void addLeaveType(TempHome &home)
{
    // Seeds leave type 3, which Iz1 then shows as its current entry instead of the placeholder
    // text and disabled combo.
    home.db().exec(QStringLiteral("INSERT INTO \"Izin\" (\"No\", \"Ad\") VALUES (3, 'Yıllık İzin')"));
}

int rows(TempHome &home, const QString &table)
{
    // The table name is pasted inside the quotes, so only fixed names from the tests are passed
    // here.
    return home.db().scalar(QStringLiteral("SELECT count(*) FROM \"%1\"").arg(table)).toInt();
}

// Goes to the operation's input page with every person chosen.
void toInputPage(TFrCoklu &w, int operation)
{
    // All persons must be checked before the second next(): the default choice is the
    // chosen-persons list, and with an empty PerSec that keeps Next disabled.
    w.operationList()->setCurrentRow(operation);
    w.next();
    w.allPersons()->setChecked(true);
    w.next();
}

} // namespace

class TFrCokluTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    // Walks leave operation 0 from G1 to Son and back, then checks that operation 3 leads to H1
    // instead of Iz1.
    void navigationFollowsTheStepsAndTheSelection()
    {
        TempHome home;
        addLeaveType(home);
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        QCOMPARE(w.windowTitle(), QStringLiteral("Toplu İşlemler"));
        QCOMPARE(w.pageName(), QStringLiteral("G1"));
        QCOMPARE(w.operationList()->currentRow(), 0);
        QVERIFY(!w.backButton()->isEnabled());
        QVERIFY(w.nextButton()->isEnabled());
        QVERIFY(!w.startButton()->isEnabled());
        // On G1 the leave period defaults to the clock's today, from 08:00 to 18:00.
        QCOMPARE(w.leaveStartDate()->date(), home.clock().today().date());
        QCOMPARE(w.leaveStartTime()->time(), QTime(8, 0));
        QCOMPARE(w.leaveEndTime()->time(), QTime(18, 0));

        w.next();
        QCOMPARE(w.pageName(), QStringLiteral("G2"));
        // "Seçtiklerim" with an empty selection cannot go on.
        QVERIFY(w.selectedPersons()->isChecked());
        QVERIFY(w.selectButton()->isEnabled());
        QVERIFY(!w.nextButton()->isEnabled());
        // Puts one person into PerSec so the chosen-persons list is no longer empty, then switches
        // the radios away and back so the page checks the selection again.
        home.db().exec(QStringLiteral("INSERT INTO kok.\"PerSec\" (\"KAYITNO\") VALUES (?)"), {double(addPerson(home, 5))});
        w.allPersons()->setChecked(true);
        w.selectedPersons()->setChecked(true);
        QVERIFY(w.nextButton()->isEnabled());
        w.allPersons()->setChecked(true);
        QVERIFY(!w.selectButton()->isEnabled());

        w.next();
        QCOMPARE(w.pageName(), QStringLiteral("Iz1"));
        QCOMPARE(w.leaveTypes()->currentText(), QStringLiteral("Yıllık İzin"));
        // A leave that does not end after its start cannot go on.
        w.leaveEndTime()->setTime(QTime(8, 0));
        QVERIFY(!w.nextButton()->isEnabled());
        // Moving the end date two days later makes the period valid again while the end time stays
        // at 08:00.
        w.leaveEndDate()->setDate(home.clock().today().date().addDays(2));
        QVERIFY(w.nextButton()->isEnabled());

        w.next();
        QCOMPARE(w.pageName(), QStringLiteral("Son"));
        QCOMPARE(w.summary()->text(), BulkSummary::leave(w.request(), QStringLiteral("Yıllık İzin")));
        // The clock's today here is 15.03.2024, so the start is 15.03.2024 08:00 and the end, two
        // days on at 08:00, is 17.03.2024 08:00.
        QVERIFY(w.summary()->text().startsWith(QStringLiteral("\tTüm Personellere\n15.03.2024 08:00 ile 17.03.2024 08:00")));
        QVERIFY(!w.nextButton()->isEnabled());
        QVERIFY(w.startButton()->isEnabled());
        // Leaving Son disables Start again, so Start is enabled only on the summary page.
        w.back();
        QCOMPARE(w.pageName(), QStringLiteral("Iz1"));
        QVERIFY(!w.startButton()->isEnabled());
        w.back();
        w.back();
        // The operation list lives on G1, reached by two more back() calls; all persons is still
        // checked from before, so two next() calls land on H1.
        w.operationList()->setCurrentRow(3);
        w.next();
        w.next();
        QCOMPARE(w.pageName(), QStringLiteral("H1"));
    }

    void emptyListsAndAmountsKeepNextDisabled()
    {
        TempHome home;
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        toInputPage(w, 0);
        // With no rows in Izin the combo shows a placeholder and is disabled, and Next stays off.
        QCOMPARE(w.leaveTypes()->currentText(), QStringLiteral("İzin Tanımı yapılmamış..."));
        QVERIFY(!w.leaveTypes()->isEnabled());
        QVERIFY(!w.nextButton()->isEnabled());
        w.back();
        w.back();

        toInputPage(w, 3);
        QCOMPARE(w.shifts()->currentText(), QStringLiteral("Mesai Tanımı yapılmamış..."));
        QVERIFY(!w.shifts()->isEnabled());
        QVERIFY(!w.nextButton()->isEnabled());
        w.back();
        w.back();

        toInputPage(w, 1);
        QCOMPARE(w.pageName(), QStringLiteral("Uc1"));
        QCOMPARE(w.paymentKinds()->count(), 5);
        QVERIFY(!w.nextButton()->isEnabled());
        // An amount of zero is not accepted.
        QTest::keyClicks(w.amountEdit(), QStringLiteral("0"));
        QVERIFY(!w.nextButton()->isEnabled());
        w.amountEdit()->clear();
        // The letter is dropped as it is typed and the comma is kept as the decimal mark, so 12,5
        // is a valid amount.
        QTest::keyClicks(w.amountEdit(), QStringLiteral("12a,5"));
        QCOMPARE(w.amountEdit()->text(), QStringLiteral("12,5"));
        QVERIFY(w.nextButton()->isEnabled());
        w.back();
        w.back();

        toInputPage(w, 2);
        QCOMPARE(w.pageName(), QStringLiteral("Z1"));
        // The wage page starts in rate mode, where only the rate edit is enabled.
        QVERIFY(w.rateEdit()->isEnabled());
        QVERIFY(!w.newWageEdit()->isEnabled());
        QTest::keyClicks(w.rateEdit(), QStringLiteral("10"));
        QVERIFY(w.nextButton()->isEnabled());
        // Switching to the new-wage mode disables the rate edit and judges only the new-wage edit,
        // which is still empty here.
        w.byNewWage()->setChecked(true);
        QVERIFY(!w.rateEdit()->isEnabled());
        QVERIFY(!w.nextButton()->isEnabled());
        QTest::keyClicks(w.newWageEdit(), QStringLiteral("-5"));
        QVERIFY(!w.nextButton()->isEnabled());
        // 17000 is shown in the summary with thousands dots, two decimals and TL.
        w.newWageEdit()->setText(QStringLiteral("17000"));
        w.next();
        QCOMPARE(w.summary()->text(),
                 QStringLiteral("\tTüm Personellerin\n\tYeni ücretleri \"17.000,00 TL\"olarak ayarlanacaktır.\n\n\t"
                                "Devam etmek istiyorsanız \"Başlat\" a basınız...."));
    }

    void punchesRunOnTheWorkerAndCountSkippedPersons()
    {
        TempHome home;
        addShift(home);
        addPerson(home, 1);
        // Person 2 already has a punch at 08:00 on 05.03, inside the range chosen below, so the
        // run cannot add that person's days.
        const qint64 taken = addPerson(home, 2);
        home.db().exec(QStringLiteral("INSERT INTO \"Kayitlar\" (\"KAYITNO\", \"GIRIS\") VALUES (?, '2024-03-05 08:00:00')"),
                       {double(taken)});
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        toInputPage(w, 3);
        w.punchFrom()->setDate(QDate(2024, 3, 4));
        w.punchTo()->setDate(QDate(2024, 3, 10));
        w.next();
        QCOMPARE(w.summary()->text(),
                 QStringLiteral("\tTüm Personellere\n04.03.2024 ile 10.03.2024 tarihleri arasında kalan hergüne \n\t"
                                "08:00-17:00- kayıtları eklenecek.\n\n\tDevam etmek istiyorsanız \"Başlat\" a basınız...."));
        QSignalSpy finished(&w, &TFrCoklu::runFinished);
        w.start();
        // The run may already be over when start() returns, so either state is accepted.
        QVERIFY(w.isRunning() || finished.size() == 1);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        QCOMPARE(prompter.texts(),
                 QStringList{QStringLiteral("İşlem Tamamlandı...\n1 personel atlandı. İlk hata: 2 Ali Veli: aynı kayıt zaten var")});
        QCOMPARE(prompter.records().first().caption, QStringLiteral("Toplu İşlemler"));
        // Person 1 gets the weekdays 04.03 to 08.03, which is 5 days with 2 rows each, so 10 rows;
        // with person 2's existing row that makes 11.
        QCOMPARE(rows(home, QStringLiteral("Kayitlar")), 11);
        QVERIFY(!w.startButton()->isEnabled());
        // After the run, Start is disabled and the progress bar is reset to 0.
        QCOMPARE(w.progressBar()->value(), 0);
    }

    // A selection may hold persons left from another day: the summary page
    // says how many and who comes first, and Return starts the run.
    void theSummaryCountsTheChosenPersonsAndReturnStarts()
    {
        TempHome home;
        addShift(home);
        const QStringList names = {QStringLiteral("Şule"), QStringLiteral("İsmail"), QStringLiteral("Ömer"),
                                   QStringLiteral("Çağla"), QStringLiteral("Ümit"), QStringLiteral("Gül"),
                                   QStringLiteral("Ayşe")};
        // Seven persons are stored in NO order; six of them are put into PerSec.
        for (int i = 0; i < names.size(); ++i) {
            home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\", \"SOYAD\") VALUES (?, ?, 'Öz')"),
                           {i + 1, names.at(i)});
            if (i != 1) // İsmail is not chosen
                home.db().exec(QStringLiteral("INSERT INTO kok.\"PerSec\" (\"KAYITNO\") SELECT max(\"KAYITNO\") FROM \"Personel\""));
        }
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        w.show();
        w.operationList()->setCurrentRow(3);
        w.next();
        w.selectedPersons()->setChecked(true);
        w.next();
        // 04.03.2024 is a Monday, so each chosen person gets one day, which is two rows.
        w.punchFrom()->setDate(QDate(2024, 3, 4));
        w.punchTo()->setDate(QDate(2024, 3, 4));
        w.next();
        QCOMPARE(w.pageName(), QStringLiteral("Son"));
        QCOMPARE(w.personsLabel()->text(), QStringLiteral("İşlem görecek personel: 6 kişi\n"
                                                          "Şule Öz, Ömer Öz, Çağla Öz, Ümit Öz, Gül Öz ve 1 kişi daha"));
        QVERIFY(w.personsLabel()->isVisible());
        // Start is the default button on Son, so Return starts the run.
        QVERIFY(w.startButton()->isDefault());

        QSignalSpy finished(&w, &TFrCoklu::runFinished);
        QTest::keyClick(&w, Qt::Key_Return);
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 20000);
        // Six chosen persons, each with 2 rows, gives 12.
        QCOMPARE(rows(home, QStringLiteral("Kayitlar")), 12);

        w.back();
        w.back();
        // Back on G2 with all persons, the count becomes 7 and İsmail, the second NO, appears in
        // the list.
        w.allPersons()->setChecked(true);
        w.next();
        w.next();
        QVERIFY(w.personsLabel()->text().startsWith(QStringLiteral("İşlem görecek personel: 7 kişi\nŞule Öz, İsmail Öz,")));
    }

    void escapeStopsTheRunBetweenPersonsAndKeepsEachPersonWhole()
    {
        TempHome home;
        addShift(home);
        {
            // There are enough persons that the run is still going when Escape is pressed; the
            // test requires isRunning right after start().
            Transaction tx(home.db());
            for (int no = 1; no <= 3000; ++no)
                addPerson(home, no);
            tx.commit();
        }
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        toInputPage(w, 3);
        w.punchFrom()->setDate(QDate(2024, 3, 1));
        w.punchTo()->setDate(QDate(2024, 3, 31));
        w.next();
        QSignalSpy finished(&w, &TFrCoklu::runFinished);
        w.start();
        QVERIFY(w.isRunning());
        // Close and Back are disabled while a run is going.
        QVERIFY(!w.closeButton()->isEnabled());
        QVERIFY(!w.backButton()->isEnabled());
        // The Yes answer is queued before Escape, because Escape asks stopQuestion through the
        // prompter and the answer decides whether to stop.
        prompter.queueAnswer(Prompter::Yes);
        QTest::keyClick(&w, Qt::Key_Escape);
        QCOMPARE(prompter.texts().value(0), TFrCoklu::stopQuestion());
        QTRY_COMPARE_WITH_TIMEOUT(finished.size(), 1, 60000);
        const int done = home.db().scalar(QStringLiteral("SELECT count(DISTINCT \"KAYITNO\") FROM \"Kayitlar\"")).toInt();
        QVERIFY(done < 3000);
        // 21 weekdays in March 2024, two rows each, for every person begun.
        QCOMPARE(rows(home, QStringLiteral("Kayitlar")), done * 42);
        QCOMPARE(prompter.texts().value(1), QStringLiteral("İşlem durduruldu: %1 personel işlendi.").arg(done));
        QVERIFY(!w.isRunning());
        QVERIFY(w.closeButton()->isEnabled());
    }

    void datesPastTheBoundsKeepNextDisabledAndSayWhy()
    {
        TempHome home;
        addShift(home);
        addPerson(home, 1);
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        toInputPage(w, 3);
        // 01.01.2024 to 01.01.2025 spans 367 days counting both ends; moving the end to 31.12.2024
        // gives 366 days, which passes.
        w.punchFrom()->setDate(QDate(2024, 1, 1));
        w.punchTo()->setDate(QDate(2025, 1, 1));
        QVERIFY(!w.nextButton()->isEnabled());
        QCOMPARE(w.problem()->text(), QStringLiteral("Tarih aralığı en çok 366 gün olabilir."));
        w.punchTo()->setDate(QDate(2024, 12, 31));
        QVERIFY(w.nextButton()->isEnabled());
        QVERIFY(w.problem()->text().isEmpty());
        // A year typed short stops at the first year the operations take.
        w.punchFrom()->setDate(QDate(26, 4, 1));
        // The year 26 is below the lowest date the edit takes, so it is clamped to 01.01.1900.
        QCOMPARE(w.punchFrom()->date(), QDate(1900, 1, 1));
        w.back();
        w.back();

        toInputPage(w, 1);
        w.paymentDate()->setDate(QDate(3000, 1, 1));
        // Dates past the upper bound are clamped to 31.12.2100.
        QCOMPARE(w.paymentDate()->date(), QDate(2100, 12, 31));
        QTest::keyClicks(w.amountEdit(), QStringLiteral("1000000000000000"));
        QVERIFY(!w.nextButton()->isEnabled());
        // An amount above the stated ceiling disables Next, and problem() gives the reason.
        QCOMPARE(w.problem()->text(), QStringLiteral("Tutar en çok 922.337.203.685.477,5807 olabilir."));
    }

    // VESK_SHOT_DIR=folder saves a picture of every page, to look at.
    void pagePictures()
    {
        const QString folder = qEnvironmentVariable("VESK_SHOT_DIR");
        if (folder.isEmpty())
            QSKIP("VESK_SHOT_DIR not set");
        TempHome home;
        addShift(home);
        addLeaveType(home);
        ScriptedPrompter prompter;
        TFrCoklu w(home.db(), home.settings(), prompter, home.clock());
        w.show();
        // Each picture is named after the current page, so a page visited twice overwrites its
        // file.
        auto save = [&] { w.grab().save(folder + QLatin1Char('/') + w.pageName() + QStringLiteral(".png")); };
        save();
        w.next();
        save();
        // Starting from G2, each pass picks an operation on the G1 list, goes to its input page to
        // save it, and comes back to G2.
        for (int operation = 0; operation < 4; ++operation) {
            w.operationList()->setCurrentRow(operation);
            w.allPersons()->setChecked(true);
            w.next();
            save();
            w.back();
        }
        w.operationList()->setCurrentRow(0);
        w.next();
        // Pushes the leave end one day later so the end is after the start and Next can reach Son.
        w.leaveEndDate()->setDate(w.leaveEndDate()->date().addDays(1));
        w.next();
        save();
        w.back();
        w.back();
        w.back();
        w.operationList()->setCurrentRow(3);
        w.next();
        w.next();
        w.punchFrom()->setDate(QDate(2024, 1, 1));
        // A range of more than 366 days, so the H1 picture shows the page with its problem text.
        w.punchTo()->setDate(QDate(2025, 6, 1));
        w.grab().save(folder + QStringLiteral("/H1-sinir.png"));
    }
};

QTEST_MAIN(TFrCokluTest)
#include "TFrCokluTest.moc"
