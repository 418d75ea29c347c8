#pragma once

#include <QString>

// A digest of every row of every table of a site (data and root files), to
// show that a refused command changed nothing. Opens its own connection.
QString tableChecksum(const QString &dataFile, const QString &rootFile);
