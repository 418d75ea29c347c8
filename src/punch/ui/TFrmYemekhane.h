#pragma once

#include "punch/CafeteriaStore.h"

#include <QWidget>

class CafeteriaMealsPage;
class CafeteriaPersonsPage;
class Clock;
class Database;
class Prompter;
class QTabWidget;

// "Yemekhane Tanımları": the meals of each cafeteria, and each person's
// entitlements, credit or limit mode, remaining credit and meal passes —
// what the on-line cafeteria control decides on.
class TFrmYemekhane : public QWidget
{
    Q_OBJECT
public:
    TFrmYemekhane(Database &db, const PeriodTableNames &names, Prompter &prompter, const Clock &clock,
                  QWidget *parent = nullptr);

    static QString caption();

    QTabWidget *tabs() const { return m_tabs; }
    CafeteriaMealsPage *mealsPage() const { return m_meals; }
    CafeteriaPersonsPage *personsPage() const { return m_persons; }

private:
    CafeteriaStore m_store;
    QTabWidget *m_tabs = nullptr;
    CafeteriaMealsPage *m_meals = nullptr;
    CafeteriaPersonsPage *m_persons = nullptr;
};
