#pragma once

#include "definitions/CalendarPlanTable.h"
#include "definitions/ui/DefinitionsPage.h"

class DefinitionRecordSource;
class ColumnMenu;
class QSpinBox;
class YearPlanView;

// "&Çalışma Planı": the work calendars and, on a year planner, the day plan
// of the current one. Marked days get a shift, a day kind or are cleared
// through the planner's pop-up menu.
class PlanPage : public DefinitionsPage
{
    Q_OBJECT
public:
    PlanPage(Context context, QWidget *parent = nullptr);

    RecordSource *recordSource() const override;
    std::function<void()> findCommand() override;
    void entered() override;
    DefinitionRecordSource *source() const { return m_source; }
    YearPlanView *planner() const { return m_planner; }
    QSpinBox *yearBox() const { return m_year; }
    // The pop-up menu as it is now (rebuilt on entering the page).
    ColumnMenu *planMenu() const { return m_menu; }
    // Applies an entry to the marked days, repaints and clears the marks.
    void applyEntry(const CalendarPlanTable::Entry &entry);
    // Colour of a menu entry: shifts by position, then the fixed entries.
    static QColor paletteColour(int index);

protected:
    void open() override;

private:
    void rebuildMenu();
    void paintPlan();
    int calendarNo() const;

    DefinitionRecordSource *m_source = nullptr;
    QWidget *m_no;
    QWidget *m_name;
    QWidget *m_text;
    QSpinBox *m_year;
    YearPlanView *m_planner;
    ColumnMenu *m_menu;
    QList<CalendarPlanTable::Shift> m_shifts;
};
