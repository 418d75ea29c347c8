#include "punch/TemplateText.h"

namespace TemplateText {

namespace {
int hexDigit(QChar c)
{
    const char16_t u = c.unicode();
    if (u >= u'0' && u <= u'9')
        return u - u'0';
    if (u >= u'a' && u <= u'f')
        return u - u'a' + 10;
    if (u >= u'A' && u <= u'F')
        return u - u'A' + 10;
    return -1;
}
} // namespace

std::optional<QByteArray> hexToBuffer(const QString &text)
{
    const QString hex = text.trimmed();
    if (hex.size() % 2 != 0 || hex.size() / 2 > ZkBufferBytes)
        return std::nullopt;
    QByteArray buffer(ZkBufferBytes, '\0');
    for (qsizetype i = 0; i < hex.size(); i += 2) {
        const int high = hexDigit(hex[i]);
        const int low = hexDigit(hex[i + 1]);
        if (high < 0 || low < 0)
            return std::nullopt;
        buffer[i / 2] = char(high * 16 + low);
    }
    return buffer;
}

QString bufferToHex(const QByteArray &bytes)
{
    return QString::fromLatin1(bytes.toHex().toUpper());
}

std::optional<QList<qint32>> linesToValues(const QString &text)
{
    QStringList lines = text.split(QLatin1Char('\n'));
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.size() > VisioValues)
        return std::nullopt;
    QList<qint32> values(VisioValues, 0);
    for (qsizetype i = 0; i < lines.size(); ++i) {
        bool ok = false;
        const qint32 value = lines[i].trimmed().toInt(&ok);
        if (!ok)
            return std::nullopt;
        values[i] = value;
    }
    return values;
}

QString valuesToLines(const QList<qint32> &values)
{
    QString text;
    for (qint32 v : values)
        text += QString::number(v) + QStringLiteral("\r\n");
    return text;
}

} // namespace TemplateText
