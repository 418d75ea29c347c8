#pragma once

#include "common/Moment.h"

// One punch of a person (`Kayitlar` row): the fields the computation reads.
struct PunchRecord
{
    Moment GIRIS;
    int MESAI = 0; // overtime to balance, hours × 100 + minutes
    int ONAY = 0;
    int DUZ = 0;
};
