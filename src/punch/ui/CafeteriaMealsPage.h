#pragma once

#include "punch/MealWindow.h"

#include <QWidget>

#include <optional>

class CafeteriaStore;
class Clock;
class Prompter;
class QDateEdit;
class QLineEdit;
class QListWidget;
class QPushButton;
class QSpinBox;
class QTableWidget;
class QTimeEdit;

// The meals of the cafeteria chosen on the left: their days and daily
// windows, edited in the form below the list. A meal whose window meets
// another of the same cafeteria is refused and the form keeps what was typed.
class CafeteriaMealsPage : public QWidget
{
    Q_OBJECT
public:
    CafeteriaMealsPage(CafeteriaStore &store, Prompter &prompter, const Clock &clock, QWidget *parent = nullptr);

    void reload();
    // The form as a meal of the chosen cafeteria.
    MealWindow formMeal() const;
    void setForm(const MealWindow &meal);
    // Writes the form; false (after the message) when it was refused.
    bool save();
    void startNew();
    void removeCurrent();

    QListWidget *cafeteriaList() const { return m_cafeterias; }
    QTableWidget *mealGrid() const { return m_meals; }

Q_SIGNALS:
    // Meals were added, changed or removed.
    void mealsChanged();

private:
    void showMeals();
    void mealChosen();
    std::optional<qint64> cafeteria() const;

    CafeteriaStore &m_store;
    Prompter &m_prompter;
    const Clock &m_clock;
    QListWidget *m_cafeterias = nullptr;
    QTableWidget *m_meals = nullptr;
    QSpinBox *m_no = nullptr;
    QLineEdit *m_name = nullptr;
    QDateEdit *m_first = nullptr;
    QDateEdit *m_last = nullptr;
    QTimeEdit *m_start = nullptr;
    QTimeEdit *m_end = nullptr;
    QList<MealWindow> m_shown;
    std::optional<int> m_editing; // the number of the meal in the form, when not new
};
