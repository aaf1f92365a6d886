#include "gui/dialogs/VQ_BeautyDialogDesigner.h"

#include "gui/core/VQGUILibraryStartup.h"
#include "gui/core/VQPlacement.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

CVQ_BeautyDialogDesigner::CVQ_BeautyDialogDesigner() : m_pLayout(new CVQLayoutManager) {
    if (GetLibraryFlags() & 0x4) m_nDesignerFlags |= VQBDD_FLAG_USE_DIALOG_CLIENT_POSITION;
}

CVQ_BeautyDialogDesigner::~CVQ_BeautyDialogDesigner() = default;

bool CVQ_BeautyDialogDesigner::DropLayout() {
    m_pLayout.reset();
    const bool held = m_controlTemplates || m_dialogControlTemplates;
    m_controlTemplates.Release();
    m_dialogControlTemplates.Release();
    if (held) PurgeUnusedControlTemplates();
    return true;
}

int CVQ_BeautyDialogDesigner::GetFreeId(CWnd* parent) {
    return static_cast<int>(GetFreeControlId(parent->GetSafeHwnd()));
}

void CVQ_BeautyDialogDesigner::SetTemplateFiles(ControlTemplatePointer controls,
                                                ControlTemplatePointer dialogControls) {
    m_controlTemplates = controls;
    m_dialogControlTemplates = dialogControls;
}

bool CVQ_BeautyDialogDesigner::ApplyLayout(UINT type, int, int) {
    if (!m_pLayout || m_pLayout->GetSetCount() == 0 || type == SIZE_MINIMIZED) return false;
    return m_pLayout->Apply();
}
