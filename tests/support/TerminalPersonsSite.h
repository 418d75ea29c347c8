#pragma once

#include "common/Prompter.h"
#include "support/TempHome.h"
#include "support/TermsimProcess.h"

#include <QString>
#include <QVariant>

// A home whose persons a test inserts, with one simulated card terminal as
// device 1 ("Kapı", model Standart): what the windows that teach cards and
// fingers to terminals start from.
struct TerminalPersonsSite
{
    // `insertPersons`: the statement that adds the test's persons.
    explicit TerminalPersonsSite(const QString &insertPersons);

    // A field of the person with `no` as stored now.
    QVariant field(int no, const char *name);

    TempHome home;
    ScriptedPrompter prompter;
    TermsimProcess sim;
};
