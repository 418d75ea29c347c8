#include "reports/output/CsvExport.h"

#include "reports/output/LogicalRows.h"
#include "reports/output/SafeFileWrite.h"

namespace CsvExport {

QString field(const QString &text)
{
    if (!text.contains(QLatin1Char('"')) && !text.contains(QLatin1Char(',')) && !text.contains(QLatin1Char('\n'))
        && !text.contains(QLatin1Char('\r')))
        return text;
    QString quoted = text;
    quoted.replace(QLatin1String("\""), QLatin1String("\"\""));
    return QLatin1Char('"') + quoted + QLatin1Char('"');
}

QByteArray bytes(const ReportDocument &document)
{
    QString out;
    for (const LogicalRows::Row &row : LogicalRows::collect(document)) {
        QStringList fields;
        for (const LogicalRows::Cell &cell : row.cells)
            fields.append(field(cell.text.trimmed()));
        out += fields.join(QLatin1Char(',')) + QStringLiteral("\r\n");
    }
    return QByteArray("\xEF\xBB\xBF") + out.toUtf8();
}

void write(const ReportDocument &document, const QString &fileName)
{
    SafeFileWrite::writeBytes(fileName, bytes(document));
}

} // namespace CsvExport
