#include "foundation/VqResourceHandle.h"

#include "platform/WinModule.h"

#include <atomic>

namespace {

std::atomic<HINSTANCE> g_resourceHandle{nullptr};

} // namespace

HINSTANCE VqGetResourceHandle() {
    HINSTANCE module = g_resourceHandle.load();
    return module ? module : WinOwnModule();
}

void VqSetResourceHandle(HINSTANCE module) {
    g_resourceHandle.store(module);
}
