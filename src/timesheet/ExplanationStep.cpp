#include "timesheet/ExplanationStep.h"

#include <QStringList>

QString ExplanationStep::line() const
{
    if (figures.empty())
        return text;
    QStringList parts;
    for (const ExplanationFigure &f : figures)
        parts.append(f.name + QLatin1Char(' ') + QString::number(f.value));
    return text + QStringLiteral(" [") + parts.join(QStringLiteral(", ")) + QLatin1Char(']');
}
