#include "definitions/ui/DayExplanationDialog.h"
#include "common/Prompter.h"
#include "support/TempHome.h"
#include "timesheet/TimesheetRun.h"

#include <QLabel>
#include <QLayout>
#include <QTableWidget>
#include <QTest>

// One person on the day shift 08:00-17:00 (tolerances 10 minutes) who
// worked 11-15 March 2024 from 07:58:12 to 17:03:40, computed.
class DayExplanationDialogTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void initTestCase()
    {
        Database &db = m_home.db();
        db.exec(
            QStringLiteral("INSERT INTO \"Mesai\" (\"No\", Ad, BasMesai, BitMesai, BasYemek, BitYemek, Tatil1, HHT, "
                           "NormalFazla, \"GirTol-\", \"GirTol+\", \"CikTol-\", \"CikTol+\") VALUES (1, 'Gündüz', "
                           "'08:00:00', '17:00:00', '12:00:00', '13:00:00', 6, 7, 1, 10, 10, 10, 10)"));
        db.exec(QStringLiteral("INSERT INTO \"Personel\" (KAYITNO, NO, ISIM, SOYAD, MESAI1, SICILNO) "
                               "VALUES (1, 20, 'Ali', 'Test', 1, 'S20')"));
        for (const char *day : {"11", "12", "13", "14", "15"})
            for (const char *time : {"07:58:12", "17:03:40"})
                db.exec(QStringLiteral("INSERT INTO \"Kayitlar\" (KAYITNO, GIRIS, MESAI, ONAY, YON, DUZ, TUR) "
                                       "VALUES (1, ?, 0, 0, 1, 0, 0)"),
                        {QStringLiteral("2024-03-%1 %2").arg(QLatin1String(day), QLatin1String(time))});
        TimesheetRequest request;
        request.from = QDate(2024, 3, 11);
        request.to = QDate(2024, 3, 15);
        TimesheetRun(m_home.settings()).run(request);
        TimesheetRun::recordInSettings(m_home.settings(), request);
    }

    void showsTheStepsAndTheStoredRowThenTheChangeFirst()
    {
        ScriptedPrompter prompter;
        DayExplanationDialog dialog(m_home.settings(), prompter, 1, QDate(2024, 3, 12));
        QCOMPARE(dialog.header()->text(), QStringLiteral("S20 Ali Test — 12.03.2024 Salı"));
        QVERIFY(dialog.note()->isHidden());
        QTableWidget *steps = dialog.steps();
        QVERIFY(steps->rowCount() >= 5);
        QCOMPARE(steps->item(0, 1)->text(), QStringLiteral("Okunan hareketler: 1) 07:58:12 - 17:03:40"));
        const int last = steps->rowCount() - 1;
        QCOMPARE(steps->item(last, 1)->text(), QStringLiteral("Günün sonucu:"));
        QCOMPARE(steps->item(last, 2)->text(), QStringLiteral("Cal 540, Normal 480, Yemek 60, Eksik 0"));
        QVERIFY(dialog.stored()->text().startsWith(QStringLiteral("Puantajda: Giris 12.03.2024 07:58:12, Cikis "
                                                                  "12.03.2024 17:03:40, Cal 540, Normal 480")));
        shot(dialog, QStringLiteral("neden-gun.png"));

        m_home.db().exec(QStringLiteral("UPDATE \"Kayitlar\" SET GIRIS = '2024-03-13 08:30:00' "
                                        "WHERE GIRIS = '2024-03-13 07:58:12'"));
        QTest::mouseClick(dialog.findChild<QWidget *>(QStringLiteral("BtnSonraki")), Qt::LeftButton);
        QCOMPARE(dialog.day(), QDate(2024, 3, 13));
        QVERIFY(!dialog.note()->isHidden());
        QVERIFY(dialog.note()->text().startsWith(
            QStringLiteral("Bu gün en son puantajdan sonra değişti: Giris: "
                           "puantajda 13.03.2024 07:58:12, şimdi 13.03.2024 08:30:00")));
        shot(dialog, QStringLiteral("neden-degisti.png"));
        QVERIFY(prompter.records().isEmpty());
    }

    void aPersonThatIsGoneIsAnErrorMessage()
    {
        ScriptedPrompter prompter;
        DayExplanationDialog dialog(m_home.settings(), prompter, 99, QDate(2024, 3, 12));
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().front().text, QStringLiteral("Personel bulunamadı (kayıt 99); silinmiş olabilir."));
        QCOMPARE(dialog.steps()->rowCount(), 0);
    }

private:
    void shot(QDialog &dialog, const QString &name)
    {
        if (!qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
            return;
        dialog.show();
        QVERIFY(QTest::qWaitForWindowExposed(&dialog));
        dialog.layout()->activate();
        dialog.grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QLatin1Char('/') + name);
    }

    TempHome m_home;
};

QTEST_MAIN(DayExplanationDialogTest)
#include "DayExplanationDialogTest.moc"
