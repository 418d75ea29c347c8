#pragma once

#include "punch/CafeteriaStore.h"

#include <QWidget>

#include <optional>

class Clock;
class Prompter;
class QComboBox;
class QLabel;
class QRadioButton;
class QSpinBox;
class QTableWidget;

// Persons as the cafeteria control sees them: credit or limit mode and the
// remaining credit, the chosen person's meal entitlements and meal passes
// of a year, and a credit load for the persons selected in the list.
class CafeteriaPersonsPage : public QWidget
{
    Q_OBJECT
public:
    CafeteriaPersonsPage(CafeteriaStore &store, Prompter &prompter, const Clock &clock, QWidget *parent = nullptr);

    void reload();
    // The meals offered for entitlements (after the meals changed).
    void reloadMeals();
    // Loads the amount into every selected person, after a question.
    void loadCredits();
    void addEntitlement();
    void removeEntitlement();

    QTableWidget *personGrid() const { return m_persons; }
    QTableWidget *entitlementGrid() const { return m_entitlements; }
    QTableWidget *passGrid() const { return m_passes; }
    QSpinBox *amountBox() const { return m_amount; }
    QRadioButton *setChoice() const { return m_set; }
    QComboBox *modeBox() const { return m_mode; }

private:
    void showPersons();
    void personChosen();
    void showPasses();
    void modeChosen(int index);
    QList<qint64> selectedKeys() const;
    std::optional<CafeteriaStore::Person> current() const;

    CafeteriaStore &m_store;
    Prompter &m_prompter;
    QList<CafeteriaStore::Person> m_rows;
    QTableWidget *m_persons = nullptr;
    QLabel *m_person = nullptr;
    QComboBox *m_mode = nullptr;
    QTableWidget *m_entitlements = nullptr;
    QComboBox *m_meal = nullptr;
    QSpinBox *m_limit = nullptr;
    QSpinBox *m_amount = nullptr;
    QRadioButton *m_add = nullptr;
    QRadioButton *m_set = nullptr;
    QLabel *m_selection = nullptr;
    QSpinBox *m_year = nullptr;
    QTableWidget *m_passes = nullptr;
    bool m_filling = false;
};
