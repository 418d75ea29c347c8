#pragma once

#include "timesheet/SonucRow.h"

#include <QStringList>

#include <vector>

// The stored columns of a `Sonuc` row that carry the day's figures (the
// key and the person's name and number left out): the one list the result
// writer stores them by, the explanation reads stored rows back by and
// tells what differs between two versions of a day by.
class SonucColumns
{
public:
    enum class Kind { Number, Moment, Money };
    struct Column
    {
        const char *name;
        Kind kind;
        qint64 (*get)(const SonucRow &); // a moment's seconds, money's units
        void (*set)(SonucRow &, qint64);
    };

    static const std::vector<Column> &all();
    // The person's columns of a row, stored beside the figures.
    static QStringList identity() { return {QStringLiteral("Sicil"), QStringLiteral("AdSoyad"), QStringLiteral("SICILNO")}; }
    // "Normal: puantajda 480, şimdi 450" for every column that differs,
    // row by row; a different number of rows is told first.
    static QStringList differences(const std::vector<SonucRow> &stored, const std::vector<SonucRow> &now);
    // The row's times and every figure that is not 0: "Giris 12.03.2024 07:58:12, Cal 545, …".
    static QString summary(const SonucRow &row);

private:
    static QString text(const Column &c, qint64 value);
};
