#include "gui/core/VQApplyDialogFont.h"

#include "gui/core/VQFontSettings.h"
#include "platform/mfc/Mfc.h"

namespace {

constexpr WORD kDialogInitType = 240; // RT_DLGINIT
constexpr UINT kLargestTemplate = 0x100000;

// The locked resource of that name and type in module, with its size; null when there is none.
const void* LockNamed(HINSTANCE module, LPCSTR name, LPCSTR type, DWORD* size, HGLOBAL* handle) {
    if (!module) return nullptr;
    HRSRC found = ::FindResourceA(module, name, type);
    if (!found) return nullptr;
    HGLOBAL loaded = ::LoadResource(module, found);
    if (!loaded) return nullptr;
    if (size) *size = ::SizeofResource(module, found);
    if (handle) *handle = loaded;
    return ::LockResource(loaded);
}

} // namespace

bool ApplyDialogFontImpl(LPCSTR* templateName, HGLOBAL* templateHandle, const DLGTEMPLATE* templatePointer,
                         void** initData, HGLOBAL* initHandle) {
    if (!templateName || !*templateName || !templateHandle || !AfxGetResourceHandle()) return false;
    if (!ShouldOverrideDialogFont()) return false;
    const LPCSTR name = *templateName;
    HINSTANCE module = AfxFindResourceHandle(name, RT_DIALOG);
    DWORD size = 0;
    const void* resource = LockNamed(module, name, RT_DIALOG, &size, nullptr);
    CDialogTemplate copy;
    if (resource) {
        if (!copy.SetTemplate(static_cast<const DLGTEMPLATE*>(resource), size)) return false;
    } else if (templatePointer) {
        const UINT whole = CDialogTemplate::GetTemplateSize(templatePointer, kLargestTemplate);
        if (!whole || !copy.SetTemplate(templatePointer, whole)) return false;
    } else {
        return false;
    }
    if (!copy.SetFont(GetDialogFontFace(), GetDialogFontSize())) return false;
    *templateHandle = copy.Detach();
    void* data = nullptr;
    HGLOBAL dataHandle = nullptr;
    if (module)
        data = const_cast<void*>(
            LockNamed(module, name, MAKEINTRESOURCEA(kDialogInitType), nullptr, &dataHandle));
    if (initData) *initData = data;
    if (initHandle) *initHandle = data ? dataHandle : nullptr;
    *templateName = nullptr;
    return true;
}
