/*
 * Registers `meals`, which lists each cafeteria with its meal windows. It reads the meals and
 * cafeteria devices from `CafeteriaStore`. It builds one ordered list of cafeteria numbers, device
 * numbers first and then numbers that only meals refer to. It prints each number with its device
 * name, or a "no device definition" note, followed by its meals.
 */
#include "cli/CliCommand.h"
#include "cli/CliHome.h"
#include "cli/ConsolePrompter.h"
#include "punch/CafeteriaStore.h"
#include "store/Database.h"
#include "store/PrepareDatabase.h"

namespace {
int runMeals(const QStringList &arguments, CliIo &io)
{
    QCommandLineParser parser;
    CliHome::setUp(parser, QStringLiteral("Yemekhaneleri ve yemeklerini (günleri ve saatleriyle) listeler."));
    parser.process(arguments);

    ProgramSettings settings = CliHome::load(parser);
    ConsolePrompter prompter(io.err);
    PrepareDatabase(settings, prompter);
    Database db(settings.dataFile(), settings.rootFile());
    CafeteriaStore store(db, settings.tableNames);
    const QList<MealWindow> meals = store.meals();
    const QList<DeviceRow> cafeterias = store.cafeterias();
    // Only when both lists are empty is there nothing to show; meals without devices, or devices
    // without meals, are still listed.
    if (meals.isEmpty() && cafeterias.isEmpty()) {
        io.err << "Tanımlı yemekhane ve yemek yok.\n";
        return CliExit::NothingToDo;
    }
    // Every cafeteria device, and meals of a number no device has, so nothing is hidden.
    QList<qint64> numbers;
    for (const DeviceRow &d : cafeterias)
        numbers.append(d.no);
    // `contains` keeps each number once. With devices 1 and 2 and meals on 2 and 3, `numbers`
    // becomes 1, 2, 3.
    for (const MealWindow &m : meals) {
        if (!numbers.contains(m.cafeteria))
            numbers.append(m.cafeteria);
    }
    for (qint64 number : std::as_const(numbers)) {
        QString name;
        // If several devices share a number, the last one's trimmed name is used. A blank name
        // prints the same note as a missing device.
        for (const DeviceRow &d : cafeterias) {
            if (d.no == number)
                name = d.isim.trimmed();
        }
        io.out << "Yemekhane " << number << (name.isEmpty() ? QStringLiteral(" (cihaz tanımı yok)") : QStringLiteral(" ") + name)
               << '\n';
        bool any = false;
        for (const MealWindow &m : meals) {
            if (m.cafeteria != number)
                continue;
            io.out << "  " << m.describe() << '\n';
            any = true;
        }
        // A cafeteria device with no meals still gets a line saying none are defined.
        if (!any)
            io.out << "  yemek tanımlı değil\n";
    }
    return CliExit::Ok;
}

const CliCommand command("meals", "Yemekhaneleri ve yemeklerini listeler.", &runMeals);
} // namespace
