#include "app/ui/TFrmAna.h"
#include "backup/BackupJob.h"
#include "common/ui/JobProgressDialog.h"
#include "common/Progress.h"
#include "common/Prompter.h"
#include "common/ui/JobWindowGuard.h"
#include "store/Database.h"
#include "support/TempHome.h"

#include <QMessageBox>
#include <QProgressBar>
#include <QTest>
#include <QTimer>

// "Araçlar / Yedekleme / Geri Yükle...": the main window lets go of its
// tables, the restore runs, the tables open again.
class RestoreCommandTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theMainWindowRestoresAChosenBackup()
    {
        TempHome home(TempHome::Tables::None);
        ScriptedPrompter prompter;
        TFrmAna main(home.settings(), prompter, home.clock());
        main.show();
        main.database().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (1, 'Ali')"));
        Progress progress;
        const BackupOutcome backup = BackupJob::forSettings(home.settings(), home.clock().now()).run(progress);
        QCOMPARE(backup.result, BackupResult::Success);
        main.database().exec(QStringLiteral("INSERT INTO \"Personel\" (\"NO\", \"ISIM\") VALUES (2, 'Veli')"));

        // Another connection keeps the tables open: refused, nothing changed.
        {
            Database other(home.settings().dataFile(), home.settings().rootFile());
            other.scalar(QStringLiteral("SELECT count(*) FROM \"Personel\""));
            prompter.queueFileName(backup.zipPath);
            main.runCommand({CommandId::GeriYukle});
            QVERIFY2(prompter.texts().last().startsWith(QStringLiteral("Geri yükleme yapılmadı: Tablolar başka bir pencerede")),
                     qPrintable(prompter.texts().last()));
        }
        QCOMPARE(main.database().scalar(QStringLiteral("SELECT count(*) FROM \"Personel\"")).toInt(), 2);

        prompter.clear();
        prompter.queueFileName(backup.zipPath);
        prompter.queueAnswer(Prompter::Yes);
        // The restore runs off the main window's thread in its own window,
        // which shows how far it got and stays until it is over.
        int highest = -1;
        bool refusedToClose = false;
        QTimer::singleShot(0, &main, [&] {
            auto *dialog = main.findChild<JobProgressDialog *>();
            if (!dialog || !dialog->isRunning())
                return;
            connect(dialog->progressBar(), &QProgressBar::valueChanged, dialog, [&](int v) { highest = qMax(highest, v); });
            refusedToClose = !dialog->close() && dialog->isVisible();
            if (qEnvironmentVariableIsSet("VESK_SHOT_DIR"))
                dialog->grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/geri-yukleme-ilerleme.png"));
        });
        main.runCommand({CommandId::GeriYukle});
        QVERIFY(refusedToClose);
        QVERIFY(prompter.texts().contains(JobWindowGuard::busyText()));
        QCOMPARE(highest, 100);
        QVERIFY(!main.findChild<JobProgressDialog *>());
        QCOMPARE(main.database().scalar(QStringLiteral("SELECT count(*) FROM \"Personel\"")).toInt(), 1);
        QString question;
        for (const ScriptedPrompter::Record &r : prompter.records())
            if (r.kind == QLatin1String("question"))
                question = r.text;
        QVERIFY2(question.contains(QStringLiteral("Personel: 1 kayıt")), qPrintable(question));
        QVERIFY(prompter.texts().last().startsWith(QStringLiteral("Geri yükleme tamamlandı.")));

        if (qEnvironmentVariableIsSet("VESK_SHOT_DIR")) {
            // The question as the clerk sees it.
            QMessageBox box(QMessageBox::Warning, QStringLiteral("Geri Yükleme"), question,
                            QMessageBox::Yes | QMessageBox::No);
            box.show();
            box.grab().save(qEnvironmentVariable("VESK_SHOT_DIR") + QStringLiteral("/geri-yukleme-soru.png"));
        }
    }
};

QTEST_MAIN(RestoreCommandTest)
#include "RestoreCommandTest.moc"
