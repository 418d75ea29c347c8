#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// The fixed layout of the payroll transfer file: 25 fields, 126 bytes a line,
// and its description file.
namespace PayrollLayout {

constexpr int LineLength = 126; // without CR LF
constexpr int SicilWidth = 12;

struct Field
{
    const char16_t *caption;
    int start; // 1-based column
    int width;
};

// Sicil, the ten day fields, the fourteen hour fields.
const Field &field(int index);
constexpr int FieldCount = 25;

// "hhh.cc": whole hours and hundredths of an hour truncated (510 → "008.50").
// Empty when the value does not fit (negative, or 1,000 hours or more).
QString hours(qint64 minutes);
// "ddd"; empty when the value does not fit.
QString days(qint64 count);

// The description file "Aciklama20.txt", in code page 1254 with CR LF.
QByteArray descriptionFile();
// The wage report's description file "UcrAciklama20.txt", same encoding.
QByteArray wageDescriptionFile();

} // namespace PayrollLayout
