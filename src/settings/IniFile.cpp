#include "settings/IniFile.h"

#include "common/VeskError.h"

#include <QFile>
#include <QSaveFile>
#include <QStringDecoder>

#include <optional>

namespace {
QString unreadable(const QString &path, const QString &reason)
{
    return QStringLiteral("Ayar dosyası okunamadı: %1 (%2). Dosyayı bir metin düzenleyicisiyle UTF-8 olarak kaydedin.")
        .arg(path, reason);
}

// Windows editors save such files as UTF-8 or UTF-16 with a byte-order
// mark; without one the file is UTF-8, or the Turkish Windows code page
// the older files were written in. Bytes that are no text are refused.
QString decode(const QString &path, const QByteArray &bytes)
{
    const std::optional<QStringConverter::Encoding> marked = QStringConverter::encodingForData(bytes);
    if (marked) {
        QStringDecoder decoder(*marked, QStringDecoder::Flag::Stateless);
        const QString text = decoder.decode(bytes);
        // Qt keeps a lone UTF-16 surrogate as it is; that is no text either.
        if (decoder.hasError() || !QStringView(text).isValidUtf16())
            throw VeskError(unreadable(path, QStringLiteral("%1 olarak çözülemedi").arg(
                                                 QString::fromLatin1(QStringConverter::nameForEncoding(*marked)))));
        return text.startsWith(QChar::ByteOrderMark) ? text.mid(1) : text;
    }
    if (bytes.contains('\0'))
        throw VeskError(unreadable(path, QStringLiteral("metin dosyası değil")));
    QStringDecoder utf8(QStringDecoder::Utf8, QStringDecoder::Flag::Stateless);
    const QString text = utf8.decode(bytes);
    if (!utf8.hasError())
        return text;
    QStringDecoder legacy("windows-1254", QStringDecoder::Flag::Stateless);
    if (legacy.isValid()) {
        const QString old = legacy.decode(bytes);
        if (!legacy.hasError())
            return old;
    }
    throw VeskError(unreadable(path, QStringLiteral("metin UTF-8 değil")));
}
} // namespace

IniFile IniFile::load(const QString &path)
{
    IniFile ini;
    QFile file(path);
    if (!file.exists())
        return ini;
    if (!file.open(QIODevice::ReadOnly))
        throw VeskError(unreadable(path, file.errorString()));
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        throw VeskError(unreadable(path, file.errorString()));
    const QString content = decode(path, bytes);
    QString section;
    for (QString raw : content.split(QLatin1Char('\n'))) {
        if (raw.endsWith(QLatin1Char('\r')))
            raw.chop(1);
        const QString trimmed = raw.trimmed();
        Line line;
        line.text = raw;
        if (trimmed.startsWith(QLatin1Char('[')) && trimmed.endsWith(QLatin1Char(']'))) {
            section = trimmed.mid(1, trimmed.size() - 2).trimmed();
            line.section = section;
        } else {
            line.section = section;
            const qsizetype eq = raw.indexOf(QLatin1Char('='));
            if (eq > 0 && !trimmed.startsWith(QLatin1Char(';'))) {
                line.key = raw.left(eq).trimmed();
                line.value = raw.mid(eq + 1).trimmed();
            }
        }
        ini.m_lines.append(line);
    }
    while (!ini.m_lines.isEmpty() && ini.m_lines.last().text.trimmed().isEmpty())
        ini.m_lines.removeLast();
    return ini;
}

qsizetype IniFile::findKey(const QString &section, const QString &key) const
{
    for (qsizetype i = 0; i < m_lines.size(); ++i) {
        const Line &l = m_lines.at(i);
        if (!l.key.isEmpty() && l.section.compare(section, Qt::CaseInsensitive) == 0
            && l.key.compare(key, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

bool IniFile::contains(const QString &section, const QString &key) const
{
    return findKey(section, key) >= 0;
}

QString IniFile::value(const QString &section, const QString &key, const QString &fallback) const
{
    const qsizetype i = findKey(section, key);
    return i < 0 ? fallback : m_lines.at(i).value;
}

int IniFile::intValue(const QString &section, const QString &key, int fallback) const
{
    const qsizetype i = findKey(section, key);
    if (i < 0)
        return fallback;
    bool ok = false;
    const int v = m_lines.at(i).value.toInt(&ok);
    return ok ? v : fallback;
}

void IniFile::setValue(const QString &section, const QString &key, const QString &value)
{
    const qsizetype i = findKey(section, key);
    if (i >= 0) {
        Line &l = m_lines[i];
        l.value = value;
        l.text = l.key + QLatin1Char('=') + value;
        return;
    }
    Line line{key + QLatin1Char('=') + value, section, key, value};
    // After the last line of the section, else a new section at the end.
    qsizetype insertAt = -1;
    for (qsizetype j = 0; j < m_lines.size(); ++j) {
        if (m_lines.at(j).section.compare(section, Qt::CaseInsensitive) == 0
            && (!m_lines.at(j).key.isEmpty() || m_lines.at(j).text.trimmed().startsWith(QLatin1Char('['))))
            insertAt = j + 1;
    }
    if (insertAt < 0) {
        if (!m_lines.isEmpty())
            m_lines.append(Line{QString(), m_lines.last().section, QString(), QString()});
        m_lines.append(Line{QLatin1Char('[') + section + QLatin1Char(']'), section, QString(), QString()});
        m_lines.append(line);
    } else {
        m_lines.insert(insertAt, line);
    }
}

QByteArray IniFile::toBytes() const
{
    QByteArray out;
    for (const Line &l : m_lines) {
        out += l.text.toUtf8();
        out += "\r\n";
    }
    return out;
}

void IniFile::save(const QString &path) const
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(toBytes()) < 0 || !file.commit())
        throw VeskError(QStringLiteral("Ayar dosyası yazılamadı: %1 (%2). Klasörün yazılabilir olduğunu denetleyin.")
                            .arg(path, file.errorString()));
}
