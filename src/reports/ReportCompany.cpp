#include "reports/ReportCompany.h"

#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"

namespace ReportCompany {

QString name(const ProgramFolder &folder)
{
    return IniFile::load(folder.mainSettingsFile()).value(QStringLiteral("Rapor"), QStringLiteral("SirketAdi"));
}

void setName(const ProgramFolder &folder, const QString &name)
{
    IniFile ini = IniFile::load(folder.mainSettingsFile());
    ini.setValue(QStringLiteral("Rapor"), QStringLiteral("SirketAdi"), name.trimmed());
    ini.save(folder.mainSettingsFile());
}

} // namespace ReportCompany
