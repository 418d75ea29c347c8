#include "punch/FaceRecordLine.h"

#include "punch/PunchFileText.h"

#include <algorithm>

namespace {
// Drops everything up to and including the marker; false when it is missing.
bool consumeThrough(QStringView &rest, QStringView marker)
{
    const qsizetype at = rest.indexOf(marker);
    if (at < 0)
        return false;
    rest = rest.mid(at + marker.size());
    return true;
}

bool twoDigits(QStringView text, int &value)
{
    bool ok = false;
    value = text.toString().toInt(&ok);
    return ok;
}
} // namespace

FaceRecordLine FaceRecordLine::parse(const QString &line)
{
    FaceRecordLine r;
    bool yearOk = false;
    const int year = line.mid(6, 4).toInt(&yearOk);
    r.year = yearOk ? year : 2000;

    QStringView rest(line);
    if (!consumeThrough(rest, u"-"))
        return r;
    const auto month = PunchFileText::leadingInteger(rest);
    if (!consumeThrough(rest, u"-"))
        return r;
    const auto day = PunchFileText::leadingInteger(rest);
    if (!consumeThrough(rest, u" "))
        return r;
    const bool hourOk = twoDigits(rest.left(2), r.hour);
    const bool minuteOk = twoDigits(rest.mid(3, 2), r.minute);
    if (!hourOk)
        r.hour = -1;
    if (!minuteOk)
        r.minute = -1;
    if (!consumeThrough(rest, u"id=\""))
        return r;
    const auto enrolment = PunchFileText::leadingInteger(rest);
    r.month = month ? int(std::clamp<qint64>(*month, -1, 99)) : 0;
    r.day = day ? int(std::clamp<qint64>(*day, -1, 99)) : 0;
    r.enrolment = enrolment.value_or(0);
    r.complete = month && day && hourOk && minuteOk && enrolment;
    return r;
}

QStringList FaceRecordLine::recordLinesOfAnswer(const QString &answer)
{
    const qsizetype at = answer.indexOf(QLatin1String("time"));
    if (at < 0)
        return {};
    QStringList lines = PunchFileText::splitLines(answer.mid(at));
    if (lines.size() < 2)
        return {};
    lines.removeLast();
    return lines;
}
