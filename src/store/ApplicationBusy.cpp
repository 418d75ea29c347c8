#include "store/ApplicationBusy.h"

#include <atomic>

namespace ApplicationBusy {

namespace {
std::atomic<bool> g_busy{false};
}

bool isSet()
{
    return g_busy.load();
}

void set(bool busy)
{
    g_busy.store(busy);
}

Scope::Scope()
    : m_previous(g_busy.exchange(true))
{
}

Scope::~Scope()
{
    g_busy.store(m_previous);
}

} // namespace ApplicationBusy
