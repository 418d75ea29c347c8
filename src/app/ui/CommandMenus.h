#pragma once

#include "app/CommandTable.h"

#include <QList>

#include <functional>
#include <map>

class QAction;
class QMdiArea;
class QMenu;
class QMenuBar;
class QObject;

// The menu bar built from the command table: one action per command,
// enabled when the command is available and running it when chosen;
// "Pencere" also lists the open child windows.
class CommandMenus
{
public:
    using Available = std::function<bool(const CommandNode &)>;
    using Run = std::function<void(CommandKey)>;

    void build(QMenuBar *bar, QMdiArea *area, const Available &available, const Run &run);
    QAction *action(CommandKey key) const;
    // "Yedekleme", disabled while the program is busy.
    QMenu *backupMenu() const { return m_backupMenu; }

private:
    void addNodes(QMenu *menu, const QList<CommandNode> &nodes, const Available &available, const Run &run);

    std::map<std::pair<int, int>, QAction *> m_actions;
    QMenu *m_backupMenu = nullptr;
};
