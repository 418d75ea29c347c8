#include "definitions/BulkRequest.h"

QString BulkRequest::error() const
{
    switch (operation) {
    case BulkOperation::Leave:
        if (leaveStart.isEmpty() || leaveEnd.isEmpty())
            return QStringLiteral("İzin başlangıç ve bitiş zamanı girilmeli.");
        if (leaveEnd <= leaveStart)
            return QStringLiteral("İzin bitişi başlangıcından sonra olmalı.");
        if (leaveType <= 0)
            return QStringLiteral("İzin türü seçilmeli.");
        return {};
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
