#pragma once

#include "common/GlobalOperation.h"

// What global operations need from the main window: whether child windows
// are open, and closing them all after asking.
class ChildWindowHost
{
public:
    virtual ~ChildWindowHost() = default;
    virtual bool hasOpenChildWindows() const = 0;
    // With child windows open, asks the operation's question; Yes closes them
    // from the last to the first. True when none is left open.
    virtual bool closeChildWindowsFor(GlobalOperation operation) = 0;
};
