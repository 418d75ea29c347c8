#include "reports/GeneratedReport.h"

#include "reports/ReportKind.h"
#include "reports/engine/PageSinkScope.h"

GeneratedReport GeneratedReport::forKind(int kind)
{
    GeneratedReport result;
    result.document = std::make_unique<ReportDocument>();
    const ReportKind &info = *ReportKind::find(kind);
    result.document->title = info.title;
    result.document->exportMask = info.exportMask;
    result.document->setPageSink(PageSinkScope::take());
    return result;
}
