#include "definitions/ui/PlanPage.h"

#include "common/Clock.h"
#include "common/Prompter.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "common/ui/ColumnMenu.h"
#include "common/ui/NumberEdit.h"
#include "common/ui/YearPlanView.h"
#include "definitions/ui/DefinitionRecordSource.h"
#include "store/TableSchemas.h"

#include <QAction>
#include <QGridLayout>
#include <QLineEdit>
#include <QPainter>
#include <QPixmap>
#include <QSpinBox>
#include <QSqlError>
#include <QSqlTableModel>
#include <QVBoxLayout>

namespace {
using Entry = CalendarPlanTable::Entry;
constexpr int ContractualColour = 20;
constexpr int RestDayColour = 21;
constexpr int ClearColour = 22;
// Long shift lists wrap: twenty entries in the first column, nineteen after.
constexpr int FirstMenuColumn = 20;
constexpr int OtherMenuColumns = 19;

QIcon swatch(const QColor &colour)
{
    QPixmap pixmap(18, 12);
    pixmap.fill(colour);
    QPainter p(&pixmap);
    p.setPen(Qt::darkGray);
    p.drawRect(0, 0, 17, 11);
    return QIcon(pixmap);
}

QString kindText(int tip)
{
    switch (tip) {
    case 2:
        return QStringLiteral("Akdi Tatil");
    case 3:
        return QStringLiteral("Hafta Tatili");
    default:
        return QStringLiteral("Mesai Tanımından Al");
    }
}
} // namespace

QColor PlanPage::paletteColour(int index)
{
    // Twenty light colours for the shifts, then contractual holiday, weekly
    // rest day and "Temizle".
    static const QColor colours[23] = {
        {0xff, 0xe0, 0x8a}, {0xb3, 0xe5, 0xfc}, {0xc8, 0xe6, 0xc9}, {0xf8, 0xbb, 0xd0}, {0xd1, 0xc4, 0xe9},
        {0xff, 0xcc, 0xbc}, {0xb2, 0xdf, 0xdb}, {0xf0, 0xf4, 0xc3}, {0xbb, 0xde, 0xfb}, {0xff, 0xec, 0xb3},
        {0xdc, 0xed, 0xc8}, {0xe1, 0xbe, 0xe7}, {0xff, 0xe0, 0xb2}, {0xb2, 0xeb, 0xf2}, {0xc5, 0xca, 0xe9},
        {0xf5, 0xd0, 0xa9}, {0xe6, 0xee, 0x9c}, {0xf4, 0xc2, 0xc2}, {0xcf, 0xd8, 0xdc}, {0xd7, 0xcc, 0xc8},
        {0xef, 0x9a, 0x9a}, {0x90, 0xca, 0xf9}, {0xff, 0xff, 0xff}};
    return colours[qBound(0, index, 22)];
}

