/*
 * Keeps the registry of command-line commands. Each CliCommand constructor appends itself to one
 * function-local list. find looks a name up in registration order, and all returns a copy sorted
 * by name. errorLine turns known engine messages into one Turkish line.
 */
#include "cli/CliCommand.h"

#include <algorithm>

namespace {
QList<const CliCommand *> &registry()
{
    // A function-local static exists on first use, so static CliCommand objects in other files can
    // register whatever their construction order.
    static QList<const CliCommand *> commands;
    return commands;
}
} // namespace

CliCommand::CliCommand(const char *name_, const char *summary_, CliHandler handler_)
    : name(QString::fromUtf8(name_))
    , summary(QString::fromUtf8(summary_))
    , handler(handler_)
{
    registry().append(this);
}

const CliCommand *CliCommand::find(const QString &name)
{
    // First match wins: with a duplicate name, the one registered first is found. nullptr when
    // none matches.
    for (const CliCommand *c : registry())
        if (c->name == name)
            return c;
    return nullptr;
}

QList<const CliCommand *> CliCommand::all()
{
    QList<const CliCommand *> list = registry();
    // Sorting a copy leaves the registry in registration order.
    std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->name < b->name; });
    return list;
}

QString CliCommand::errorLine(const QString &message)
{
    static const struct
    {
        const char *engine;
        const char *turkish;
    } known[] = {
        {"attempt to write a readonly database",
         "Veri dosyası salt okunur, yazılamadı; dosyanın ve klasörünün yazma iznini denetleyin."},
        {"database or disk is full", "Disk dolu; yer açıp yeniden deneyin."},
        {"database is locked", "Veri dosyası başka bir işlem tarafından kilitli; o bittikten sonra yeniden deneyin."},
    };
    QString line = message;
    for (const auto &k : known) {
        // Each known phrase is replaced wherever it appears, ignoring case.
        line.replace(QString::fromLatin1(k.engine), QString::fromUtf8(k.turkish), Qt::CaseInsensitive);
    }
    // "a\n\nb  c" becomes "a b c": empty lines dropped, the rest joined by spaces and runs of
    // spaces collapsed.
    return line.split(QLatin1Char('\n'), Qt::SkipEmptyParts).join(QStringLiteral(" ")).simplified();
}
