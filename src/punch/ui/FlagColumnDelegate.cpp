#include "punch/ui/FlagColumnDelegate.h"

QString FlagColumnDelegate::displayText(const QVariant &value, const QLocale &) const
{
    return value.toInt() == 1 ? QStringLiteral("VAR") : QString();
}
