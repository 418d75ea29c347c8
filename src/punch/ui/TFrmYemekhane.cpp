/*
 * Builds a two-tab cafeteria window whose meals page and persons page share one CafeteriaStore
 * held by the window. A change reported by the meals page makes the persons page reload, so its
 * entitlements follow the current meals. Both pages are loaded once, after that link is made.
 */
#include "punch/ui/TFrmYemekhane.h"

#include "punch/ui/CafeteriaMealsPage.h"
#include "punch/ui/CafeteriaPersonsPage.h"

#include <QTabWidget>
#include <QVBoxLayout>

TFrmYemekhane::TFrmYemekhane(Database &db, const PeriodTableNames &names, Prompter &prompter, const Clock &clock,
                             QWidget *parent)
    : QWidget(parent)
    , m_store(db, names)
{
    setObjectName(QStringLiteral("TFrmYemekhane"));
    setWindowTitle(caption());
    m_tabs = new QTabWidget(this);
    m_meals = new CafeteriaMealsPage(m_store, prompter, clock, m_tabs);
    m_persons = new CafeteriaPersonsPage(m_store, prompter, clock, m_tabs);
    m_tabs->addTab(m_meals, QStringLiteral("Yemekler"));
    m_tabs->addTab(m_persons, QStringLiteral("Yetkiler ve Krediler"));
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(2, 2, 2, 2);
    layout->addWidget(m_tabs);

    connect(m_meals, &CafeteriaMealsPage::mealsChanged, m_persons, &CafeteriaPersonsPage::reload);
    m_meals->reload();
    m_persons->reload();
    resize(1000, 560);
}

QString TFrmYemekhane::caption()
{
    return QStringLiteral("Yemekhane Tanımları");
}
