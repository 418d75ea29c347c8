#pragma once

#include <functional>
#include <optional>

#include <QtGlobal>

// The person search of the personnel window: the person chosen, none when
// the search was cancelled. The window runs the search dialog; tests answer.
struct ChosenPerson
{
    double no = 0;     // "NO"
    qint64 key = 0;    // "KAYITNO"
};
using PersonChooser = std::function<std::optional<ChosenPerson>()>;
