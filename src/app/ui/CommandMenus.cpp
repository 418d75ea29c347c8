#include "app/ui/CommandMenus.h"

#include "app/ui/CommandIcons.h"
#include "app/ui/WindowListMenu.h"

#include <QMenu>
#include <QMenuBar>

namespace {
std::pair<int, int> keyOf(CommandKey key)
{
    return {int(key.id), key.reportNumber};
}
} // namespace

void CommandMenus::build(QMenuBar *bar, QMdiArea *area, const Available &available, const Run &run)
{
    for (const CommandNode &top : CommandTable::menu()) {
        if (top.isGroup()) {
            QMenu *menu = bar->addMenu(top.caption);
            addNodes(menu, top.children, available, run);
            if (top.caption == QStringLiteral("Pencere"))
                WindowListMenu::attach(menu, area);
        }
    }
}

void CommandMenus::addNodes(QMenu *menu, const QList<CommandNode> &nodes, const Available &available, const Run &run)
{
    for (const CommandNode &node : nodes) {
        if (node.isGroup()) {
            QMenu *sub = menu->addMenu(node.caption);
            if (node.caption == QStringLiteral("Yedekleme"))
                m_backupMenu = sub;
            addNodes(sub, node.children, available, run);
            continue;
        }
        QAction *action = menu->addAction(CommandIcons::icon(node.picture), node.caption);
        action->setEnabled(available(node));
        const CommandKey key{node.id, node.reportNumber};
        QObject::connect(action, &QAction::triggered, menu, [run, key] { run(key); });
        m_actions[keyOf(key)] = action;
    }
}

QAction *CommandMenus::action(CommandKey key) const
{
    const auto it = m_actions.find(keyOf(key));
    return it == m_actions.end() ? nullptr : it->second;
}
