#include "punch/PunchFile.h"

#include "punch/AslFileParser.h"
#include "punch/TimeFileParser.h"

#include <QFileInfo>

PunchFile PunchFile::parse(QByteArrayView data, PunchFileFormat format)
{
    return format == PunchFileFormat::FaceId ? TimeFileParser::parse(data) : AslFileParser::parse(data);
}

namespace PunchFileFormats {

bool formatForFileName(const QString &path, PunchFileFormat *format)
{
    const QString name = QFileInfo(path).fileName();
    if (!name.endsWith(QLatin1String(".txt"), Qt::CaseInsensitive))
        return false;
    if (name.startsWith(QLatin1String("TIME"), Qt::CaseInsensitive)) {
        *format = PunchFileFormat::FaceId;
        return true;
    }
    if (name.startsWith(QLatin1String("ASL_"), Qt::CaseInsensitive)) {
        *format = PunchFileFormat::Vchc07;
        return true;
    }
    return false;
}

QString dialogFilter()
{
    return QStringLiteral("FACEID Aktarım dosyası|TIME*.txt|VCHC07 Aktarım Dosyası|ASL_*.txt");
}

} // namespace PunchFileFormats
