#include "app/ui/GuardedApplication.h"
#include "common/Prompter.h"
#include "common/VeskError.h"

#include <QPushButton>
#include <QTest>
#include <QTimer>

#include <stdexcept>

// The test runs inside the program's own application object.
class GuardedApplicationTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void anErrorEscapingAnEventIsShownAndTheProgramGoesOn_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<QString>("shown");
        QTest::newRow("store error") << 0 << QStringLiteral("database is locked");
        QTest::newRow("library error") << 1 << QStringLiteral("İşlem beklenmeyen bir hatayla yarıda kaldı: vector::at");
        QTest::newRow("anything else") << 2 << QStringLiteral("İşlem bilinmeyen bir hatayla yarıda kaldı.");
    }

    void anErrorEscapingAnEventIsShownAndTheProgramGoesOn()
    {
        QFETCH(int, kind);
        QFETCH(QString, shown);
        auto *app = qobject_cast<GuardedApplication *>(QCoreApplication::instance());
        QVERIFY(app);
        ScriptedPrompter prompter;
        app->setPrompter(&prompter);

        // A clicked button whose handler fails, as a window slot without a guard would.
        QPushButton button(QStringLiteral("Kaydet"));
        QObject::connect(&button, &QPushButton::clicked, &button, [kind] {
            if (kind == 0)
                throw VeskError(QStringLiteral("database is locked"));
            if (kind == 1)
                throw std::out_of_range("vector::at");
            throw 42;
        });
        button.show();
        QVERIFY(QTest::qWaitForWindowExposed(&button));
        QTest::mouseClick(&button, Qt::LeftButton);
        QTRY_COMPARE(prompter.records().size(), 1);
        QVERIFY(prompter.records()[0].text.startsWith(shown));
        QVERIFY(prompter.records()[0].text.contains(QStringLiteral("Program çalışmaya devam ediyor")));
        QCOMPARE(prompter.records()[0].icon, Prompter::Icon::Error);

        // Queued work after the failure still runs.
        bool ran = false;
        QTimer::singleShot(0, &button, [&ran] { ran = true; });
        QTRY_VERIFY(ran);
        app->setPrompter(nullptr);
    }
};

int main(int argc, char *argv[])
{
    GuardedApplication app(argc, argv);
    GuardedApplicationTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "GuardedApplicationTest.moc"
