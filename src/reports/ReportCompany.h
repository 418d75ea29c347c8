#pragma once

#include <QString>

class ProgramFolder;

// The owner company's name printed on every report: the key "SirketAdi" of
// the section [Rapor] in the main settings file (empty when not set).
namespace ReportCompany {

QString name(const ProgramFolder &folder);
// Stores the name; the other keys of the file stay as they are. Throws VeskError.
void setName(const ProgramFolder &folder, const QString &name);

} // namespace ReportCompany
