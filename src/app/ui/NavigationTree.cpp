#include "app/ui/NavigationTree.h"

#include "app/ui/CommandIcons.h"

#include <QHeaderView>
#include <QKeyEvent>

namespace {
constexpr int IdRole = Qt::UserRole;
constexpr int ReportRole = Qt::UserRole + 1;
const QColor kGroupBand(130, 161, 209);
} // namespace

NavigationTree::NavigationTree(QWidget *parent)
    : QTreeWidget(parent)
{
    setColumnCount(1);
    header()->hide();
    header()->setStretchLastSection(true);
    setRootIsDecorated(false);
    setItemsExpandable(false);
    setExpandsOnDoubleClick(false);
    setMouseTracking(true);
    setAttribute(Qt::WA_Hover);
    setIndentation(16);
    setIconSize(QSize(16, 16));
    m_delay.setSingleShot(true);
    m_delay.setInterval(SelectionDelayMs);
    connect(&m_delay, &QTimer::timeout, this, &NavigationTree::fire);
    // Browsing with the arrows must not open a modal window under the next Return.
    connect(this, &QTreeWidget::currentItemChanged, this, [this] {
        if (m_keyboardMove)
            m_delay.stop();
        else
            m_delay.start();
    });
    connect(this, &QTreeWidget::itemClicked, this, [this] { m_delay.start(); });
}

void NavigationTree::build(const QList<CommandNode> &nodes, const std::function<bool(const CommandNode &)> &enabled)
{
    clear();
    addNodes(nullptr, nodes, enabled);
}

void NavigationTree::addNodes(QTreeWidgetItem *parent, const QList<CommandNode> &nodes,
                              const std::function<bool(const CommandNode &)> &enabled)
{
    for (const CommandNode &node : nodes) {
        auto *item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(this);
        item->setText(0, QString(node.caption).remove(QLatin1Char('&')));
        item->setIcon(0, CommandIcons::icon(node.picture));
        item->setData(0, IdRole, int(node.id));
        item->setData(0, ReportRole, node.reportNumber);
        if (!parent) {
            QFont bold = font();
            bold.setBold(true);
            item->setFont(0, bold);
            item->setBackground(0, kGroupBand);
            item->setForeground(0, Qt::black);
        }
        if (!node.isGroup() && !enabled(node))
            item->setFlags(item->flags() & ~Qt::ItemIsEnabled);
        item->setHidden(node.hiddenInTree);
        addNodes(item, node.children, enabled);
    }
}

void NavigationTree::selectFirst()
{
    expandAll();
    if (topLevelItemCount() > 0)
        setCurrentItem(topLevelItem(0));
}

CommandKey NavigationTree::keyOf(const QTreeWidgetItem *item)
{
    if (!item)
        return {};
    return {CommandId(item->data(0, IdRole).toInt()), item->data(0, ReportRole).toInt()};
}

QTreeWidgetItem *NavigationTree::itemFor(CommandKey key) const
{
    for (QTreeWidgetItemIterator it(const_cast<NavigationTree *>(this)); *it; ++it) {
        const CommandKey k = keyOf(*it);
        if (k.id == key.id && (key.id != CommandId::Report || k.reportNumber == key.reportNumber))
            return *it;
    }
    return nullptr;
}

void NavigationTree::keyPressEvent(QKeyEvent *event)
{
    if ((event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) && event->modifiers() == Qt::NoModifier) {
        m_delay.stop();
        fire();
        event->accept();
        return;
    }
    m_keyboardMove = true;
    QTreeWidget::keyPressEvent(event);
    m_keyboardMove = false;
}

void NavigationTree::fire()
{
    QTreeWidgetItem *item = currentItem();
    if (!item || !(item->flags() & Qt::ItemIsEnabled))
        return;
    const CommandKey key = keyOf(item);
    if (key.id != CommandId::None)
        Q_EMIT commandChosen(key);
}
