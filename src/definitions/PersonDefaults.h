#pragma once

#include <QDate>
#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

// What a new person starts with, whichever window adds it: employed from
// today, no department, shift, settings or calendar, Turkish citizen,
// active on the terminals.
namespace PersonDefaults {

QList<QPair<QString, QVariant>> values(const QDate &today);

} // namespace PersonDefaults
