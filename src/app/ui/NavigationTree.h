#pragma once

#include "app/CommandTable.h"

#include <QTimer>
#include <QTreeWidget>

#include <functional>

// The navigation tree on the left of the main window: the command hierarchy
// with its top-level groups drawn bold on a coloured band. A command chosen
// with the mouse runs half a second after it is selected (or clicked
// again); from the keyboard the arrows only browse and Return runs it.
class NavigationTree : public QTreeWidget
{
    Q_OBJECT
public:
    static constexpr int SelectionDelayMs = 500;

    explicit NavigationTree(QWidget *parent = nullptr);

    // Fills the tree; `enabled` tells whether a command can run.
    void build(const QList<CommandNode> &nodes, const std::function<bool(const CommandNode &)> &enabled);
    // Expands everything and selects the first node.
    void selectFirst();

    QTreeWidgetItem *itemFor(CommandKey key) const;
    static CommandKey keyOf(const QTreeWidgetItem *item);
    const QTimer &selectionTimer() const { return m_delay; }

Q_SIGNALS:
    void commandChosen(CommandKey key);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // The tree shows no lines and no expand buttons.
    void drawBranches(QPainter *, const QRect &, const QModelIndex &) const override {}

private:
    void addNodes(QTreeWidgetItem *parent, const QList<CommandNode> &nodes,
                  const std::function<bool(const CommandNode &)> &enabled);
    void fire();

    QTimer m_delay;
    // The current item is being moved by a key, not by the mouse.
    bool m_keyboardMove = false;
};
