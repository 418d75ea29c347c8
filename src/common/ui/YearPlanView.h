#pragma once

#include <QColor>
#include <QDate>
#include <QHash>
#include <QSet>
#include <QWidget>

// A year planner: one row per month, the days placed under their weekday
// columns, each day with its own colour and hint. Clicking marks a day,
// Ctrl+click adds or removes days, dragging marks a run. Disabled it paints
// grey. The one-month form shows a single row (the personnel window's
// month strip).
class YearPlanView : public QWidget
{
    Q_OBJECT
public:
    enum class Form { Year, Month };

    explicit YearPlanView(QWidget *parent = nullptr);

    void setForm(Form form, int month = 1);
    Form form() const { return m_form; }
    int year() const { return m_year; }
    void setYear(int year);

    // Removes every colour and hint.
    void clearDays();
    void setDay(const QDate &day, const QColor &colour, const QString &hint);
    QColor colourOf(const QDate &day) const { return m_colours.value(day); }
    QString hintOf(const QDate &day) const { return m_hints.value(day); }

    QList<QDate> selectedDays() const;
    void setSelected(const QDate &day, bool selected);
    void clearSelection();

    // The day under a point of the widget; invalid between days.
    QDate dayAt(const QPoint &point) const;
    QRect dayRect(const QDate &day) const;

    QSize sizeHint() const override;

Q_SIGNALS:
    void yearChanged(int year);
    // Right click with at least one day marked.
    void menuRequested(const QPoint &globalPos);

protected:
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    bool event(QEvent *event) override;

private:
    int firstRowMonth() const { return m_form == Form::Year ? 1 : m_month; }
    int rowCount() const { return m_form == Form::Year ? 12 : 1; }
    // Column of day 1 of the month (weekday slots, Monday first).
    static int offsetOf(const QDate &first) { return first.dayOfWeek() - 1; }
    QRect gridRect() const;
    int cellSize() const;

    Form m_form = Form::Year;
    int m_month = 1;
    int m_year;
    QHash<QDate, QColor> m_colours;
    QHash<QDate, QString> m_hints;
    QSet<QDate> m_selected;
    QDate m_anchor;
    QSet<QDate> m_beforeDrag;
};
