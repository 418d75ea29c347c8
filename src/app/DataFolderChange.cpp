#include "app/DataFolderChange.h"

#include "settings/ProgramFolder.h"
#include "settings/ProgramSettings.h"

DataFolderChange::DataFolderChange(const QString &dataFolder, const QString &netFolder)
    : m_dataFolder(ProgramFolder::withTrailingSlash(dataFolder.trimmed()))
    , m_netFolder(ProgramFolder::withTrailingSlash(netFolder.trimmed()))
{
}

bool DataFolderChange::changes(const ProgramSettings &settings) const
{
    return m_dataFolder != settings.veriTabani || m_netFolder != settings.netFileDir;
}

QString DataFolderChange::question(bool childWindowsOpen)
{
    return QStringLiteral("Programın kullandığı verilerin tümünün değiştirilmesini seçtiniz!\n")
        + (childWindowsOpen ? QStringLiteral("Açık olan tüm pencereler kapatılıp ") : QString())
        + QStringLiteral("Yeni yerdeki veriler yüklenecek.\nEmin misiniz?");
}
