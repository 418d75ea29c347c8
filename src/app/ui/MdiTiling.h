#pragma once

class QMdiArea;

// The "Pencere" menu's arrangements that QMdiArea lacks: every child window
// the full width, stacked ("Yatay Döşe"), or the full height, side by side
// ("Dikey Döşe").
namespace MdiTiling {

void tileHorizontally(QMdiArea *area);
void tileVertically(QMdiArea *area);

} // namespace MdiTiling
