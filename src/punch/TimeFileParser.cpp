#include "punch/TimeFileParser.h"

#include "punch/PunchFileText.h"
#include "punch/face/FaceAnswer.h"

namespace TimeFileParser {

std::optional<int> headerCount(const QString &line)
{
    if (line.mid(15, 7) != QLatin1String("success"))
        return std::nullopt;
    const qsizetype countLength = line.size() - 58;
    if (countLength <= 0)
        return std::nullopt;
    bool ok = false;
    const int count = line.mid(57, countLength).trimmed().toInt(&ok);
    if (!ok || count < 0)
        return std::nullopt;
    return count;
}

PunchFile parse(QByteArrayView data)
{
    PunchFile file;
    const QStringList lines = PunchFileText::splitLines(data);
    if (lines.isEmpty())
        return file;
    const std::optional<int> count = headerCount(lines.first());
    if (!count)
        return file;
    file.headerValid = true;
    file.headerCount = *count;
    // A header that promises more lines than there are stops at the last one.
    const qsizetype last = qMin<qsizetype>(lines.size() - 1, *count);
    file.records.reserve(last);
    for (qsizetype i = 1; i <= last; ++i) {
        FilePunch punch;
        if (const auto r = FaceAnswer::parseRecordLine(lines.at(i))) {
            punch.enrolment = r->enrolment;
            punch.time = PunchTimeText::fromFields(r->year, r->month, r->day, r->hour, r->minute);
            punch.readable = !punch.time.moment.isEmpty();
        }
        file.records.append(punch);
    }
    return file;
}

} // namespace TimeFileParser
