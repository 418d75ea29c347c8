#pragma once

#include <QString>

// What a carry-over does with each archive, fixed by the answers before
// anything is changed.
struct CarryOverPlan
{
    enum class Action {
        Create,  // no archive yet: a copy of the current table or file
        Merge,   // Yes for a table: current rows replace or join the archive's
        Replace, // No: the old archive goes into the safety copy, a new copy replaces it
        Keep,    // Yes for the settings file and the movements: the archive stays
                 // (movements missing from it are still appended)
    };

    Action persons = Action::Create;
    Action shifts = Action::Create;
    Action leaves = Action::Create;
    Action settingsFile = Action::Create;
    Action movements = Action::Create;
};
