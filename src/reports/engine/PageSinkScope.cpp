#include "reports/engine/PageSinkScope.h"

#include <utility>

namespace {
thread_local ReportDocument::PageSink t_waiting;
}

PageSinkScope::PageSinkScope(ReportDocument::PageSink sink)
{
    t_waiting = std::move(sink);
}

PageSinkScope::~PageSinkScope()
{
    t_waiting = nullptr;
}

ReportDocument::PageSink PageSinkScope::take()
{
    return std::exchange(t_waiting, nullptr);
}
