#pragma once

#include "store/Database.h"
#include "support/TempHome.h"

#include <QString>

// Rows for the definitions tests, written straight into a prepared home.
namespace DefinitionsTestData {

qint64 addPerson(TempHome &home, double no, const QString &name = QStringLiteral("Ali"));
void addShift(TempHome &home, int no, const QString &start, const QString &end, int restDay = 7, int secondRestDay = 6,
              const QString &halfSaturdayStart = {}, const QString &halfSaturdayEnd = {});
void select(TempHome &home, qint64 recordKey);
int count(TempHome &home, const QString &sql, const QVariantList &bindings = {});

} // namespace DefinitionsTestData
