#include "app/ui/MdiTiling.h"

#include <QMdiArea>
#include <QMdiSubWindow>

namespace MdiTiling {

namespace {
void tile(QMdiArea *area, bool stacked)
{
    QList<QMdiSubWindow *> windows;
    for (QMdiSubWindow *w : area->subWindowList(QMdiArea::CreationOrder))
        if (w->isVisible() && !w->isMinimized())
            windows.append(w);
    if (windows.isEmpty())
        return;
    const QRect r = area->viewport()->rect();
    const int n = int(windows.size());
    for (int i = 0; i < n; ++i) {
        QMdiSubWindow *w = windows.at(i);
        w->showNormal();
        if (stacked) {
            const int top = r.height() * i / n;
            w->setGeometry(0, top, r.width(), r.height() * (i + 1) / n - top);
        } else {
            const int left = r.width() * i / n;
            w->setGeometry(left, 0, r.width() * (i + 1) / n - left, r.height());
        }
    }
}
} // namespace

void tileHorizontally(QMdiArea *area)
{
    tile(area, true);
}

void tileVertically(QMdiArea *area)
{
    tile(area, false);
}

} // namespace MdiTiling
