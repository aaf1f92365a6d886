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

    // Named accessors of the slots.
    RGBAColor<short> GetHighlightTextColor() const { return GetColor(VQB_CLR_HILITE); }
    void SetHighlightTextColor(RGBAColor<short> color) { SetColor(VQB_CLR_HILITE, color); }
    RGBAColor<short> GetPressedTextColor() const { return GetColor(VQB_CLR_PRESSED); }
    void SetPressedTextColor(RGBAColor<short> color) { SetColor(VQB_CLR_PRESSED, color); }
    RGBAColor<short> GetDisabledTextColor() const { return GetColor(VQB_CLR_DISABLED); }
    void SetDisabledTextColor(RGBAColor<short> color) { SetColor(VQB_CLR_DISABLED, color); }
    RGBAColor<short> GetBackgroundColor() const { return GetColor(VQB_CLR_BACKGROUND); }
    void SetBackgroundColor(RGBAColor<short> color) { SetColor(VQB_CLR_BACKGROUND, color); }
    RGBAColor<short> GetMouseOverTextColor() const { return GetColor(VQB_CLR_MOUSEOVER); }
    void SetMouseOverTextColor(RGBAColor<short> color) { SetColor(VQB_CLR_MOUSEOVER, color); }
    RGBAColor<short> GetFrameColor() const { return GetColor(VQB_CLR_FRAME); }
    void SetFrameColor(RGBAColor<short> color) { SetColor(VQB_CLR_FRAME, color); }
    RGBAColor<short> GetMarkerColor() const { return GetColor(VQB_CLR_MARKER); }
    void SetMarkerColor(RGBAColor<short> color) { SetColor(VQB_CLR_MARKER, color); }
    SmartPointer<CVQ_DIB> GetStandardDIB() const { return GetStateDIB(VQB_DIB_STANDARD); }
    void SetStandardDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_STANDARD, dib); }
    SmartPointer<CVQ_DIB> GetSecondDIB() const { return GetStateDIB(VQB_DIB_SECOND); }
    void SetSecondDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_SECOND, dib); }
    SmartPointer<CVQ_DIB> GetThirdDIB() const { return GetStateDIB(VQB_DIB_THIRD); }
    void SetThirdDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_THIRD, dib); }
    SmartPointer<CVQ_DIB> GetFourthDIB() const { return GetStateDIB(VQB_DIB_FOURTH); }
    void SetFourthDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_FOURTH, dib); }
    SmartPointer<CVQ_DIB> GetFifthDIB() const { return GetStateDIB(VQB_DIB_FIFTH); }
    void SetFifthDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_FIFTH, dib); }
    SmartPointer<CVQ_DIB> GetMouseOverDIB() const { return GetStateDIB(VQB_DIB_MOUSEOVER); }
    void SetMouseOverDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_MOUSEOVER, dib); }
    SmartPointer<CVQ_DIB> GetPressedDIB() const { return GetStateDIB(VQB_DIB_PRESSED); }
    void SetPressedDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_PRESSED, dib); }
    SmartPointer<CVQ_DIB> GetDisabledDIB() const { return GetStateDIB(VQB_DIB_DISABLED); }
    void SetDisabledDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_DISABLED, dib); }
    SmartPointer<CVQ_DIB> GetMarkerDIB() const { return GetStateDIB(VQB_DIB_MARKER); }
    void SetMarkerDIB(SmartPointer<CVQ_DIB> dib) { SetStateDIB(VQB_DIB_MARKER, dib); }
    SmartPointer<LOGFONTA> GetNormalFont() const { return GetStateFont(VQB_FONT_NORMAL); }
    void SetNormalFont(SmartPointer<LOGFONTA> font) { SetStateFont(VQB_FONT_NORMAL, font); }
    SmartPointer<LOGFONTA> GetDisabledFont() const { return GetStateFont(VQB_FONT_DISABLED); }
    void SetDisabledFont(SmartPointer<LOGFONTA> font) { SetStateFont(VQB_FONT_DISABLED, font); }
    SmartPointer<LOGFONTA> GetPressedFont() const { return GetStateFont(VQB_FONT_PRESSED); }
    void SetPressedFont(SmartPointer<LOGFONTA> font) { SetStateFont(VQB_FONT_PRESSED, font); }
    SmartPointer<LOGFONTA> GetHighlightFont() const { return GetStateFont(VQB_FONT_HIGHLIGHT); }
    void SetHighlightFont(SmartPointer<LOGFONTA> font) { SetStateFont(VQB_FONT_HIGHLIGHT, font); }

