#include "reports/ReportCompany.h"

#include "settings/IniFile.h"
#include "settings/ProgramFolder.h"

namespace ReportCompany {

QString name(const ProgramFolder &folder)
{
    return IniFile::load(folder.mainSettingsFile()).value(QStringLiteral("Rapor"), QStringLiteral("SirketAdi"));
}

} // namespace ReportCompany
