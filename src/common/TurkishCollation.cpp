#include "common/TurkishCollation.h"

#include <QCollator>
#include <QLocale>

namespace TurkishCollation {

int compare(const QString &a, const QString &b)
{
    // A collator is not shared between threads; reports sort on workers.
    thread_local const QCollator collator = [] {
        QCollator c{QLocale(QLocale::Turkish, QLocale::Turkey)};
        c.setCaseSensitivity(Qt::CaseInsensitive);
        return c;
    }();
    return collator.compare(a, b);
}

} // namespace TurkishCollation
