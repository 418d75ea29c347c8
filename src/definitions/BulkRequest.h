#pragma once

#include "common/Moment.h"
#include "common/Money.h"

#include <QDate>
#include <QString>

// The four changes the bulk operations apply to many persons at once.
enum class BulkOperation { Leave, ExtraPayment, WageAdjustment, Punches };

// "Tüm personel" or "Seçtiklerim" (the selection list, in its order).
enum class BulkPersonChoice { All, Selected };

// One bulk operation as the wizard or the command line describes it.
struct BulkRequest
{
    BulkOperation operation = BulkOperation::Leave;
    BulkPersonChoice persons = BulkPersonChoice::Selected;

    // Leave: start and end moments and the leave type ("Izin" "No").
    Moment leaveStart;
    Moment leaveEnd;
    int leaveType = 0;

    // Extra earning or deduction.
    QDate paymentDate;
    int paymentKind = 10;
    Money amount;
    QString description;

    // Wage adjustment: by a rate in percent, or a new monthly wage.
    bool byRate = true;
    Money rate;
    Money newWage;

    // Punch pairs of a shift ("Mesai" "No") on every working day of a range.
    QDate punchFrom;
    QDate punchTo;
    int shift = 0;

    // Why the request cannot run (Turkish), empty when it can: missing or
    // reversed dates, dates outside 1900-2100, a punch range over 366 days,
    // amounts that are not above zero.
    QString error() const;

    // The largest amount a money column holds, and its Turkish text.
    static Money largestAmount();
    static QString largestAmountText();
};
