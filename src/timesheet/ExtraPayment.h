#pragma once

#include "common/Money.h"

#include <cstdint>

// One extra earning or deduction of a person (`Ekucret` row).
struct ExtraPayment
{
    std::int64_t day = 0; // day number of `TARIH`
    Money TUTAR;
    int TUR = 0; // below 20 an earning, from 20 on a deduction
};
