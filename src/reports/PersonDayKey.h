#pragma once

#include <QDate>
#include <QString>

#include <optional>

// A printed line that stands for one person's day ("gun:KAYITNO:yyyy-MM-dd"),
// so the preview can open the day's explanation from it.
struct PersonDayKey
{
    qint64 kayitNo = 0;
    QDate day;

    QString text() const;
    // The key a line carries, nothing when it is not a person's day.
    static std::optional<PersonDayKey> read(const QString &text);
};
