#pragma once

#include <QString>

// The texts users see, written out here letter by letter. Tests compare
// with these, never with the program's own text functions, so a mistyped
// or changed text fails.
namespace ExpectedTexts {
inline const QString ApplicationTitle = QStringLiteral("VESK Personel Devam Kontrol " VESK_VERSION);
inline const QString TimesheetCompleted = QStringLiteral("Puantaj İşlemi Tamamlandı.");
inline const QString TimesheetStopped = QStringLiteral("Puantaj İşlemi durduruldu...");
inline const QString PeriodSaved = QStringLiteral("Puantaj bilgileri kaydedildi.");
inline const QString CarryOverWorking = QStringLiteral("İşlem yapılıyor...\r\n\r\nLütfen bekleyiniz...");
} // namespace ExpectedTexts
