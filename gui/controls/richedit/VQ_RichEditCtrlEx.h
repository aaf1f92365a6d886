// The rich edit with the control base whose scroll bars can be skinned CVQ_ScrollBar windows standing
// in its own frame strips and following the text's scroll state.
#pragma once

#include "gui/controls/richedit/RichEditCtrlEx.h"
#include "gui/controls/richedit/VQ_RichEditFlags.h"
#include "gui/core/VQ_ControlBase.h"

class CVQ_ScrollBar;

class CVQ_RichEditCtrlEx : public CRichEditCtrlEx, public CVQ_ControlBase {
    DECLARE_DYNAMIC(CVQ_RichEditCtrlEx)
public:
    CVQ_RichEditCtrlEx() = default;
    ~CVQ_RichEditCtrlEx() override;

    // 1 on success; 0 for a missing parent or record, a missing or unsubclassable item or a failed
    // creation. Both subclass and create: subclass only.
    int CreateFromTemplate(CWnd* parent, UINT id, RichEditCtrlExOptions* record);
    void SetRichEditFlags(UINT flags);
    UINT GetRichEditFlags() const { return m_nFlags; }
    // Kind 0 horizontal, 1 vertical; null for other kinds.
    CVQ_ScrollBar* GetOwnBar(int kind, bool create);
    // Without a template a plain bar is made in the frame strip.
    void BuildOwnBar(int kind, UINT id, UINT style, UINT barFlags, const ScrollBarOptions* barTemplate);
    // 0 horizontal, 1 vertical, 3 both.
    void DestroyOwnBars(int kind);
    RECT GetFrameInsets() const { return m_rcInsets; }
    RECT GetContentRect() const { return m_rcContent; }

protected:
    void PreSubclassWindow() override;
    void OnNcCalcSize(BOOL calcValidRects, NCCALCSIZE_PARAMS* params);
    void OnUpdate();
    void OnSize(UINT type, int cx, int cy);
    void OnRequestResize(NMHDR* header, LRESULT* result);
    DECLARE_MESSAGE_MAP()

private:
    bool UsesOwnBars() const { return (m_nFlags & VQRE_FLAG_USEVQSCROLLBARS) != 0; }
    // The frame strip below (kind 0) or right of (kind 1) the text, in parent client coordinates.
    RECT FrameStrip(int kind);
    void UpdateBar(CVQ_ScrollBar* bar, int which);

    UINT m_nFlags = 0;
    CVQ_ScrollBar* m_pHBar = nullptr;
    CVQ_ScrollBar* m_pVBar = nullptr;
    RECT m_rcInsets = {0, 0, 0, 0};
    RECT m_rcContent = {0, 0, 0, 0};
};
