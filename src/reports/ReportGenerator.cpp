#include "reports/ReportGenerator.h"

#include "common/Clock.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "reports/CriteriaLine.h"
#include "reports/ReportCompany.h"
#include "reports/ReportContext.h"
#include "reports/ReportKind.h"
#include "reports/engine/ReportFonts.h"
#include "reports/forms/TFrAsciiRep.h"
#include "reports/forms/TFrAyrintiRep.h"
#include "reports/forms/TFrCalismaTablo.h"
#include "reports/forms/TFrDevamsizRep.h"
#include "reports/forms/TFrFzRep.h"
#include "reports/forms/TFrFzRepOzet.h"
#include "reports/forms/TFrHHTCalisRep.h"
#include "reports/forms/TFrIzinTopRep.h"
#include "reports/forms/TFrPersRep.h"
#include "reports/forms/TFrPuKartRep.h"
#include "reports/forms/TFrUcrAsciiRep.h"
#include "reports/forms/TFrUcrAyrintiRep.h"
#include "reports/forms/TFrDegisiklikRep.h"
#include "reports/forms/TFrDenkRep.h"
#include "reports/forms/TFrImzaRep.h"
#include "reports/forms/TFrIzinbilRep.h"
#include "reports/forms/TFrYillikGunluk.h"
#include "reports/forms/TFrYillikRep.h"
#include "store/Database.h"

GeneratedReport ReportGenerator::generate(const ReportRequest &request, Progress *progress)
{
    const ReportKind *kind = ReportKind::find(request.kind);
    if (!kind)
        throw VeskError(QStringLiteral("Bilinmeyen rapor türü: %1").arg(request.kind));
    ReportFonts::ensureLoaded();

    Database db(m_settings.dataFile(), m_settings.rootFile());
    ReportContext context{db, m_settings, ReportLookups::load(db, m_settings.tableNames),
                          ReportCompany::name(m_settings.folder), {}, {}, {}, m_clock->now(), progress};
    const bool filter = request.filter && kind->selection != ReportKind::Selection::None;
    context.criteria = CriteriaLine::build(db, kind->selectionTable(), filter, m_settings.secimiGoster);
    // Period reports show the range of the last computation.
    context.fromText = TurkishLocale::formatDate(m_settings.rapBaslangic);
    context.toText = TurkishLocale::formatDate(m_settings.rapBitis);

    ReportRequest effective = request;
    effective.filter = filter;
    switch (request.kind) {
    case 0:
        return TFrAyrintiRep::generate(context, effective);
    case 18:
        return TFrUcrAyrintiRep::generate(context, effective);
    case 19:
        return TFrUcrAsciiRep::generate(context, effective);
    case 1:
        return TFrAsciiRep::generate(context, effective);
    case 2:
        return TFrPuKartRep::generate(context, effective);
    case 3:
    case 15:
        return TFrDevamsizRep::generate(context, effective);
    case 4:
        return TFrCalismaTablo::generate(context, effective);
    case 24:
        return TFrPersRep::generate(context, effective);
    case 5:
    case 6:
    case 8:
    case 9:
    case 10:
    case 11:
    case 12:
    case 23:
        return TFrHHTCalisRep::generate(context, effective);
    case 7:
        return TFrFzRep::generate(context, effective);
    case 13:
        return TFrIzinTopRep::generate(context, effective);
    case 22:
        return TFrFzRepOzet::generate(context, effective);
    case 14:
        return TFrImzaRep::generate(context, effective);
    case 16:
        return TFrIzinbilRep::generate(context, effective);
    case 17:
        return TFrYillikRep::generate(context, effective);
    case 20:
        return TFrYillikGunluk::generate(context, effective);
    case 21:
        return TFrDenkRep::generate(context, effective);
    case TFrDegisiklikRep::Kind:
        return TFrDegisiklikRep::generate(context, effective);
    default:
        throw VeskError(QStringLiteral("Bilinmeyen rapor türü: %1").arg(request.kind));
    }
}
