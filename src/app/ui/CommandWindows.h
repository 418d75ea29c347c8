#pragma once

#include "app/CommandTable.h"

#include <functional>
#include <map>

class QWidget;
class TFrmAna;

// How a command's window lives: one at a time (a second command brings it
// forward), a new one each time, or a modal dialog made per use.
enum class InstanceRule { Single, Multiple, Modal };

// Creates the window of a command. The main window gives access to the
// settings, the prompter, the tables and the shared navigator; the node
// names the command (and its report number).
using WindowFactory = std::function<QWidget *(TFrmAna &main, const CommandNode &command)>;

// The windows the commands open. A command without a window stays in the
// menu and tree, disabled, until its window is added here.
class CommandWindows
{
public:
    struct Entry
    {
        InstanceRule rule = InstanceRule::Single;
        WindowFactory create;
    };

    // For CommandId::Report the one factory serves every report number.
    void add(CommandId id, InstanceRule rule, WindowFactory create);
    const Entry *find(CommandId id) const;
    bool has(CommandId id) const { return find(id) != nullptr; }

    // Every window of the program, by the command that opens it
    // (CommandWindowList.cpp, the one place a new window is plugged in).
    static CommandWindows standard();

private:
    std::map<CommandId, Entry> m_entries;
};
