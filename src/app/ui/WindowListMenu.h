#pragma once

class QMdiArea;
class QMenu;

// The "Pencere" menu's list of the open child windows, numbered in the order
// they were opened, the active one checked; filled each time the menu opens.
namespace WindowListMenu {
void attach(QMenu *menu, QMdiArea *area);
} // namespace WindowListMenu
