#include "definitions/ui/CalendarStrip.h"

#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "common/ui/YearPlanView.h"
#include "definitions/ui/MonthStepButton.h"
#include "definitions/ui/PlanPage.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QVBoxLayout>

namespace {
using Entry = CalendarPlanTable::Entry;

QString dayKindText(int tip)
{
    switch (tip) {
    case 2:
        return QStringLiteral("Akdi Tatil");
    case 3:
        return QStringLiteral("Hafta Tatili");
    default:
        return QStringLiteral("Gruptan Al");
    }
}
} // namespace

CalendarStrip::CalendarStrip(Database &db, const PeriodTableNames &names, Prompter &prompter, QWidget *parent)
    : QWidget(parent)
    , m_db(db)
    , m_names(names)
    , m_prompter(prompter)
    , m_planner(new YearPlanView(this))
    , m_back(new MonthStepButton(Qt::LeftArrow, this))
    , m_forward(new MonthStepButton(Qt::RightArrow, this))
    , m_title(new QLabel(this))
    , m_menu(new QMenu(this))
    , m_year(QDate::currentDate().year())
    , m_month(QDate::currentDate().month())
{
    setObjectName(QStringLiteral("TakvimSerit"));
    m_planner->setObjectName(QStringLiteral("Takvim"));
    m_back->setObjectName(QStringLiteral("BtnOncekiAy"));
    m_forward->setObjectName(QStringLiteral("BtnSonrakiAy"));
    m_planner->setForm(YearPlanView::Form::Month, m_month);
    m_planner->setMinimumHeight(44);
    m_title->setAlignment(Qt::AlignCenter);

    m_menu->addAction(QStringLiteral("Çalışma Günü"))->setEnabled(false);
    m_menu->addAction(QStringLiteral("Akdi Tatil"), this, [this] { apply({Entry::Kind::ContractualHoliday, 0}); });
    m_menu->addAction(QStringLiteral("Hafta Tatili"), this, [this] { apply({Entry::Kind::WeeklyRestDay, 0}); });
    m_menu->addAction(QStringLiteral("Temizle"), this, [this] { apply({Entry::Kind::Clear, 0}); });
    m_menu->addSeparator();
    m_menu->addAction(QStringLiteral("Çalışma Grubu"))->setEnabled(false);

    auto *head = new QHBoxLayout;
    head->addWidget(new QLabel(QStringLiteral("Çalışma Takvimi"), this));
    head->addStretch();
    head->addWidget(m_back);
    head->addWidget(m_title);
    head->addWidget(m_forward);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addLayout(head);
    layout->addWidget(m_planner);

    connect(m_back, &MonthStepButton::step, this, [this] { step(-1); });
    connect(m_forward, &MonthStepButton::step, this, [this] { step(1); });
    connect(m_planner, &YearPlanView::menuRequested, this, [this](const QPoint &at) {
        if (m_calendar > 0)
            m_menu->popup(at);
    });
    showMonth(m_year, m_month);
}

void CalendarStrip::setCalendar(int calendarNo)
{
    m_calendar = qMax(0, calendarNo);
    paint();
}

void CalendarStrip::showMonth(int year, int month)
{
    m_year = year;
    m_month = month;
    m_planner->setForm(YearPlanView::Form::Month, month);
    m_planner->setYear(year);
    m_title->setText(QStringLiteral("%1 %2").arg(TurkishLocale::monthName(month)).arg(year));
    paint();
}

void CalendarStrip::step(int months)
{
    const QDate next = QDate(m_year, m_month, 1).addMonths(months);
    showMonth(next.year(), next.month());
}

void CalendarStrip::paint()
{
    m_planner->clearDays();
    m_planner->clearSelection();
    m_planner->setEnabled(m_calendar > 0);
    if (m_calendar <= 0)
        return;
    try {
        CalendarPlanTable table(m_db);
        const QList<CalendarPlanTable::Shift> shifts = table.shifts(m_names.shifts());
        for (const CalendarPlanTable::Day &d : table.days(m_calendar, m_year)) {
            if (d.day.month() != m_month)
                continue;
            QString shiftName;
            int position = -1;
            for (int i = 0; i < shifts.size(); ++i)
                if (shifts[i].no == d.grup) {
                    shiftName = shifts[i].name;
                    position = i;
                }
            QColor colour = d.tip == 2 ? contractualColour() : restDayColour();
            if (d.tip < 2)
                colour = PlanPage::paletteColour(position >= 0 ? position % 20 : 22);
            m_planner->setDay(d.day, colour,
                              TurkishLocale::formatDate(d.day) + QStringLiteral("\r\n Çalışma Günü: ") + dayKindText(d.tip)
                                  + QStringLiteral("\r\n Çalışma Grubu: ") + shiftName);
        }
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Çalışma Takvimi"), e.message());
    }
}

void CalendarStrip::apply(const CalendarPlanTable::Entry &entry)
{
    const QList<QDate> days = m_planner->selectedDays();
    if (m_calendar <= 0 || days.isEmpty())
        return;
    try {
        CalendarPlanTable(m_db).apply(m_calendar, days, entry);
    } catch (const VeskError &e) {
        m_prompter.error(QStringLiteral("Çalışma Takvimi"), e.message());
    }
    paint();
}
