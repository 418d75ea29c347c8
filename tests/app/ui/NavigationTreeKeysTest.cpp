#include "app/ui/NavigationTree.h"

#include <QTest>

namespace {
QList<CommandNode> nodes()
{
    CommandNode group;
    group.caption = QStringLiteral("Tanımlar");
    for (auto [caption, id] : {std::pair{u"Genel Tanımlar", CommandId::GenelTanimlar},
                               std::pair{u"Personel", CommandId::PersonelTanimlari}, std::pair{u"Cihazlar", CommandId::Cihazlar}}) {
        CommandNode command;
        command.caption = QString::fromUtf16(caption);
        command.id = id;
        group.children.append(command);
    }
    return {group};
}
} // namespace

// Browsing the tree with the arrows opens nothing; Return opens the command
// at once; the mouse keeps the half-second rule.
class NavigationTreeKeysTest : public QObject
{
    Q_OBJECT
private Q_SLOTS:
    void theKeyboardOpensOnlyOnReturn()
    {
        NavigationTree tree;
        tree.build(nodes(), [](const CommandNode &) { return true; });
        tree.resize(240, 300);
        tree.show();
        QVERIFY(QTest::qWaitForWindowExposed(&tree));
        tree.selectFirst();
        tree.setFocus();
        QList<CommandId> chosen;
        connect(&tree, &NavigationTree::commandChosen, &tree, [&](CommandKey key) { chosen.append(key.id); });

        for (int step = 0; step < 3; ++step) {
            QTest::keyClick(&tree, Qt::Key_Down);
            QVERIFY(!tree.selectionTimer().isActive());
        }
        QVERIFY(NavigationTree::keyOf(tree.currentItem()).id == CommandId::Cihazlar);
        QTest::keyClick(&tree, Qt::Key_Up);
        QVERIFY(!tree.selectionTimer().isActive());
        QCOMPARE(chosen.size(), 0);

        QTest::keyClick(&tree, Qt::Key_Return);
        QCOMPARE(chosen.size(), 1);
        QVERIFY(chosen.first() == CommandId::PersonelTanimlari);
        QVERIFY(!tree.selectionTimer().isActive());

        QTreeWidgetItem *devices = tree.itemFor({CommandId::Cihazlar});
        QTest::mouseClick(tree.viewport(), Qt::LeftButton, {}, tree.visualItemRect(devices).center());
        QVERIFY(tree.selectionTimer().isActive());
        QTRY_COMPARE(chosen.size(), 2);
        QVERIFY(chosen.last() == CommandId::Cihazlar);
    }
};

QTEST_MAIN(NavigationTreeKeysTest)
#include "NavigationTreeKeysTest.moc"
