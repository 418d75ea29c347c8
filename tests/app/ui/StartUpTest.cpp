#include "settings/PasswordHash.h"
#include "settings/ProgramSettings.h"
#include "app/ui/TFrSifre.h"
#include "app/ui/TFrSifreMain.h"
#include "app/ui/TFrSplash.h"

#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocalSocket>
#include <QProcess>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

class StartUpTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void secondStartBringsTheFirstForwardAndExitsZero()
    {
        QTemporaryDir home;
        const QString vesk = QStringLiteral(VESK_BINARY_DIR "/vesk");
        QVERIFY2(QFileInfo::exists(vesk), "build the vesk target first");
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));

        QProcess first;
        first.setProcessEnvironment(env);
        first.start(vesk, {QStringLiteral("--home"), home.path()});
        QVERIFY(first.waitForStarted());
        // The first start is up once its tables exist.
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(home.filePath(QStringLiteral("Veri/VelmoraVESK.db"))), 20000);

        QProcess second;
        second.setProcessEnvironment(env);
        second.start(vesk, {QStringLiteral("--home"), home.path()});
        QVERIFY(second.waitForFinished(20000));
        QCOMPARE(second.exitStatus(), QProcess::NormalExit);
        QCOMPARE(second.exitCode(), 0);
        QCOMPARE(first.state(), QProcess::Running);

        // Another home is another program and starts on its own.
        QTemporaryDir other;
        QProcess third;
        third.setProcessEnvironment(env);
        third.start(vesk, {QStringLiteral("--home"), other.path()});
        QTRY_VERIFY_WITH_TIMEOUT(QFileInfo::exists(other.filePath(QStringLiteral("Veri/VelmoraVESK.db"))), 20000);
        QCOMPARE(third.state(), QProcess::Running);

        for (QProcess *p : {&first, &third}) {
            p->kill();
            p->waitForFinished();
        }
    }

    void logInRefusesAUserNameInAnotherLetterCase()
    {
        ProgramSettings settings;
        settings.girisK = QStringLiteral("Admin");
        settings.girisS = PasswordHash::hash(QStringLiteral("s3cret"));
        TFrSifreMain prompt(settings);
        prompt.show();
        QCOMPARE(prompt.userEdit()->maxLength(), 8);
        QCOMPARE(prompt.passwordEdit()->echoMode(), QLineEdit::Password);
        QVERIFY(prompt.refusedLabel()->isHidden());

        prompt.userEdit()->setText(QStringLiteral("admin"));
        prompt.passwordEdit()->setText(QStringLiteral("s3cret"));
        prompt.okButton()->click();
        QVERIFY(prompt.isVisible());
        QVERIFY(!prompt.refusedLabel()->isHidden());
        QCOMPARE(prompt.refusedLabel()->text(), QStringLiteral("Geçersiz kullanıcı veya şifre..."));

        prompt.userEdit()->setText(QStringLiteral("Admin"));
        prompt.passwordEdit()->setText(QStringLiteral("s3cret"));
        prompt.okButton()->click();
        QCOMPARE(prompt.result(), int(QDialog::Accepted));
        QVERIFY(!prompt.isVisible());
    }

    void logInCancelEndsTheProgram()
    {
        ProgramSettings settings;
        settings.girisS = QStringLiteral("x");
        TFrSifreMain prompt(settings);
        prompt.show();
        prompt.cancelButton()->click();
        QCOMPARE(prompt.result(), int(QDialog::Rejected));
    }

    void recordCorrectionPromptChecksTheStoredPassword()
    {
        TFrSifre prompt;
        QCOMPARE(prompt.windowTitle(), QStringLiteral("Şifre"));
        prompt.passwordEdit()->setText(QStringLiteral("duz"));
        QVERIFY(prompt.matches(PasswordHash::hash(QStringLiteral("duz"))));
        QVERIFY(prompt.matches(QStringLiteral("duz")));
        QVERIFY(!prompt.matches(PasswordHash::hash(QStringLiteral("DUZ"))));
        QCOMPARE(TFrSifre::ask(nullptr, QString()), TFrSifre::Answer::Matched);
    }

    void splashTimerStartsWhenItBecomesActive()
    {
        auto *splash = new TFrSplash(TFrSplash::Mode::StartUp);
        QPointer<TFrSplash> alive = splash;
        splash->show();
        QVERIFY(!splash->closeTimer().isActive());
        QEvent activate(QEvent::WindowActivate);
        QApplication::sendEvent(splash, &activate);
        QVERIFY(splash->closeTimer().isActive());
        QCOMPARE(splash->closeTimer().interval(), 1000);
        QTRY_VERIFY(!alive);

        auto *about = new TFrSplash(TFrSplash::Mode::About);
        alive = about;
        about->show();
        QApplication::sendEvent(about, &activate);
        QVERIFY(!about->closeTimer().isActive());
        QEvent deactivate(QEvent::WindowDeactivate);
        QApplication::sendEvent(about, &deactivate);
        QTRY_VERIFY(!alive);
    }
};

QTEST_MAIN(StartUpTest)
#include "StartUpTest.moc"
