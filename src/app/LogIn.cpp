#include "app/LogIn.h"

#include "settings/PasswordHash.h"
#include "settings/ProgramSettings.h"

namespace LogIn {

bool isRequired(const ProgramSettings &settings)
{
    return !settings.girisS.isEmpty();
}

bool accepts(const ProgramSettings &settings, const QString &userName, const QString &password)
{
    return userName.compare(settings.girisK, Qt::CaseSensitive) == 0
        && PasswordHash::matches(settings.girisS, password);
}

} // namespace LogIn
