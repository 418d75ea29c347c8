#include "app/ui/PassCommands.h"
#include "app/ui/TFrmAna.h"
#include "common/Prompter.h"
#include "support/TempHome.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QTest>

namespace {
struct Passes : PassCommands
{
    bool enabled = true;
    QList<Command> ran;
    bool passCommandsEnabled() const override { return enabled; }
    void runPassCommand(Command command) override { ran.append(command); }
};
} // namespace

// F9 belongs to "Çakışan İzin Ara" while that command is enabled and to
// "Dosyadan Aktar" otherwise; a key meant for the personnel window never
// starts an import.
class F9RoutingTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void f9FollowsThePersonnelWindow()
    {
        TempHome home;
        ScriptedPrompter prompter;
        Passes passes;
        int imports = 0;
        CommandWindows windows;
        windows.add(CommandId::PersonelTanimlari, InstanceRule::Single, [&passes](TFrmAna &main, const CommandNode &) {
            auto *w = new QWidget;
            main.bindPassCommands(w, &passes);
            return w;
        });
        windows.add(CommandId::Cihazlar, InstanceRule::Single, [](TFrmAna &, const CommandNode &) { return new QWidget; });
        windows.add(CommandId::DosyadanAktar, InstanceRule::Modal, [&imports](TFrmAna &, const CommandNode &) {
            ++imports;
            return static_cast<QWidget *>(nullptr);
        });
        TFrmAna window(home.settings(), prompter, home.clock(), std::move(windows));
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));

        QTest::keyClick(&window, Qt::Key_F9); // nothing open: the import
        QCOMPARE(imports, 1);

        window.runCommand({CommandId::PersonelTanimlari});
        QTest::keyClick(&window, Qt::Key_F9);
        QCOMPARE(passes.ran, QList<PassCommands::Command>{PassCommands::Command::FindOverlap});
        QCOMPARE(imports, 1);

        passes.enabled = false; // the personnel window shows no passes
        QTest::keyClick(&window, Qt::Key_F9);
        QCOMPARE(imports, 1);
        QCOMPARE(passes.ran.size(), 1);

        // Another child window in front: the import again, after the
        // question about the open windows (answered No here).
        window.runCommand({CommandId::Cihazlar});
        prompter.queueAnswer(Prompter::No);
        QTest::keyClick(&window, Qt::Key_F9);
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(imports, 1);
        prompter.queueAnswer(Prompter::Yes);
        window.runF9();
        QCOMPARE(imports, 2);
        // The closed windows still wait for their deletion when the main
        // window goes: it deletes them first.
        QVERIFY(!window.hasOpenChildWindows());
    }
};

QTEST_MAIN(F9RoutingTest)
#include "F9RoutingTest.moc"