private:
    CVQ_UniButtonGUIBase* m_pSelf = this;

public:
    template <class T, int Access = 3> using LookProp = conceptual::Property<CVQ_UniButtonGUIBase, T, Access>;
    // The look's values as properties.
    LookProp<CVQSize<int>> minTextExtent{&m_pSelf, &CVQ_UniButtonGUIBase::SetMinTextExtent,
                                         &CVQ_UniButtonGUIBase::GetMinTextExtent};
    LookProp<CVQSize<int>> maxTextExtent{&m_pSelf, &CVQ_UniButtonGUIBase::SetMaxTextExtent,
                                         &CVQ_UniButtonGUIBase::GetMaxTextExtent};
    LookProp<tagsVQBBorderStyle> borderStyle{&m_pSelf, &CVQ_UniButtonGUIBase::SetBorderStyle,
                                             &CVQ_UniButtonGUIBase::GetBorderStyle};
    LookProp<UINT> markerStyle{&m_pSelf, &CVQ_UniButtonGUIBase::SetMarkerStyle,
                               &CVQ_UniButtonGUIBase::GetMarkerStyle};
    LookProp<CVQRect<int>> markerRect{&m_pSelf, &CVQ_UniButtonGUIBase::SetMarkerRect,
                                      &CVQ_UniButtonGUIBase::GetMarkerRect};
    LookProp<UINT> textPlacement{&m_pSelf, &CVQ_UniButtonGUIBase::SetTextPlacement,
                                 &CVQ_UniButtonGUIBase::GetTextPlacement};
    LookProp<SmartPointer<LOGFONTA>> normalFont{&m_pSelf, &CVQ_UniButtonGUIBase::SetNormalFont,
                                                &CVQ_UniButtonGUIBase::GetNormalFont};
    LookProp<SmartPointer<LOGFONTA>> disabledFont{&m_pSelf, &CVQ_UniButtonGUIBase::SetDisabledFont,
                                                  &CVQ_UniButtonGUIBase::GetDisabledFont};
    LookProp<SmartPointer<LOGFONTA>> pressedFont{&m_pSelf, &CVQ_UniButtonGUIBase::SetPressedFont,
                                                 &CVQ_UniButtonGUIBase::GetPressedFont};
    LookProp<SmartPointer<LOGFONTA>> highlightFont{&m_pSelf, &CVQ_UniButtonGUIBase::SetHighlightFont,
                                                   &CVQ_UniButtonGUIBase::GetHighlightFont};
    LookProp<SmartPointer<CFont>, 1> font{&m_pSelf, &CVQ_UniButtonGUIBase::GetFont};
    LookProp<RGBAColor<short>> highlightTextColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetHighlightTextColor,
                                                  &CVQ_UniButtonGUIBase::GetHighlightTextColor};
    LookProp<RGBAColor<short>> pressedTextColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetPressedTextColor,
                                                &CVQ_UniButtonGUIBase::GetPressedTextColor};
    LookProp<RGBAColor<short>> disabledTextColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetDisabledTextColor,
                                                 &CVQ_UniButtonGUIBase::GetDisabledTextColor};
    LookProp<RGBAColor<short>> backgroundColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetBackgroundColor,
                                               &CVQ_UniButtonGUIBase::GetBackgroundColor};
    LookProp<RGBAColor<short>> mouseOverTextColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetMouseOverTextColor,
                                                  &CVQ_UniButtonGUIBase::GetMouseOverTextColor};
    LookProp<RGBAColor<short>> frameColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetFrameColor,
                                          &CVQ_UniButtonGUIBase::GetFrameColor};
    LookProp<RGBAColor<short>> markerColor{&m_pSelf, &CVQ_UniButtonGUIBase::SetMarkerColor,
                                           &CVQ_UniButtonGUIBase::GetMarkerColor};
    LookProp<HICON> icon{&m_pSelf, &CVQ_UniButtonGUIBase::SetIcon, &CVQ_UniButtonGUIBase::GetIcon};
    LookProp<CVQRect<int>> iconRect{&m_pSelf, &CVQ_UniButtonGUIBase::SetIconRect,
                                    &CVQ_UniButtonGUIBase::GetIconRect};
    LookProp<SmartPointer<CVQ_DIB>> currentDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetCurrentDIB,
                                               &CVQ_UniButtonGUIBase::GetCurrentDIB};
    LookProp<SmartPointer<CVQ_DIB>> standardDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetStandardDIB,
                                                &CVQ_UniButtonGUIBase::GetStandardDIB};
    LookProp<SmartPointer<CVQ_DIB>> secondDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetSecondDIB,
                                              &CVQ_UniButtonGUIBase::GetSecondDIB};
    LookProp<SmartPointer<CVQ_DIB>> thirdDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetThirdDIB,
                                             &CVQ_UniButtonGUIBase::GetThirdDIB};
    LookProp<SmartPointer<CVQ_DIB>> fourthDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetFourthDIB,
                                              &CVQ_UniButtonGUIBase::GetFourthDIB};
    LookProp<SmartPointer<CVQ_DIB>> fifthDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetFifthDIB,
                                             &CVQ_UniButtonGUIBase::GetFifthDIB};
    LookProp<SmartPointer<CVQ_DIB>> mouseOverDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetMouseOverDIB,
                                                 &CVQ_UniButtonGUIBase::GetMouseOverDIB};
    LookProp<SmartPointer<CVQ_DIB>> pressedDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetPressedDIB,
                                               &CVQ_UniButtonGUIBase::GetPressedDIB};
    LookProp<SmartPointer<CVQ_DIB>> disabledDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetDisabledDIB,
                                                &CVQ_UniButtonGUIBase::GetDisabledDIB};
    LookProp<SmartPointer<CVQ_DIB>> markerDIB{&m_pSelf, &CVQ_UniButtonGUIBase::SetMarkerDIB,
                                              &CVQ_UniButtonGUIBase::GetMarkerDIB};
    LookProp<short> disabledDIBIndex{&m_pSelf, &CVQ_UniButtonGUIBase::SetDisabledDIBIndex,
                                     &CVQ_UniButtonGUIBase::GetDisabledDIBIndex};
    LookProp<short> disabledCheckedDIBIndex{&m_pSelf, &CVQ_UniButtonGUIBase::SetDisabledCheckedDIBIndex,
                                            &CVQ_UniButtonGUIBase::GetDisabledCheckedDIBIndex};
    LookProp<short> hoverDIBIndex{&m_pSelf, &CVQ_UniButtonGUIBase::SetHoverDIBIndex,
                                  &CVQ_UniButtonGUIBase::GetHoverDIBIndex};
    LookProp<short> hoverCheckedDIBIndex{&m_pSelf, &CVQ_UniButtonGUIBase::SetHoverCheckedDIBIndex,
                                         &CVQ_UniButtonGUIBase::GetHoverCheckedDIBIndex};
    LookProp<SmartPointer<tagsVQGUIGenericOptions>> genericOptions{
        &m_pSelf, &CVQ_UniButtonGUIBase::SetGenericOptions, &CVQ_UniButtonGUIBase::GetGenericOptions};
    LookProp<int> normalDIBSelector{&m_pSelf, &CVQ_UniButtonGUIBase::SetNormalDIBSelector,
                                    &CVQ_UniButtonGUIBase::GetNormalDIBSelector};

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
