#include "dspdll/services/DllInstance.h"

namespace {
HINSTANCE g_instance = nullptr;
} // namespace

HINSTANCE GetDllInstanceHandle() {
    return g_instance;
}

void SetDllInstanceHandle(HINSTANCE instance) {
    g_instance = instance;
}
