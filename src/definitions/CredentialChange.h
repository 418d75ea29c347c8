#pragma once

#include <QString>

struct ProgramSettings;

// Changing one of the program's three credentials: the record-correction
// password, the log-in password and the log-in user name. The current value
// must match, the new value and its repetition must agree; the settings are
// saved before the held value changes, so a failed save leaves it as it was.
namespace CredentialChange {

enum class Kind { RecordCorrection, Login, UserName };
enum class Focus { None, Current, Repeat };

struct Outcome
{
    bool changed = false;
    QString message;
    Focus focus = Focus::None;
};

Outcome change(ProgramSettings &settings, Kind kind, const QString &current, const QString &newValue,
               const QString &repeat);

} // namespace CredentialChange
