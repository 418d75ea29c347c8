#include "common/ui/RecordNavigator.h"
#include "common/ui/SqlTableRecordSource.h"
#include "common/Prompter.h"
#include "store/Database.h"
#include "store/QuotedTableModel.h"
#include "store/TableModelFactory.h"
#include "support/TempHome.h"

#include <QAction>
#include <QMainWindow>
#include <QSqlTableModel>
#include <QTableView>
#include <QTest>
#include <QToolBar>
#include <QToolButton>

namespace {
using B = RecordNavigator::Button;

// The departments table in a grid, with the navigator bound to it.
struct Fixture
{
    TempHome home;
    ScriptedPrompter prompter;
    QToolBar bar;
    RecordNavigator navigator{&bar, prompter};
    QTableView view;
    QSqlTableModel *model;
    SqlTableRecordSource *source;

    Fixture()
    {
        home.db().exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (1, 'Üretim'), (2, 'Depo'), (3, 'Muhasebe')"));
        model = TableModelFactory::open(home.db(), QStringLiteral("Departman"), {QStringLiteral("No")}, &view);
        view.setModel(model);
        source = new SqlTableRecordSource(model, &view, prompter, &view);
        source->setCurrentRow(0);
        navigator.bind(&view, source);
    }

    bool enabled(B b) const { return navigator.action(b)->isEnabled(); }
    // The buttons follow the state when the program is idle, as between clicks.
    void press(B b)
    {
        navigator.updateState();
        navigator.action(b)->trigger();
    }
    int rows() { return home.db().scalar(QStringLiteral("SELECT count(*) FROM Departman")).toInt(); }
};
} // namespace

class RecordNavigatorTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void movesFollowTheEndsOfTheTable()
    {
        Fixture f;
        QVERIFY(!f.enabled(B::First));
        QVERIFY(!f.enabled(B::Prior));
        QVERIFY(f.enabled(B::Next));
        QVERIFY(f.enabled(B::Last));
        f.press(B::Next);
        QCOMPARE(f.source->currentRow(), 1);
        QVERIFY(f.enabled(B::First) && f.enabled(B::Next));
        f.press(B::Last);
        QCOMPARE(f.source->currentRow(), 2);
        QVERIFY(!f.enabled(B::Next));
        QVERIFY(!f.enabled(B::Last));
        f.press(B::First);
        QCOMPARE(f.source->currentRow(), 0);

        // Prior and next repeat while held: after 500 ms, then every 50 ms.
        for (B b : {B::Prior, B::Next}) {
            auto *button = qobject_cast<QToolButton *>(f.bar.widgetForAction(f.navigator.action(b)));
            QVERIFY(button && button->autoRepeat());
            QCOMPARE(button->autoRepeatDelay(), 500);
            QCOMPARE(button->autoRepeatInterval(), 50);
        }

        // Without a bound table all four are off.
        f.navigator.unbind(&f.view);
        for (B b : {B::First, B::Prior, B::Next, B::Last, B::Insert, B::Post})
            QVERIFY(!f.enabled(b));
    }

    void insertPostCancelAndDelete()
    {
        Fixture f;
        f.press(B::Insert);
        QVERIFY(f.source->isInserting());
        QVERIFY(f.enabled(B::Post) && f.enabled(B::Cancel));
        QVERIFY(!f.enabled(B::Refresh));
        const int row = f.source->currentRow();
        f.model->setData(f.model->index(row, 0), 7);
        f.model->setData(f.model->index(row, 1), QStringLiteral("Bakım"));
        f.press(B::Post);
        QVERIFY(!f.source->isEditing());
        QCOMPARE(f.rows(), 4);
        QCOMPARE(f.model->data(f.model->index(f.source->currentRow(), 1)).toString(), QStringLiteral("Bakım"));

        // A duplicate key is refused with the engine's message; the row stays in edit.
        f.press(B::Insert);
        f.model->setData(f.model->index(f.source->currentRow(), 0), 1);
        f.press(B::Post);
        QCOMPARE(f.prompter.records().size(), 1);
        QCOMPARE(f.prompter.records().at(0).icon, Prompter::Icon::Error);
        QVERIFY(f.source->isInserting());
        f.press(B::Cancel);
        QVERIFY(!f.source->isEditing());
        QCOMPARE(f.model->rowCount(), 4);

        // Typing into a browsed record starts editing it; cancel restores it.
        f.press(B::First);
        f.model->setData(f.model->index(0, 1), QStringLiteral("Değişti"));
        QVERIFY(f.source->isEditing());
        f.press(B::Cancel);
        QCOMPARE(f.model->data(f.model->index(0, 1)).toString(), QStringLiteral("Üretim"));

        // Delete asks first; No keeps the record.
        f.prompter.clear();
        f.prompter.queueAnswer(Prompter::No);
        f.press(B::Delete);
        QCOMPARE(f.prompter.records().at(0).caption, QStringLiteral("Silme"));
        QCOMPARE(f.rows(), 4);
        f.prompter.queueAnswer(Prompter::Yes);
        f.press(B::Delete);
        QCOMPARE(f.rows(), 3);
        QCOMPARE(f.home.db().scalar(QStringLiteral("SELECT count(*) FROM Departman WHERE No = 1")).toInt(), 0);
    }

    // Insert, Ctrl+Delete and Escape reach the tool bar from the window's grid.
    void theRecordCommandsHaveKeys()
    {
        TempHome home;
        home.db().exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (1, 'Üretim'), (2, 'Depo')"));
        ScriptedPrompter prompter;
        QMainWindow window;
        auto *bar = window.addToolBar(QStringLiteral("Kayıt"));
        RecordNavigator navigator(bar, prompter);
        auto *view = new QTableView(&window);
        window.setCentralWidget(view);
        QSqlTableModel *model = TableModelFactory::open(home.db(), QStringLiteral("Departman"), {QStringLiteral("No")}, view);
        view->setModel(model);
        auto *source = new SqlTableRecordSource(model, view, prompter, view);
        source->setCurrentRow(0);
        navigator.bind(view, source);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        view->setFocus();
        auto key = [&](QKeyCombination keys) {
            navigator.updateState();
            QTest::keyClick(view, keys.key(), keys.keyboardModifiers());
        };
        QCOMPARE(navigator.action(B::Insert)->toolTip(), QStringLiteral("Kayıt Ekle (Ins)"));

        key(Qt::Key_Insert);
        QVERIFY(source->isInserting());
        key(Qt::Key_Escape);
        QVERIFY(!source->isEditing());
        QCOMPARE(model->rowCount(), 2);

        prompter.queueAnswer(Prompter::No);
        key(Qt::CTRL | Qt::Key_Delete);
        QCOMPARE(prompter.records().size(), 1);
        QCOMPARE(prompter.records().first().caption, QStringLiteral("Silme"));
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM Departman")).toInt(), 2);
        prompter.queueAnswer(Prompter::Yes);
        key(Qt::CTRL | Qt::Key_Delete);
        QCOMPARE(home.db().scalar(QStringLiteral("SELECT count(*) FROM Departman")).toInt(), 1);

        // With nothing being edited Escape is left to the window.
        navigator.updateState();
        QVERIFY(!navigator.action(B::Cancel)->isEnabled());
    }

    void refreshKeepsTheCurrentRecordAndButtonsFollowTheWindowsChoice()
    {
        Fixture f;
        f.press(B::Next);
        f.home.db().exec(QStringLiteral("INSERT INTO Departman (No, Ad) VALUES (0, 'Yönetim')"));
        f.press(B::Refresh);
        QCOMPARE(f.model->rowCount(), 4);
        QCOMPARE(f.source->currentRow(), 2);
        QCOMPARE(f.model->data(f.model->index(2, 1)).toString(), QStringLiteral("Depo"));

        f.source->setVisibleActions(RecordSource::allActions() & ~RecordSource::Actions(RecordSource::Delete));
        f.navigator.updateState();
        QVERIFY(!f.navigator.action(B::Delete)->isVisible());
        QVERIFY(f.navigator.action(B::Insert)->isVisible());
    }
};

QTEST_MAIN(RecordNavigatorTest)
#include "RecordNavigatorTest.moc"
