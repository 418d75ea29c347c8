#include "app/ui/CommandWindows.h"

void CommandWindows::add(CommandId id, InstanceRule rule, WindowFactory create)
{
    m_entries[id] = Entry{rule, std::move(create)};
}

const CommandWindows::Entry *CommandWindows::find(CommandId id) const
{
    const auto it = m_entries.find(id);
    return it == m_entries.end() ? nullptr : &it->second;
}
