// The look of the universal button: state pictures cut from skins, four fonts, eight colours, text
// layout, focus frame, marker and generic drawing options; draws one button state into a memory RC.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/button/VQ_UniButtonFlags.h"
#include "gui/controls/button/VQ_UniButtonGUIBaseListener.h"
#include "gui/core/VQPropertyChangedListener.h"
#include "gui/core/VQ_ControlGUIBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

#include <vector>

class CVQ_ControlBase;
class CVQMarkupTextDocument;

// The focus-frame description.
struct tagsVQBBorderStyle {
    WORD style;
    WORD thickness;
    RECT insets;
    int segmentX;
    int segmentY;
    COLORREF color;
    int penStyle;
};
static_assert(sizeof(tagsVQBBorderStyle) == 36, "the border record is passed by value in 36 bytes");

// Colour slots.
enum EVQUniButtonColor {
    VQB_CLR_TEXT = 0,
    VQB_CLR_HILITE = 1,
    VQB_CLR_MOUSEOVER = 2,
    VQB_CLR_DISABLED = 3,
    VQB_CLR_PRESSED = 4,
    VQB_CLR_BACKGROUND = 5,
    VQB_CLR_FRAME = 6,
    VQB_CLR_MARKER = 7,
    VQB_CLR_COUNT = 8
};

// Font slots.
enum EVQUniButtonFont {
    VQB_FONT_NORMAL = 0,
    VQB_FONT_PRESSED = 1,
    VQB_FONT_DISABLED = 2,
    VQB_FONT_HIGHLIGHT = 3
};

struct CVQ_UniButtonLookState;

class CVQ_UniButtonGUIBase : public CVQ_ControlGUIBase,
                             public CVQ_UniButtonGUIBaseListenerAccu,
                             public CVQPropertyChangedListener {
public:
    static const int kUpToDate = 0x1;

    CVQ_UniButtonGUIBase();
    ~CVQ_UniButtonGUIBase() override;

    void SetDirty(CVQ_ControlBase* control = nullptr) override;
    bool IsUpToDate() const override;
    void DrawNormal(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawDisabled(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawHighlighted(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    void DrawPressed(IVQMemoryRC* rc, CVQ_ControlBase* control) override;
    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetTextColor() const override;
    void SetTextColor(RGBAColor<short> color) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;
    int GetAdvancedTextMode() const override;
    void SetAdvancedTextMode(int mode) override;

    virtual UINT GetTextPlacement() const;
    virtual void SetTextPlacement(UINT placement);
    virtual RGBAColor<short> GetColor(int slot) const;
    // Background, mouse-over, frame and marker colours end the up-to-date picture; text colours do not.
    virtual void SetColor(int slot, RGBAColor<short> color);
    virtual CVQSize<int> GetMinTextExtent() const;
    virtual void SetMinTextExtent(CVQSize<int> extent);
    virtual CVQSize<int> GetMaxTextExtent() const;
    virtual void SetMaxTextExtent(CVQSize<int> extent);
    virtual tagsVQBBorderStyle GetBorderStyle() const;
    // Also makes the record's colour the frame colour.
    virtual void SetBorderStyle(tagsVQBBorderStyle border);
    virtual UINT GetMarkerStyle() const;
    virtual void SetMarkerStyle(UINT style);
    virtual CVQRect<int> GetMarkerRect() const;
    virtual void SetMarkerRect(CVQRect<int> rect);
    virtual SmartPointer<CVQ_DIB> GetCurrentDIB() const;
    virtual void SetCurrentDIB(SmartPointer<CVQ_DIB> dib);
    // The kinds' pictures (VQB_DIB_); an old picture of the slot is freed first.
    virtual SmartPointer<CVQ_DIB> GetStateDIB(int kind) const;
    virtual void SetStateDIB(int kind, SmartPointer<CVQ_DIB> dib);
    CVQ_DIB* GetStateDIBByIndex(short index) const;
    // Hover, hover-checked, disabled and disabled-checked indexes (-1: none).
    virtual short GetHoverDIBIndex() const;
    virtual void SetHoverDIBIndex(short index);
    virtual short GetHoverCheckedDIBIndex() const;
    virtual void SetHoverCheckedDIBIndex(short index);
    virtual short GetDisabledDIBIndex() const;
    virtual void SetDisabledDIBIndex(short index);
    virtual short GetDisabledCheckedDIBIndex() const;
    virtual void SetDisabledCheckedDIBIndex(short index);
    virtual SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const;
    virtual void SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options);
    virtual int GetNormalDIBSelector() const;
    virtual void SetNormalDIBSelector(int selector);
    // Font descriptions by slot (EVQUniButtonFont); a null font is ignored.
    virtual SmartPointer<LOGFONTA> GetStateFont(int slot) const;
    virtual void SetStateFont(int slot, SmartPointer<LOGFONTA> font);
    // The GDI font of the state drawn last (handed out by WM_GETFONT); it lives until another replaces it.
    virtual SmartPointer<CFont> GetFont() const;
    virtual HICON GetIcon() const;
    virtual void SetIcon(HICON icon);
    virtual CVQRect<int> GetIconRect() const;
    virtual void SetIconRect(CVQRect<int> rect);

    // Cuts the kind's picture out of the skin at source; 0 when the source does not lie in the skin.
    int CutStateDIB(int kind, const CVQ_DIBBase* skin, const RECT* source, CVQ_ControlBase* control);
    RECT GetSourceRect(int kind) const;
    // The size the caption needs, margins included.
    CVQSize<int> GetTextExtent(CVQ_ControlBase* control);

    // The focus frame and its dotted form, on rc's DC.
    void DrawFocusFrame(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawDottedFrame(IVQMemoryRC* rc, const RECT& rect, COLORREF color);

    void OnPropertyChanged(CVQ_Sender* sender, UINT propertyId) override;

private:
    void DrawAll(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawBackground(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawCaption(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawPlainText(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawMarkupText(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawMarker(IVQMemoryRC* rc);
    // Makes the slot's GDI font when it has none and makes it the current font.
    void SelectStateFont(int slot, CVQ_ControlBase* control);
    void UseTextColor(int slot);
    bool GenerateStateDIB(CVQ_DIB* target, const CVQ_DIBBase* skin, const RECT* source,
                          CVQ_ControlBase* control);
    CVQ_Sender MakeSender(CVQ_ControlBase* control);

    SmartPointer<CVQ_UniButtonLookState> m_state;
};
