#include "definitions/ui/TFrmTanim.h"

#include "common/Prompter.h"
#include "common/VeskError.h"
#include "definitions/ui/DepartmentPage.h"
#include "definitions/ui/HolidayPage.h"
#include "definitions/ui/LeavePage.h"
#include "definitions/ui/PlanPage.h"
#include "definitions/ui/SecurityPage.h"
#include "definitions/ui/SettingsPage.h"
#include "definitions/ui/ShiftPage.h"
#include "settings/ProgramSettings.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFrmTanim::TFrmTanim(Database &db, ProgramSettings &settings, Prompter &prompter, const Clock &clock,
                     QWidget *parent)
    : QWidget(parent)
    , m_prompter(prompter)
    , m_tabs(new QTabWidget(this))
{
    setObjectName(QStringLiteral("TFrmTanim"));
    setWindowTitle(QStringLiteral("Tanımlar"));
    setAttribute(Qt::WA_DeleteOnClose);
    m_tabs->setObjectName(QStringLiteral("PgTanim"));
    const DefinitionsPage::Context context{db, settings.tableNames, prompter, clock};
    m_pages = {new ShiftPage(context, m_tabs),
               new LeavePage(context, m_tabs),
               new PlanPage(context, m_tabs),
               new SettingsPage(context, m_tabs),
               new HolidayPage(context, m_tabs),
               new DepartmentPage(context, CodeTableSearch::Kind::Department, m_tabs),
               new DepartmentPage(context, CodeTableSearch::Kind::SubDepartment, m_tabs),
               new SecurityPage(context, settings, m_tabs)};
    const QStringList captions = {QStringLiteral("&Mesai"),         QStringLiteral("&İzin"),
                                  QStringLiteral("&Çalışma Planı"), QStringLiteral("&Puantaj Ayarları"),
                                  QStringLiteral("&Resmi Tatiller"), QStringLiteral("&Departman"),
                                  QStringLiteral("Alt Departman"),  QStringLiteral("Güvenlik")};
    for (int i = 0; i < m_pages.size(); ++i) {
        m_tabs->addTab(m_pages[i], captions[i]);
    }
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(m_tabs);
    connect(m_tabs, &QTabWidget::currentChanged, this, &TFrmTanim::pageSwitch);
    // Wide enough for the year plan's days at their readable size.
    resize(sizeHint().expandedTo(QSize(760, 520)));
}

void TFrmTanim::setBinder(Binder binder)
{
    m_binder = std::move(binder);
    pageSwitch();
}

DefinitionsPage *TFrmTanim::page(Page page) const
{
    return m_pages.value(int(page));
}

void TFrmTanim::pageSwitch()
{
    DefinitionsPage *page = m_pages.value(m_tabs->currentIndex());
    if (page) {
        try {
            page->ensureOpen();
        } catch (const VeskError &e) {
            // The page stays empty; the window stays open.
            m_prompter.error(windowTitle(), e.message());
        }
        page->entered();
        if (RecordSource *source = page->recordSource())
            m_bound = source;
        m_find = page->findCommand();
    } else {
        m_find = {};
    }
    if (m_binder.bindSource && m_bound)
        m_binder.bindSource(m_bound);
    if (m_binder.bindFind)
        m_binder.bindFind(m_find);
}
