#pragma once

#include <QList>
#include <QString>

// A Windows-style initialisation file: [Section] lines and key=value lines.
// Our own reader/writer because the order of sections and keys, and the
// values, must stay exactly as written (QSettings escapes and reorders).
// Keys compare case-insensitively, as such files always did.
class IniFile
{
public:
    // Reads the file; a missing file gives an empty document. UTF-8 and
    // UTF-16 with a byte-order mark are read as such. A file that exists but
    // cannot be read, or is no text, throws VeskError naming the file, so a
    // settings file is never silently taken for defaults.
    static IniFile load(const QString &path);

    bool contains(const QString &section, const QString &key) const;
    QString value(const QString &section, const QString &key, const QString &fallback = {}) const;
    int intValue(const QString &section, const QString &key, int fallback) const;
    // Replaces the value in place, or appends the key at the end of its section
    // (the section is appended when missing).
    void setValue(const QString &section, const QString &key, const QString &value);
    void setInt(const QString &section, const QString &key, int value)
    {
        setValue(section, key, QString::number(value));
    }

    // Writes the whole file atomically (temporary file, then rename), so a
    // failed save never leaves a half-written settings file. Throws VeskError.
    void save(const QString &path) const;
    QByteArray toBytes() const;

private:
    struct Line
    {
        QString text;    // the raw line for comments and blanks
        QString section; // section the line belongs to
        QString key;     // empty for non key lines
        QString value;
    };
    qsizetype findKey(const QString &section, const QString &key) const;

    QList<Line> m_lines;
};
