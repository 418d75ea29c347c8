#include "common/ui/YearPlanView.h"

#include "common/TurkishLocale.h"

#include <QHelpEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QToolTip>

#include <algorithm>

namespace {
constexpr int Columns = 37; // a month starting on Sunday with 31 days spans 37 slots
constexpr int HeaderHeight = 20;

int preferredCell(const QWidget *w)
{
    return qMax(18, w->fontMetrics().horizontalAdvance(QStringLiteral("00")) + 8);
}

int labelWidth(const QWidget *w)
{
    int width = 0;
    for (int m = 1; m <= 12; ++m)
        width = qMax(width, w->fontMetrics().horizontalAdvance(TurkishLocale::monthName(m)));
    return width + 10;
}
} // namespace

YearPlanView::YearPlanView(QWidget *parent)
    : QWidget(parent)
    , m_year(QDate::currentDate().year())
{
    setMouseTracking(false);
    setFocusPolicy(Qt::StrongFocus);
}

void YearPlanView::setForm(Form form, int month)
{
    m_form = form;
    m_month = qBound(1, month, 12);
    updateGeometry();
    update();
}

void YearPlanView::setYear(int year)
{
    if (year == m_year)
        return;
    m_year = year;
    m_selected.clear();
    update();
    Q_EMIT yearChanged(year);
}

void YearPlanView::clearDays()
{
    m_colours.clear();
    m_hints.clear();
    update();
}

void YearPlanView::setDay(const QDate &day, const QColor &colour, const QString &hint)
{
    m_colours.insert(day, colour);
    m_hints.insert(day, hint);
    update();
}

QList<QDate> YearPlanView::selectedDays() const
{
    QList<QDate> days(m_selected.cbegin(), m_selected.cend());
    std::sort(days.begin(), days.end());
    return days;
}

void YearPlanView::setSelected(const QDate &day, bool selected)
{
    if (selected)
        m_selected.insert(day);
    else
        m_selected.remove(day);
    update();
}

void YearPlanView::clearSelection()
{
    m_selected.clear();
    update();
}

QSize YearPlanView::sizeHint() const
{
    const int cell = preferredCell(this);
    return {labelWidth(this) + Columns * cell + 2, HeaderHeight + rowCount() * cell + 2};
}

int YearPlanView::cellSize() const
{
    // The days shrink to the width given, down to a readable size.
    const int fit = (width() - labelWidth(this) - 2) / Columns;
    return qBound(14, fit, preferredCell(this));
}

QRect YearPlanView::gridRect() const
{
    const int cell = cellSize();
    return {labelWidth(this), HeaderHeight, Columns * cell, rowCount() * cell};
}

QRect YearPlanView::dayRect(const QDate &day) const
{
    if (day.year() != m_year)
        return {};
    const int row = day.month() - firstRowMonth();
    if (row < 0 || row >= rowCount())
        return {};
    const int cell = cellSize();
    const int column = offsetOf(QDate(m_year, day.month(), 1)) + day.day() - 1;
    const QRect grid = gridRect();
    return {grid.left() + column * cell, grid.top() + row * cell, cell, cell};
}

QDate YearPlanView::dayAt(const QPoint &point) const
{
    const QRect grid = gridRect();
    if (!grid.contains(point))
        return {};
    const int cell = cellSize();
    const int month = firstRowMonth() + (point.y() - grid.top()) / cell;
    const QDate first(m_year, month, 1);
    const int day = (point.x() - grid.left()) / cell - offsetOf(first) + 1;
    if (day < 1 || day > first.daysInMonth())
        return {};
    return {m_year, month, day};
}

void YearPlanView::paintEvent(QPaintEvent *)
{
    QPainter p(this);
    const bool on = isEnabled();
    const QPalette &pal = palette();
    p.fillRect(rect(), pal.color(QPalette::Base));
    const QColor dayText = on ? pal.color(QPalette::Text) : QColor(Qt::gray);
    const QColor monthText = on ? pal.color(QPalette::WindowText) : QColor(0xc0, 0xc0, 0xc0);
    const int cell = cellSize();
    const QRect grid = gridRect();

    p.setPen(monthText);
    p.drawText(QRect(0, 0, grid.left(), HeaderHeight), Qt::AlignCenter, QString::number(m_year));
    for (int c = 0; c < Columns; ++c)
        p.drawText(QRect(grid.left() + c * cell, 0, cell, HeaderHeight), Qt::AlignCenter,
                   TurkishLocale::shortDayName(c % 7 + 1).left(2));
    for (int r = 0; r < rowCount(); ++r) {
        const int month = firstRowMonth() + r;
        p.setPen(monthText);
        p.drawText(QRect(4, grid.top() + r * cell, grid.left() - 4, cell), Qt::AlignVCenter | Qt::AlignLeft,
                   TurkishLocale::monthName(month));
        const QDate first(m_year, month, 1);
        for (int d = 1; d <= first.daysInMonth(); ++d) {
            const QDate day(m_year, month, d);
            const QRect box = dayRect(day).adjusted(0, 0, -1, -1);
            QColor fill = m_colours.value(day);
            if (!fill.isValid())
                fill = day.dayOfWeek() >= 6 ? pal.color(QPalette::AlternateBase) : pal.color(QPalette::Base);
            if (!on)
                fill = QColor(0xf0, 0xf0, 0xf0);
            p.fillRect(box, fill);
            p.setPen(QColor(0xd0, 0xd0, 0xd0));
            p.drawRect(box);
            if (m_selected.contains(day)) {
                p.setPen(QPen(pal.color(QPalette::Highlight), 2));
                p.drawRect(box.adjusted(1, 1, -1, -1));
            }
            p.setPen(dayText);
            p.drawText(box, Qt::AlignCenter, QString::number(d));
        }
    }
}

void YearPlanView::mousePressEvent(QMouseEvent *event)
{
    const QDate day = dayAt(event->position().toPoint());
    if (event->button() == Qt::RightButton) {
        if (day.isValid() && !m_selected.contains(day) && m_selected.isEmpty())
            setSelected(day, true);
        if (!m_selected.isEmpty())
            Q_EMIT menuRequested(event->globalPosition().toPoint());
        return;
    }
    if (event->button() != Qt::LeftButton || !day.isValid())
        return;
    if (event->modifiers().testFlag(Qt::ControlModifier)) {
        setSelected(day, !m_selected.contains(day));
    } else {
        m_selected.clear();
        m_selected.insert(day);
        update();
    }
    m_anchor = day;
    m_beforeDrag = m_selected;
}

void YearPlanView::mouseMoveEvent(QMouseEvent *event)
{
    if (!(event->buttons() & Qt::LeftButton) || !m_anchor.isValid())
        return;
    const QDate day = dayAt(event->position().toPoint());
    if (!day.isValid())
        return;
    m_selected = m_beforeDrag;
    const QDate from = std::min(day, m_anchor);
    const QDate to = std::max(day, m_anchor);
    for (QDate d = from; d <= to; d = d.addDays(1))
        m_selected.insert(d);
    update();
}

bool YearPlanView::event(QEvent *event)
{
    if (event->type() == QEvent::ToolTip) {
        auto *help = static_cast<QHelpEvent *>(event);
        const QString hint = m_hints.value(dayAt(help->pos()));
        if (hint.isEmpty())
            QToolTip::hideText();
        else
            QToolTip::showText(help->globalPos(), hint, this);
        return true;
    }
    return QWidget::event(event);
}
