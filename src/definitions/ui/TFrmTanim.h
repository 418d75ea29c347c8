#pragma once

#include <QWidget>

#include <functional>

class Clock;
class Database;
class DefinitionsPage;
class Prompter;
class QTabWidget;
class RecordSource;
struct ProgramSettings;

// "Tanımlar": shifts, leave types, work calendars with their plans, timesheet
// settings, public holidays, departments, sub-departments and the program's
// credentials. The record tool bar and the find command of the main window
// act on the visible page.
class TFrmTanim : public QWidget
{
    Q_OBJECT
public:
    enum Page { Shifts, Leave, Plan, Settings, Holidays, Departments, SubDepartments, Security };

    // How the window reaches the main window's record tool bar and find command.
    struct Binder
    {
        std::function<void(RecordSource *)> bindSource;
        std::function<void(std::function<void()>)> bindFind;
    };

    TFrmTanim(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
              QWidget *parent = nullptr);

    void setBinder(Binder binder);
    QTabWidget *pages() const { return m_tabs; }
    DefinitionsPage *page(Page page) const;
    template <typename T> T *pageAs(Page p) const { return qobject_cast<T *>(page(p)); }
    // Opens the visible page's tables and binds its record source and find
    // command (also when the window comes to the front).
    void pageSwitch();
    // What is bound now (for tests and the main window).
    RecordSource *boundSource() const { return m_bound; }
    const std::function<void()> &findCommand() const { return m_find; }

private:
    Prompter &m_prompter;
    QTabWidget *m_tabs;
    QList<DefinitionsPage *> m_pages;
    Binder m_binder;
    RecordSource *m_bound = nullptr;
    std::function<void()> m_find;
};
