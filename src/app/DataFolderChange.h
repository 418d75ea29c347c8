#pragma once

#include <QString>

struct ProgramSettings;

// The two folders chosen in the options dialog, each kept with a trailing
// separator, and what choosing them means.
class DataFolderChange
{
public:
    DataFolderChange(const QString &dataFolder, const QString &netFolder);

    const QString &dataFolder() const { return m_dataFolder; }
    const QString &netFolder() const { return m_netFolder; }

    // Whether either folder differs (exactly) from the folders in use.
    bool changes(const ProgramSettings &settings) const;
    // The question (caption "Veritabanı Değişikliği") asked before the change.
    static QString question(bool childWindowsOpen);

private:
    QString m_dataFolder;
    QString m_netFolder;
};
