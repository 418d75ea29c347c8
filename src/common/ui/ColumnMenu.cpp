#include "common/ui/ColumnMenu.h"

#include <QFrame>
#include <QGridLayout>
#include <QLabel>
#include <QToolButton>
#include <QWidgetAction>

ColumnMenu::ColumnMenu(int firstColumn, int otherColumns, QWidget *parent)
    : QMenu(parent)
    , m_first(qMax(1, firstColumn))
    , m_others(qMax(1, otherColumns))
{
    // Before the menu measures itself.
    connect(this, &QMenu::aboutToShow, this, &ColumnMenu::layOut);
}

void ColumnMenu::clearEntries()
{
    qDeleteAll(m_entries);
    m_entries.clear();
    m_dirty = true;
}

QAction *ColumnMenu::addEntry(const QIcon &icon, const QString &text)
{
    auto *action = new QAction(icon, text, this);
    connect(action, &QAction::triggered, this, &QMenu::close);
    m_entries.append(action);
    m_dirty = true;
    return action;
}

void ColumnMenu::addHeading(const QString &text)
{
    auto *action = new QAction(text, this);
    action->setEnabled(false);
    m_entries.append(action);
    m_dirty = true;
}

void ColumnMenu::addEntrySeparator()
{
    auto *action = new QAction(this);
    action->setSeparator(true);
    m_entries.append(action);
    m_dirty = true;
}

QPair<int, int> ColumnMenu::placeOf(int index) const
{
    if (index < m_first)
        return {index, 0};
    const int later = index - m_first;
    return {later % m_others, 1 + later / m_others};
}

QWidget *ColumnMenu::entryWidget(int index) const
{
    return index >= 0 && index < m_widgets.size() ? m_widgets.at(index) : nullptr;
}

void ColumnMenu::layOut()
{
    if (!m_dirty)
        return;
    m_dirty = false;
    if (m_panel) {
        removeAction(m_panel);
        delete m_panel;
    }
    m_widgets.clear();
    auto *panel = new QWidget(this);
    auto *grid = new QGridLayout(panel);
    grid->setContentsMargins(2, 2, 2, 2);
    grid->setHorizontalSpacing(6);
    grid->setVerticalSpacing(0);
    for (int i = 0; i < m_entries.size(); ++i) {
        QAction *action = m_entries.at(i);
        QWidget *w = nullptr;
        if (action->isSeparator()) {
            auto *line = new QFrame(panel);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
        } else if (!action->isEnabled()) {
            auto *heading = new QLabel(action->text(), panel);
            heading->setEnabled(false);
            heading->setIndent(6);
            w = heading;
        } else {
            auto *button = new QToolButton(panel);
            button->setDefaultAction(action);
            button->setAutoRaise(true);
            button->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
            button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
            w = button;
        }
        const auto [row, column] = placeOf(i);
        grid->addWidget(w, row, column);
        m_widgets.append(w);
    }
    grid->setRowStretch(m_first, 1);
    m_panel = new QWidgetAction(this);
    m_panel->setDefaultWidget(panel);
    addAction(m_panel);
}
