#pragma once

#include <QString>

#include <vector>

// A figure a step produced, in minutes unless its name says otherwise.
struct ExplanationFigure
{
    QString name;
    qint64 value = 0;

    bool operator==(const ExplanationFigure &) const = default;
};

// One thing the computation decided about a day, in the clerk's words,
// with the figures it produced.
struct ExplanationStep
{
    QString text;
    std::vector<ExplanationFigure> figures;

    // The text and the figures on one line: "text [Normal 480, Eksik 0]".
    QString line() const;
};
