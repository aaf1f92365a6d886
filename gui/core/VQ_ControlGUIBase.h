// The root of every control's look object, and the text fitter of the looks.
#pragma once

#include "foundation/Property.h"
#include "foundation/VqGeometry.h"
#include "platform/mfc/MfcGdi.h"

class CVQ_ControlBase;
class IVQMemoryRC;

class CVQ_ControlGUIBase {
public:
    template <class T> using Prop = conceptual::Property<CVQ_ControlGUIBase, T>;

    CVQ_ControlGUIBase();
    virtual ~CVQ_ControlGUIBase() = default;
    CVQ_ControlGUIBase(const CVQ_ControlGUIBase&) = delete;
    CVQ_ControlGUIBase& operator=(const CVQ_ControlGUIBase&) = delete;

    // The picture is stale and must be drawn again.
    virtual void SetDirty(CVQ_ControlBase* control) = 0;
    virtual bool IsUpToDate() const = 0;
    virtual void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) = 0;
    virtual void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) = 0;
    virtual void DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) = 0;
    virtual void DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) = 0;
    virtual BYTE GetAlpha() const = 0;
    virtual void SetAlpha(BYTE alpha) = 0;
    virtual RGBAColor<short> GetTextColor() const = 0;
    virtual void SetTextColor(RGBAColor<short> color) = 0;
    virtual CVQRect<int> GetTextMargins() const = 0;
    virtual void SetTextMargins(CVQRect<int> margins) = 0;
    // DrawText flags; 0xFFFFFFFF: derived from the control's alignment options.
    virtual UINT GetTextFormat() const = 0;
    virtual void SetTextFormat(UINT format) = 0;
    // Non-zero draws text in GM_ADVANCED mode.
    virtual int GetAdvancedTextMode() const;
    virtual void SetAdvancedTextMode(int mode);

    Prop<BYTE> Alpha;
    Prop<RGBAColor<short>> TextColor;
    Prop<CVQRect<int>> TextMargins;
    Prop<UINT> TextFormat;
    Prop<int> AdvancedTextMode;

private:
    CVQ_ControlGUIBase* m_pOwner = nullptr;
};

// Shortens text in place until it is narrower than the control (measured on dc); texts of 3 characters or
// fewer stay. With ellipsis the last three characters left become "...". The buffer never grows.
void TruncateTextToFitDC(CDC* dc, CVQ_ControlBase* control, char* text, bool ellipsis);

// The same on the device context of a memory rendering context (any type with GetDC() giving a CDC*).
template <class MemoryRC>
void TruncateTextToFit(CVQ_ControlGUIBase* /*look*/, MemoryRC* rc, CVQ_ControlBase* control, char* text,
                       bool ellipsis) {
    TruncateTextToFitDC(rc != nullptr ? rc->GetDC() : nullptr, control, text, ellipsis);
}
