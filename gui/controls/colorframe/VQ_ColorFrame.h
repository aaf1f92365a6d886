// The skinned frame: a border, a separator line, a filled area or a skin picture with a caption, behind
// or around other controls. It paints its own window through its look and reports clicks into its
// caption band.
#pragma once

#include "gui/controls/colorframe/VQColorFrameFlags.h"
#include "gui/controls/colorframe/VQ_ColorFrameExtended.h"
#include "gui/controls/colorframe/VQ_ColorFrameListener.h"
#include "gui/core/VQControlRC.h"
#include "gui/core/VQ_SimpleControl.h"

#include <memory>

class CVQ_ColorFrame : public CVQ_SimpleControl, public CVQ_ColorFrameListenerAccu {
    DECLARE_DYNAMIC(CVQ_ColorFrame)
public:
    CVQ_ColorFrame();
    ~CVQ_ColorFrame() override;

    // The frame's listener list (not the property list of its base).
    void AddListener(CVQ_Listener* listener, UINT mask) {
        CVQ_ColorFrameListenerAccu::AddListener(listener, mask);
    }
    void RemoveListener(CVQ_Listener* listener) { CVQ_ColorFrameListenerAccu::RemoveListener(listener); }

    bool CreateFromTemplate(CWnd* parent, UINT id, ColorFrameOptions* options);
    // The options property := flags; the look is made for them and, for a graphic frame, cuts its picture
    // from dib. The id is not stored.
    void Init(UINT id, UINT flags, CVQ_DIBBase* dib, const RECT* placement);
    void CreateLook(UINT options);

    // Every setter does nothing without a look.
    void SetColor(UINT slot, COLORREF color, bool redraw);
    void SetGenericDrawing(RECT offset, RECT placement);
    void SetGenericOptions(const tagsVQGUIGenericOptions* options);
    RECT SetTextOffset(RECT offset);
    void SetCaptionFont(const LOGFONTA* font, COLORREF captionColor);
    void SetCaptionHeight(int height);
    // Named apart from the control base's own text-format setter, which keeps its base behaviour.
    UINT SetDrawTextFormat(UINT format);
    RECT SetFrameMargins(RECT margins);
    void SetTransparencyColor(COLORREF color);

    void OnCreated() override;
    LRESULT DefWindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;

    // The paint steps into dc: sibling and inner clipping, the look into the context, the context onto dc.
    void PaintFrame(CDC* dc);
    // The look draws into the context through dc (nothing before creation or without a look).
    void DrawControl(CDC* dc);

    CVQ_ColorFrameGUIBase* GetLook() const { return m_look.get(); }
    CVQControlRC& GetControlRC() { return m_rc; }

protected:
    void OnPaint();
    void OnLButtonDown(UINT nFlags, CPoint point);
    void OnSize(UINT nType, int cx, int cy);
    LRESULT OnSetText(WPARAM wParam, LPARAM lParam);
    LRESULT OnNcCalcSize(WPARAM wParam, LPARAM lParam);
    DECLARE_MESSAGE_MAP()

private:
    typedef CVQ_ListenerAccu::CLifeGuard CLife;
    const CVQ_ListenerAccu& LifeList() const {
        return static_cast<const CVQPropertyChangedListenerAccu&>(*this);
    }
    void DropLook();

    std::unique_ptr<CVQ_ColorFrameGUIBase> m_look;
    CVQControlRC m_rc;
};
