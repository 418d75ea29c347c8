#include "reports/ReportGenerator.h"

#include "common/Clock.h"
#include "common/TurkishLocale.h"
#include "common/VeskError.h"
#include "reports/CriteriaLine.h"
#include "reports/ReportCompany.h"
#include "reports/ReportContext.h"
#include "reports/ReportKind.h"
#include "reports/engine/ReportFonts.h"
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
    return kind->generate(context, effective);
}
