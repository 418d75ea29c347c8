#pragma once

#include "definitions/BulkRequest.h"

#include <QString>
#include <QStringList>

// The texts of the bulk operations wizard: what is about to be done, and
// the completion message.
namespace BulkSummary {

QString currencySymbol();
// "1.000,00"
QString amountText(Money amount);

// leaveName, kindText and shift times are what the pages show.
QString leave(const BulkRequest &r, const QString &leaveName);
QString extraPayment(const BulkRequest &r);
QString wage(const BulkRequest &r);
QString punches(const BulkRequest &r, int shiftStart, int shiftEnd);

QString completed(int skipped, const QString &firstError);
// How many persons the operation goes through, and the first of them by name.
QString persons(qsizetype count, const QStringList &firstNames);

} // namespace BulkSummary
