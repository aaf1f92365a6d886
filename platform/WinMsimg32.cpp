/*
 * Loads msimg32 on the first request and hands out its two drawing functions. Both getters go
 * through Usable, which binds if needed, and share one binding record whose status decides whether
 * a load may still be tried.
 */
#include "platform/WinMsimg32.h"

namespace {

struct Msimg32Binding {
    HMODULE module = NULL;
    VQTransparentBltProc transparentBlt = nullptr;
    VQAlphaBlendProc alphaBlend = nullptr;
    int status = 1; // positive: may bind or is bound; -1: never again
    bool simulateMissing = false;
};

// Left alone at unload: freeing a library from DLL detach is not allowed.
Msimg32Binding g_binding;

void Bind() {
    if (g_binding.status <= 0 || g_binding.module != NULL) return;
    g_binding.module = ::LoadLibraryA("Msimg32.dll");
    if (g_binding.module == NULL) {
        g_binding.transparentBlt = nullptr;
        g_binding.alphaBlend = nullptr;
        g_binding.status = -1;
        return;
    }
    // Each lookup can fail alone: the module then stays bound and just the getter of the absent
    // function answers null.
    g_binding.transparentBlt = reinterpret_cast<VQTransparentBltProc>(
        reinterpret_cast<void*>(::GetProcAddress(g_binding.module, "TransparentBlt")));
    g_binding.alphaBlend = reinterpret_cast<VQAlphaBlendProc>(
        reinterpret_cast<void*>(::GetProcAddress(g_binding.module, "AlphaBlend")));
}

bool Usable() {
    // Binding comes first, so it happens even while a missing library is simulated.
    Bind();
    return g_binding.status > 0 && !g_binding.simulateMissing;
}

} // namespace

VQAlphaBlendProc GetAlphaBlendProc() {
    return Usable() ? g_binding.alphaBlend : nullptr;
}

VQTransparentBltProc GetTransparentBltProc() {
    return Usable() ? g_binding.transparentBlt : nullptr;
}

void ReleaseMsimg32Binding() {
    if (g_binding.module != NULL) ::FreeLibrary(g_binding.module);
    g_binding.module = NULL;
    g_binding.transparentBlt = nullptr;
    g_binding.alphaBlend = nullptr;
    // Without this, the next request would load the library again.
    g_binding.status = -1;
}

namespace vqlibs {
namespace graphics {
namespace testing {
void SimulateMissingMsimg32(bool missing) {
    g_binding.simulateMissing = missing;
}
} // namespace testing
} // namespace graphics
} // namespace vqlibs
