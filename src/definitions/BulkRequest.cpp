#include "definitions/BulkRequest.h"

#include "definitions/LeaveEntry.h"

QString BulkRequest::error() const
{
    switch (operation) {
    case BulkOperation::Leave:
        return LeaveEntry::error({leaveStart, leaveEnd, leaveType, {}});
    case BulkOperation::ExtraPayment:
        if (!paymentDate.isValid())
            return QStringLiteral("Tarih girilmeli.");
        if (amount <= Money())
            return QStringLiteral("Tutar sıfırdan büyük olmalı.");
        return {};
    case BulkOperation::WageAdjustment:
        if ((byRate ? rate : newWage) <= Money())
            return byRate ? QStringLiteral("Artış oranı sıfırdan büyük olmalı.")
                          : QStringLiteral("Yeni ücret sıfırdan büyük olmalı.");
        return {};
    case BulkOperation::Punches:
        if (!punchFrom.isValid() || !punchTo.isValid())
            return QStringLiteral("Başlangıç ve bitiş tarihi girilmeli.");
        if (punchTo < punchFrom)
            return QStringLiteral("Bitiş tarihi başlangıç tarihinden önce olamaz.");
        return {};
    }
    return {};
}
