#include "foundation/VqResourceHandle.h"

#include <atomic>

namespace {

std::atomic<HINSTANCE> g_resourceHandle{nullptr};

HINSTANCE OwnModule() {
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       reinterpret_cast<LPCSTR>(&OwnModule), &module);
    return module;
}

} // namespace

HINSTANCE VqGetResourceHandle() {
    HINSTANCE module = g_resourceHandle.load();
    return module ? module : OwnModule();
}

void VqSetResourceHandle(HINSTANCE module) {
    g_resourceHandle.store(module);
}
