#include "common/ui/StatusListView.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QListWidget>
#include <QVBoxLayout>

StatusListView::StatusListView(QWidget *parent)
    : QGroupBox(QStringLiteral("Durum : "), parent)
    , m_list(new QListWidget(this))
{
    setObjectName(QStringLiteral("Durum"));
    m_list->setObjectName(QStringLiteral("MessageLog"));
    m_list->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto *copy = new QAction(QStringLiteral("Kopyala"), m_list);
    copy->setObjectName(QStringLiteral("Kopyala"));
    copy->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_C));
    copy->setShortcutContext(Qt::WidgetShortcut);
    auto *clear = new QAction(QStringLiteral("Temizle"), m_list);
    clear->setObjectName(QStringLiteral("Temizle"));
    clear->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Delete));
    clear->setShortcutContext(Qt::WidgetShortcut);
    m_list->addAction(copy);
    m_list->addAction(clear);
    connect(copy, &QAction::triggered, this, &StatusListView::copyAll);
    connect(clear, &QAction::triggered, this, &StatusListView::clearLines);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(m_list);
}

QStringList StatusListView::lines() const
{
    QStringList out;
    for (int i = 0; i < m_list->count(); ++i)
        out.append(m_list->item(i)->text());
    return out;
}

void StatusListView::selectNewest()
{
    if (m_list->count() == 0)
        return;
    m_list->setCurrentRow(m_list->count() - 1);
    m_list->scrollToBottom();
}

void StatusListView::addLine(const QString &line)
{
    m_list->addItem(line);
    selectNewest();
}

void StatusListView::replaceLastLine(const QString &line)
{
    if (m_list->count() == 0) {
        addLine(line);
        return;
    }
    m_list->item(m_list->count() - 1)->setText(line);
    selectNewest();
}

void StatusListView::copyAll()
{
    QApplication::clipboard()->setText(lines().join(QLatin1Char('\n')));
}

void StatusListView::clearLines()
{
    m_list->clear();
}
