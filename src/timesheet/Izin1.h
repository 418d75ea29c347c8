#pragma once

// One leave type (`Izin` row) as the computation holds it; the flags are
// the table's small integers read as non-zero = true. A type number that is
// not in the table is the default-constructed "empty" type.
struct Izin1
{
    int No = 0;
    int Tip = 0; // 1 paid, 2 unpaid, 3 report, 4 visit, 5 annual
    bool SSK = false;
    bool HHT_Hak = false;    // "H.H.T": leave does not cost the weekly rest day
    bool Tatil1 = false;     // a contractual holiday inside the leave stays one
    bool HHT_Icinde = false; // "[HHT]": a weekly rest day inside the leave stays one
    bool HRT = false;        // "H.R.T": a public holiday inside the leave stays one
    bool Denklestir = false;
    bool Ucret = false;
};
