/*
 * Drives FileImportDialog and TFrmIzinAktar through a ScriptedPrompter. The prompter hands out the
 * queued file names and answers, and it records every message shown, so each test can check the
 * wording of prompts and the rows that reach the Kayitlar table. The helpers write a two-line
 * export into a TempHome and queue the file choice and the Yes answer, both of which
 * FileImportDialog::prepare uses before a dialog exists. Each import test then spies on
 * importFinished, calls start and waits up to ten seconds, because the work ends asynchronously.
 * The signal's boolean argument tells success from failure.
 */
#include "common/Prompter.h"
#include "common/ui/JobWindowGuard.h"
#include "punch/ui/FileImportDialog.h"
#include "punch/ui/TFrmIzinAktar.h"
#include "settings/ProgramSettings.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

namespace {
// A VCHC07 export with two punches of person 25.
QString writeFile(TempHome &home)
{
    // The file sits inside the temporary home, so it goes away with the TempHome.
    const QString path = home.path() + QStringLiteral("ASL_1.txt");
    QFile f(path);
    f.open(QIODevice::WriteOnly);
    // Each data line pads the person number to 30 characters with spaces before the date and time.
    // The header line is not a record, which is why the tests expect two records, not three.
    QByteArray line1 = QByteArray("25").leftJustified(30, ' ') + "2024-03-14  08:00:00\r\n";
    QByteArray line2 = QByteArray("25").leftJustified(30, ' ') + "2024-03-14  17:00:00\r\n";
    f.write("No\tTMNo\tSEnNo\tSMNo\tGEnNo\tGMNo\tMani\tFpNo\tDateTime\r\n" + line1 + line2);
    return path;
}
// Person 25 and the window for that file, chosen and confirmed.
std::unique_ptr<FileImportDialog> preparedImport(TempHome &home, ScriptedPrompter &prompter)
{
    // Person 25 is inserted before prepare so both punches belong to a known person. The file name
    // and the Yes answer are queued in the order prepare asks for them.
    home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (25, 'Ali')"));
    prompter.queueFileName(writeFile(home));
    prompter.queueAnswer(Prompter::Yes);
    return std::unique_ptr<FileImportDialog>(FileImportDialog::prepare(home.settings(), prompter, home.clock()));
}
} // namespace

class FileImportTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anImportThatFailsShowsTheErrorNotTheCount()
    {
        TempHome home;
        home.db().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (25, 'Ali')"));
        ScriptedPrompter prompter;
        prompter.queueFileName(writeFile(home));
        prompter.queueAnswer(Prompter::Yes);
        // The journal folder cannot be made: a file stands in its place.
        const QString depo = home.settings().folder.depoDir();
        // Removing the empty folder first lets a plain file be created at the same path, so
        // creating the journal folder during the import fails.
        QDir().rmdir(depo);
        QFile blocker(QDir::cleanPath(depo));
        QVERIFY(blocker.open(QIODevice::WriteOnly));
        blocker.close();

        std::unique_ptr<FileImportDialog> dialog(FileImportDialog::prepare(home.settings(), prompter, home.clock()));
        QVERIFY(dialog);
        // The confirmation is asked inside prepare, before start, and counts the two data lines.
        QCOMPARE(prompter.records().last().text, QStringLiteral("2 Kayıt Veritabanına aktarılacak.\nDevam edilsin mi?"));
        QSignalSpy finished(dialog.get(), &FileImportDialog::importFinished);
        dialog->start();
        QVERIFY(finished.wait(10000));
        // The false result, the error icon, the missing "Aktarıldı" and zero stored rows together
        // show that a failed import reports no count and writes nothing.
        QCOMPARE(finished.at(0).at(0).toBool(), false);
        QCOMPARE(prompter.records().last().icon, Prompter::Icon::Error);
        QVERIFY(!prompter.records().last().text.contains(QStringLiteral("Aktarıldı")));
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Kayitlar\"")).toInt(), 0);
    }

    void anImportThatWorksSaysHowManyWent()
    {
        TempHome home;
        ScriptedPrompter prompter;
        std::unique_ptr<FileImportDialog> dialog = preparedImport(home, prompter);
        QVERIFY(dialog);
        QSignalSpy finished(dialog.get(), &FileImportDialog::importFinished);
        dialog->start();
        QVERIFY(finished.wait(10000));
        QCOMPARE(finished.at(0).at(0).toBool(), true);
        QCOMPARE(prompter.records().last().caption, QStringLiteral("Bilgi"));
        QCOMPARE(prompter.records().last().text, QStringLiteral("2 Kayıt Aktarıldı."));
        // The counter label shows processed over total, with the space after the slash kept: "2/
        // 2".
        QCOMPARE(dialog->counter()->text(), QStringLiteral("2/ 2"));
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Kayitlar\"")).toInt(), 2);
    }

    void theWindowStaysWhileTheImportRunsAndGoingAwayWaitsForIt()
    {
        // The same setup runs twice: once the import finishes with the window open, once the
        // dialog is destroyed mid-run.
        for (const bool destroyWhileRunning : {false, true}) {
            TempHome home;
            ScriptedPrompter prompter;
            std::unique_ptr<FileImportDialog> dialog = preparedImport(home, prompter);
            QVERIFY(dialog);
            dialog->show();
            QSignalSpy finished(dialog.get(), &FileImportDialog::importFinished);
            dialog->start();
            QVERIFY(dialog->isRunning());
            if (destroyWhileRunning) {
                // The worker ends before the window goes: the import is whole.
                dialog.reset();
                QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM \"Kayitlar\"")).toInt(), 2);
                continue;
            }
            // Both close() and Escape are refused while the import runs, and the refusal shows
            // JobWindowGuard's busy text.
            QVERIFY(!dialog->close());
            QTest::keyClick(dialog.get(), Qt::Key_Escape);
            QVERIFY(dialog->isVisible());
            QCOMPARE(prompter.records().last().text, JobWindowGuard::busyText());
            QVERIFY(finished.wait(10000));
            QCOMPARE(finished.at(0).at(0).toBool(), true);
            // After a successful finish the dialog hides itself.
            QVERIFY(!dialog->isVisible());
        }
    }

    void leaveCardTransferWithNothingToDoSaysSo()
    {
        TempHome home;
        ScriptedPrompter prompter;
        // An empty home has no leave cards, so the transfer has nothing to do.
        TFrmIzinAktar dialog(home.settings(), prompter);
        QCOMPARE(dialog.windowTitle(), QStringLiteral("İzin Kartı ile Yapılan Geçişleri Aktarma"));
        QCOMPARE(dialog.restartBox()->toolTip(), QStringLiteral("Daha önce Aktarılmış izinleri tekrar aktarır."));
        QVERIFY(dialog.escLabel()->isHidden());
        QSignalSpy finished(&dialog, &TFrmIzinAktar::transferFinished);
        QTest::mouseClick(dialog.startButton(), Qt::LeftButton);
        QVERIFY(finished.wait(10000));
        // Exactly one message is shown, and afterwards the start button is enabled again and the
        // Esc label is still hidden.
        QCOMPARE(prompter.texts(), QStringList{QStringLiteral("Aktarılacak İzin Kartı bulunamadı.")});
        QCOMPARE(prompter.records()[0].caption, QStringLiteral("İzin Kartı"));
        QVERIFY(dialog.startButton()->isEnabled());
        QVERIFY(dialog.escLabel()->isHidden());
    }
};

QTEST_MAIN(FileImportTest)
#include "FileImportTest.moc"
