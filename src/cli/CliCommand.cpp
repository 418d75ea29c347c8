#include "cli/CliCommand.h"

#include <algorithm>

namespace {
QList<const CliCommand *> &registry()
{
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
    for (const CliCommand *c : registry())
        if (c->name == name)
            return c;
    return nullptr;
}

QList<const CliCommand *> CliCommand::all()
{
    QList<const CliCommand *> list = registry();
    std::sort(list.begin(), list.end(), [](auto *a, auto *b) { return a->name < b->name; });
    return list;
}