PlanPage::PlanPage(Context context, QWidget *parent)
    : DefinitionsPage(context, parent)
    , m_year(new QSpinBox(this))
    , m_planner(new YearPlanView(this))
    , m_menu(new ColumnMenu(FirstMenuColumn, OtherMenuColumns, this))
{
    setObjectName(QStringLiteral("PagePlan"));
    auto *no = new NumberEdit(7, 2147483647, this);
    no->setObjectName(QStringLiteral("EdtNo"));
    auto *name = new QLineEdit(this);
    name->setMaxLength(15);
    name->setObjectName(QStringLiteral("EdtAd"));
    auto *text = new QLineEdit(this);
    text->setMaxLength(100);
    text->setObjectName(QStringLiteral("EdtAciklama"));
    m_no = no;
    m_name = name;
    m_text = text;
    m_year->setRange(1990, 2100);
    m_year->setValue(context.clock.now().date().year());
    m_year->setObjectName(QStringLiteral("SpnYil"));
    m_planner->setObjectName(QStringLiteral("YearPlan"));
    m_planner->setYear(m_year->value());

    auto *form = new QGridLayout;
    addRow(form, 0, 0, QStringLiteral("No :"), no);
    addRow(form, 0, 2, QStringLiteral("Ad :"), name);
    addRow(form, 0, 4, QStringLiteral("Yıl :"), m_year);
    // The description is the longest text of the page: it takes the whole row.
    addRow(form, 1, 0, QStringLiteral("Açıklama :"), text, 5);
    form->setColumnStretch(3, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addLayout(form);
    layout->addWidget(m_planner, 1);

    connect(m_year, &QSpinBox::valueChanged, this, [this](int year) {
        m_planner->setYear(year);
        paintPlan();
    });
    connect(m_planner, &YearPlanView::menuRequested, this, [this](const QPoint &at) {
        if (!m_planner->selectedDays().isEmpty())
            m_menu->popup(at);
    });
}

void PlanPage::open()
{
    DefinitionRecordSource::Rules rules;
    rules.numbering = DefinitionNumbers::Kind::Calendar;
    rules.deleteCaption = QStringLiteral("Takvim");
    rules.deleteText = QStringLiteral("Takvime ait bütün tanımlar da silinecek?");
    rules.deleteOkCancel = true;
    m_source = new DefinitionRecordSource(context().db, QStringLiteral("Takvim"), TableSchemas::takvim(), rules,
                                          context().prompter, this);
    m_source->addMapping(m_no, QStringLiteral("No"));
    m_source->addMapping(m_name, QStringLiteral("Ad"));
    m_source->addMapping(m_text, QStringLiteral("Aciklama"));
    m_source->onDelete = [this](int row) {
        const int no = m_source->model()->data(m_source->model()->index(row, 0)).toInt();
        CalendarPlanTable(context().db).deleteCalendar(no, context().names.persons());
        if (!m_source->model()->select())
            throw VeskError(m_source->model()->lastError().text());
    };
    connect(m_source, &FormRecordSource::recordShown, this, &PlanPage::paintPlan);
    m_source->first();
}

void PlanPage::entered()
{
    rebuildMenu();
    paintPlan();
}

void PlanPage::rebuildMenu()
{
    m_menu->clearEntries();
    try {
        m_shifts = CalendarPlanTable(context().db).shifts(context().names.shifts());
    } catch (const VeskError &e) {
        m_shifts.clear();
        context().prompter.error(QStringLiteral("Takvim"), e.message());
    }
    const auto add = [this](const QString &text, int colour, Entry entry) {
        QAction *action = m_menu->addEntry(swatch(paletteColour(colour)), text);
        connect(action, &QAction::triggered, this, [this, entry] { applyEntry(entry); });
    };
    m_menu->addHeading(QStringLiteral("Mesai Günü"));
    add(QStringLiteral("Akdi Tatil"), ContractualColour, {Entry::Kind::ContractualHoliday, 0});
    add(QStringLiteral("Hafta Tatili"), RestDayColour, {Entry::Kind::WeeklyRestDay, 0});
    m_menu->addEntrySeparator();
    add(QStringLiteral("Temizle"), ClearColour, {Entry::Kind::Clear, 0});
    m_menu->addEntrySeparator();
    m_menu->addHeading(QStringLiteral("Mesailer"));
    for (int i = 0; i < m_shifts.size(); ++i)
        add(m_shifts[i].name, i % 20, {Entry::Kind::Shift, m_shifts[i].no});
}

int PlanPage::calendarNo() const
{
    return m_source && !m_source->isEmpty() ? m_source->value(QStringLiteral("No")).toInt() : -1;
}

void PlanPage::paintPlan()
{
    m_planner->clearDays();
    const int calendar = calendarNo();
    m_planner->setEnabled(calendar >= 0);
    if (calendar < 0)
        return;
    try {
        for (const CalendarPlanTable::Day &d : CalendarPlanTable(context().db).days(calendar, m_planner->year())) {
            QString shiftName;
            int position = -1;
            for (int i = 0; i < m_shifts.size(); ++i)
                if (m_shifts[i].no == d.grup) {
                    shiftName = m_shifts[i].name;
                    position = i;
                }
            QColor colour;
            if (d.tip < 2)
                colour = position >= 0 ? paletteColour(position % 20) : paletteColour(ClearColour);
            else
                colour = paletteColour(d.tip == 2 ? ContractualColour : RestDayColour);
            m_planner->setDay(d.day, colour,
                              TurkishLocale::formatDate(d.day) + QStringLiteral("\r\n Çalışma Günü: ") + kindText(d.tip)
                                  + QStringLiteral("\r\n Çalışma Grubu: ") + shiftName);
        }
    } catch (const VeskError &e) {
        context().prompter.error(QStringLiteral("Takvim"), e.message());
    }
}

void PlanPage::applyEntry(const Entry &entry)
{
    const int calendar = calendarNo();
    const QList<QDate> days = m_planner->selectedDays();
    if (calendar < 0 || days.isEmpty())
        return;
    try {
        CalendarPlanTable(context().db).apply(calendar, days, entry);
    } catch (const VeskError &e) {
        context().prompter.error(QStringLiteral("Takvim"), e.message());
    }
    paintPlan();
    m_planner->clearSelection();
}

RecordSource *PlanPage::recordSource() const
{
    return m_source;
}

std::function<void()> PlanPage::findCommand()
{
    return [this] { find(CodeTableSearch::Kind::Calendar, m_source); };
}
