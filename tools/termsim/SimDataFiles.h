#pragma once

#include <QString>

class SimTerminal;

// Loads a terminal's users and attendance log from the CSV files given on
// the command line:
//   users: enrolment,name,card,password,privilege,face (1 = a face is enrolled)
//   log:   enrolment,YYYY-MM-DD HH:MM:SS
// Empty lines and lines starting with '#' are skipped. Fields are not quoted.
namespace SimDataFiles {

// Empty on success, otherwise what is wrong and where.
QString loadUsers(const QString &path, SimTerminal &terminal);
QString loadLog(const QString &path, SimTerminal &terminal);

} // namespace SimDataFiles
