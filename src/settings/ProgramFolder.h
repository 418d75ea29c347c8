#pragma once

#include <QString>

// The program's home: every working folder hangs from it. Chosen by --home,
// else VESK_HOME, else the executable's folder when writable and not an
// installed program's, else ~/.local/share/VESK/. Paths always end with "/".
class ProgramFolder
{
public:
    ProgramFolder() = default;
    explicit ProgramFolder(const QString &path);

    // homeOption: the value of --home (empty when not given).
    static ProgramFolder resolve(const QString &homeOption = {});

    const QString &path() const { return m_path; }
    bool isEmpty() const { return m_path.isEmpty(); }

    QString cfgDir() const { return m_path + QStringLiteral("Cfg/"); }
    QString veriDir() const { return m_path + QStringLiteral("Veri/"); }
    QString netDir() const { return m_path + QStringLiteral("NetDir/"); }
    QString yedekDir() const { return m_path + QStringLiteral("Yedek/"); }
    QString excelDir() const { return m_path + QStringLiteral("Excel/"); }
    QString depoDir() const { return m_path + QStringLiteral("Depo/"); }
    QString ydkDir() const { return m_path + QStringLiteral("Ydk/"); }
    QString helpFile() const { return m_path + QStringLiteral("Help/VelmoraVesk.chm"); }
    QString mainSettingsFile() const { return m_path + QStringLiteral("VelmoraVESK.ini"); }

    // "dir" → "dir/" (folders are always kept with a trailing separator).
    static QString withTrailingSlash(const QString &dir);

private:
    QString m_path;
};
