#pragma once

#include "common/ErrorText.h"
#include "common/Prompter.h"

#include <QString>

#include <exception>
#include <functional>
#include <utility>

// The one way a window runs work that may fail (a statement, a terminal
// answer): an error is shown in a message box and the window stays usable,
// instead of the error leaving the event loop and closing the program with
// the user's unsaved edits in other windows.
namespace SlotGuard {

// Runs `work`; false when it threw (the error has then been shown).
template<typename Work>
bool run(Prompter &prompter, const QString &caption, Work &&work)
{
    try {
        std::invoke(std::forward<Work>(work));
        return true;
    } catch (...) {
        prompter.error(caption, ErrorText::of(std::current_exception()));
        return false;
    }
}

} // namespace SlotGuard
