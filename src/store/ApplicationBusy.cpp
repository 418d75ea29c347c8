#include "store/ApplicationBusy.h"

#include <atomic>

namespace ApplicationBusy {

namespace {
std::atomic<int> g_holders{0};
}

bool isSet()
{
    return g_holders.load() > 0;
}

Scope::Scope()
{
    ++g_holders;
}

Scope::~Scope()
{
    --g_holders;
}

} // namespace ApplicationBusy
