// The part of the dialog designer the skinned dialog stands on: its listener list, its layout manager
// and its flags. Control registry, dialog INI files and the control factory build on it.
#pragma once

#include "gui/controls/VQ_BeautyDialogDesignerListener.h"
#include "gui/core/VQLayoutManager.h"
#include "gui/dialogs/VQBeautyDialogFlags.h"
#include "gui/skins/VQGUIUtils.h"

#include <memory>

class CVQ_BeautyDialogDesigner : public CVQ_BeautyDialogDesignerListenerAccu {
public:
    // Flags start at 0, with USE_DIALOG_CLIENT_POSITION when the library flags hold 0x4.
    CVQ_BeautyDialogDesigner();
    ~CVQ_BeautyDialogDesigner() override;
    CVQ_BeautyDialogDesigner(const CVQ_BeautyDialogDesigner&) = delete;
    CVQ_BeautyDialogDesigner& operator=(const CVQ_BeautyDialogDesigner&) = delete;

    // Deletes the layout manager, releases both template files and purges templates nobody holds.
    virtual bool DropLayout();
    virtual int GetFreeId(CWnd* parent);

    UINT GetDesignerFlags() const { return m_nDesignerFlags; }
    void SetDesignerFlags(UINT flags) { m_nDesignerFlags = flags; }
    // Null after DropLayout.
    CVQLayoutManager* GetLayoutManager() const { return m_pLayout.get(); }
    void SetDesignerWindow(CWnd* window) { m_pDesignerWindow = window; }
    CWnd* GetDesignerWindow() const { return m_pDesignerWindow; }
    void SetTemplateFiles(ControlTemplatePointer controls, ControlTemplatePointer dialogControls);
    const ControlTemplatePointer& GetControlTemplates() const { return m_controlTemplates; }

    // Places the layout rules for a new client size; false without a manager or rules, and while
    // minimised (nothing to place).
    bool ApplyLayout(UINT type, int cx, int cy);

private:
    std::unique_ptr<CVQLayoutManager> m_pLayout;
    ControlTemplatePointer m_controlTemplates;
    ControlTemplatePointer m_dialogControlTemplates;
    CWnd* m_pDesignerWindow = nullptr;
    UINT m_nDesignerFlags = 0;
};
