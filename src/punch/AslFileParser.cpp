#include "punch/AslFileParser.h"

#include "punch/PunchFileText.h"

namespace AslFileParser {

QString header()
{
    return QStringLiteral("No\tTMNo\tSEnNo\tSMNo\tGEnNo\tGMNo\tMani\tFpNo\tDateTime");
}

FilePunch parseRecord(const QString &line)
{
    FilePunch punch;
    const auto enrolment = PunchFileText::leadingInteger(QStringView(line).left(32));
    if (!enrolment)
        return punch;
    punch.enrolment = *enrolment;
    punch.time = PunchTimeText::fromPieces(line.mid(38, 2), line.mid(35, 2), line.mid(30, 4), line.mid(42, 8));
    punch.readable = !punch.time.moment.isEmpty();
    return punch;
}

PunchFile parse(QByteArrayView data)
{
    PunchFile file;
    const QStringList lines = PunchFileText::splitLines(data);
    if (lines.isEmpty() || lines.first() != header())
        return file;
    file.headerValid = true;
    file.headerCount = int(lines.size() - 1);
    file.records.reserve(file.headerCount);
    for (qsizetype i = 1; i < lines.size(); ++i)
        file.records.append(parseRecord(lines.at(i)));
    return file;
}

} // namespace AslFileParser
