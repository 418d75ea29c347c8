#include "common/ui/QtTurkishTexts.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

namespace QtTurkishTexts {

bool install(QCoreApplication &app)
{
    auto *translator = new QTranslator(&app);
    // "qt_tr" pulls in qtbase_tr and the other modules' files.
    if (!translator->load(QLocale(QLocale::Turkish, QLocale::Turkey), QStringLiteral("qt"), QStringLiteral("_"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))
        || !QCoreApplication::installTranslator(translator)) {
        delete translator;
        return false;
    }
    return true;
}

} // namespace QtTurkishTexts
