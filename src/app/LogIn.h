#pragma once

#include <QString>

struct ProgramSettings;

// The start-up log-in: asked only while a log-in password is set; the user
// name and the password must both match exactly (letter case included).
namespace LogIn {

bool isRequired(const ProgramSettings &settings);
bool accepts(const ProgramSettings &settings, const QString &userName, const QString &password);

} // namespace LogIn
