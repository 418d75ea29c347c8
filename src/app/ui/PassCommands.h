#pragma once

// The five pass commands of the record tool bar ("Kayıt", F4 F5 F6 F8 F9),
// carried out by the personnel window, which binds itself while it exists.
class PassCommands
{
public:
    enum class Command { Balance, ApproveOvertime, CancelOvertime, FindFaulty, FindOverlap };

    virtual ~PassCommands() = default;
    // Whether the commands may run now (the window shows its passes, the
    // person has some and none is being inserted).
    virtual bool passCommandsEnabled() const = 0;
    virtual void runPassCommand(Command command) = 0;
};
