#pragma once

// The application-wide busy state: the program is busy while any token
// lives (tables being prepared, a report being made, a terminal held by a
// window, a carry-over). The backup waits while it is busy. Only tokens
// change it, so one holder ending can never clear another holder's state.
namespace ApplicationBusy {

bool isSet();

// One holder of the busy state for as long as it lives.
class Scope
{
public:
    Scope();
    ~Scope();
    Scope(const Scope &) = delete;
    Scope &operator=(const Scope &) = delete;
};

} // namespace ApplicationBusy
