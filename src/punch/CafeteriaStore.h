#pragma once

#include "punch/DeviceRow.h"
#include "punch/MealWindow.h"
#include "settings/PeriodTableNames.h"

#include <QDateTime>
#include <QList>
#include <QString>

#include <optional>

class Database;

// What the cafeteria control decides on, as the setup window and the
// command line edit it: the cafeterias (devices of the cafeteria role),
// their meals, each person's meal entitlements, credit or limit mode and
// remaining credit, and the meal passes of a year.
class CafeteriaStore
{
public:
    // The largest remaining credit the person row holds (16 bits).
    static constexpr int MaxCredit = 32767;

    struct Person
    {
        qint64 recordKey = 0; // "KAYITNO"
        qint64 no = 0;        // "NO"
        QString name;         // "ISIM SOYAD"
        bool limitMode = false; // "YetkiTuru" not 0
        int credit = 0;         // "KalanKredi"
    };
    struct Entitlement
    {
        int meal = 0;  // "Yemek"
        int limit = 0; // "Limit": meals per window in limit mode
    };
    struct MealPass
    {
        QDateTime time;
        qint64 cafeteria = 0;
        int status = 0; // the stored decision code
    };
    enum class CreditLoad { Add, Set };

    CafeteriaStore(Database &db, const PeriodTableNames &names);

    QList<DeviceRow> cafeterias();

    // The meals of one cafeteria (all when `cafeteria` is not given), by
    // cafeteria and number.
    QList<MealWindow> meals(std::optional<qint64> cafeteria = std::nullopt);
    // Writes the meal; `replacing` is the number it had before (an edit).
    // Throws VeskError for a meal that cannot be served or whose window
    // meets another meal of its cafeteria, writing nothing.
    void saveMeal(const MealWindow &meal, std::optional<int> replacing = std::nullopt);
    void deleteMeal(qint64 cafeteria, int no);

    QList<Person> persons();
    void setLimitMode(qint64 recordKey, bool limitMode);
    QList<Entitlement> entitlements(qint64 recordKey);
    // Adds or changes the person's entitlement to the meal.
    void setEntitlement(qint64 recordKey, int meal, int limit);
    void removeEntitlement(qint64 recordKey, int meal);

    // Adds `amount` to, or sets to `amount`, the remaining credit of every
    // person given, in one transaction. Throws VeskError (nothing written)
    // when the amount is out of range or a credit would pass MaxCredit.
    // Returns the persons written.
    int loadCredits(const QList<qint64> &recordKeys, CreditLoad load, int amount);

    // The person's passes at the cafeterias in the year, oldest first.
    QList<MealPass> mealPasses(qint64 recordKey, int year);

private:
    Database &m_db;
    PeriodTableNames m_names;
};
