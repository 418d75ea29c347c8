/*
 * Keeps a live list of an MDI area's child windows at the end of a menu. attach adds a separator
 * once; each time the menu is about to show, the entries after that separator are dropped and
 * rebuilt as one checkable action per child window, numbered from 1 in creation order, with the
 * active window checked.
 */
#include "app/ui/WindowListMenu.h"

#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QPointer>

namespace WindowListMenu {

void attach(QMenu *menu, QMdiArea *area)
{
    QAction *separator = menu->addSeparator();
    QObject::connect(menu, &QMenu::aboutToShow, area, [menu, area, separator] {
        const QList<QAction *> actions = menu->actions();
        // Only actions after the separator are replaced, so any fixed menu items must be added
        // before attach is called or they would be removed on the next opening.
        for (qsizetype i = actions.indexOf(separator) + 1; i < actions.size(); ++i) {
            menu->removeAction(actions.at(i));
            actions.at(i)->deleteLater();
        }
        const QList<QMdiSubWindow *> windows = area->subWindowList(QMdiArea::CreationOrder);
        separator->setVisible(!windows.isEmpty());
        for (qsizetype i = 0; i < windows.size(); ++i) {
            QMdiSubWindow *w = windows.at(i);
            QAction *entry = menu->addAction(QStringLiteral("&%1 %2").arg(i + 1).arg(w->windowTitle()));
            entry->setCheckable(true);
            entry->setChecked(w == area->activeSubWindow());
            // A guarded pointer, so choosing an entry whose window has been destroyed since the
            // menu opened does nothing.
            QObject::connect(entry, &QAction::triggered, area, [area, target = QPointer<QMdiSubWindow>(w)] {
                if (target)
                    area->setActiveSubWindow(target);
            });
        }
    });
}

} // namespace WindowListMenu
