#pragma once

#include <QString>

class TempHome;

// A small site for the definitions tests: departments, shifts and persons
// with a quote and a percent sign in their names.
namespace DefinitionsTestData {

void addSite(TempHome &home);
void addPerson(TempHome &home, double no, const QString &isim, const QString &soyad, int departman,
               const QString &sicilNo);
int count(TempHome &home, const QString &table);

} // namespace DefinitionsTestData
