// The static's look: colours, fonts, background picture, Windows icon, text margins and extents, drawn
// into the static's memory rendering context.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/controls/static/VQ_StaticGUIBaseListener.h"
#include "gui/core/VQ_ControlGUIBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

#include <cstring>
#include <vector>

class CVQMarkupTextDocument;

// Alignment the options ask for: centre wins over left, left over right; none of them is unaligned.
enum EStaticTextAlign { eStaticAlignNone, eStaticAlignLeft, eStaticAlignCenter, eStaticAlignRight };
EStaticTextAlign StaticTextAlignment(UINT options);

// The DrawText format of the plain text path for the static's options, window style and the look's
// text format (-1: chosen by the options). scrolling tells that the scrolling box is used.
UINT StaticDrawTextFormat(UINT options, UINT windowStyle, UINT textFormat);

class CVQ_StaticGUIBase : public CVQ_ControlGUIBase, public CVQ_StaticGUIBaseListenerAccu {
public:
    template <class T, int Access = 3> using LookProp = conceptual::Property<CVQ_StaticGUIBase, T, Access>;

    CVQ_StaticGUIBase();
    ~CVQ_StaticGUIBase() override;

    LookProp<CVQSize<int>> minTextExtent;
    LookProp<CVQSize<int>> maxTextExtent;
    LookProp<long> scrollOffset;
    LookProp<SmartPointer<LOGFONTA>> normalFont;
    LookProp<SmartPointer<LOGFONTA>> disabledFont;
    LookProp<SmartPointer<LOGFONTA>> activeFont;
    LookProp<SmartPointer<CFont>, 1> font;
    LookProp<RGBAColor<short>> disabledColor;
    LookProp<RGBAColor<short>> activeColor;
    LookProp<RGBAColor<short>> backgroundColor;
    LookProp<HICON> icon;
    LookProp<CVQRect<int>> iconRect;
    LookProp<SmartPointer<CVQ_DIB>> backgroundDIB;
    LookProp<SmartPointer<tagsVQGUIGenericOptions>> genericOptions;

    void SetDirty(CVQ_ControlBase* control) override;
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

    virtual void DrawBackground(IVQMemoryRC* rc, CVQ_ControlBase* control);
    virtual void DrawText(IVQMemoryRC* rc, CVQ_ControlBase* control);
    virtual void DrawIcon(IVQMemoryRC* rc, CVQ_ControlBase* control);

    virtual HICON GetIcon() const;
    virtual void SetIcon(HICON icon);
    virtual CVQRect<int> GetIconRect() const;
    virtual void SetIconRect(CVQRect<int> rect);
    virtual RGBAColor<short> GetBackgroundColor() const;
    virtual void SetBackgroundColor(RGBAColor<short> color);
    virtual SmartPointer<CVQ_DIB> GetBackgroundDIB() const;
    // The replaced picture's pixels are freed; a null pointer leaves the look without picture.
    virtual void SetBackgroundDIB(SmartPointer<CVQ_DIB> dib);
    virtual SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const;
    virtual void SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options);
    virtual long GetScrollOffset() const;
    virtual void SetScrollOffset(long offset);
    virtual CVQSize<int> GetMinTextExtent() const;
    virtual void SetMinTextExtent(CVQSize<int> extent);
    virtual CVQSize<int> GetMaxTextExtent() const;
    virtual void SetMaxTextExtent(CVQSize<int> extent);
    virtual RGBAColor<short> GetDisabledColor() const;
    virtual void SetDisabledColor(RGBAColor<short> color);
    virtual RGBAColor<short> GetActiveColor() const;
    virtual void SetActiveColor(RGBAColor<short> color);
    virtual SmartPointer<CFont> GetFont() const;
    virtual SmartPointer<LOGFONTA> GetNormalFont() const;
    virtual void SetNormalFont(SmartPointer<LOGFONTA> font);
    virtual SmartPointer<LOGFONTA> GetActiveFont() const;
    virtual void SetActiveFont(SmartPointer<LOGFONTA> font);
    virtual SmartPointer<LOGFONTA> GetDisabledFont() const;
    virtual void SetDisabledFont(SmartPointer<LOGFONTA> font);

    // The size the static's text needs, margins included, measured on dc.
    CVQSize<int> GetTextExtent(CVQ_ControlBase* control, CDC* dc);
    // Builds target from the placement of source at the control's size by the generic options' type.
    bool PrepareGenericDIB(CVQ_DIB* target, const CVQ_DIBBase* source, const RECT* placement,
                           CVQ_ControlBase* control);
    // The handle of the look's font for WM_GETFONT: the font of the last draw, else one made from the
    // normal font and kept as the look's font. The handle stays valid while its description is one of
    // the state fonts, and at least until the font after it is answered. NULL without any font.
    HFONT GetFontHandleForQuery(CVQ_ControlBase* control);
    // The document a marked-up caption is drawn from (null before the first such draw).
    SmartPointer<CVQMarkupTextDocument> GetMarkupDocument() const;

protected:
    // Makes the GDI font of description (a new one only when the description differs from the current
    // font's) and makes it the look's font.
    void SelectFont(SmartPointer<LOGFONTA> description, CVQ_ControlBase* control);
    void DrawAll(IVQMemoryRC* rc, CVQ_ControlBase* control);

private:
    void DrawState(IVQMemoryRC* rc, CVQ_ControlBase* control, const SmartPointer<LOGFONTA>& stateFont,
                   RGBAColor<short>* stateColor);
    void DrawMarkupText(IVQMemoryRC* rc, CVQ_ControlBase* control);
    // What a description is made into for the control (DPI, face substitution).
    static LOGFONTA MadeFrom(const LOGFONTA& description, CVQ_ControlBase* control);
    // Drops the fonts made that no state font describes any more, but the current and the last answered.
    void DropUnusedFonts(CVQ_ControlBase* control);
    void DrawPlainText(IVQMemoryRC* rc, CVQ_ControlBase* control);
    // False when a listener destroyed the look meanwhile.
    bool WriteText(IVQMemoryRC* rc, CVQ_ControlBase* control, const char* text, RECT* box, UINT format,
                   int useTextOut, POINT point);
    void Touch() { m_bDirty = true; }

    CVQ_StaticGUIBase* m_self;
    RGBAColor<short> m_backgroundColor{0, 0, 0, 255};
    RGBAColor<short> m_textColor{0, 0, 0, 255};
    RGBAColor<short> m_disabledColor{0, 0, 0, 255};
    RGBAColor<short> m_activeColor{0, 0, 0, 255};
    RGBAColor<short>* m_pCurrentColor;
    CVQRect<int> m_textMargins;
    UINT m_nTextFormat = 0xFFFFFFFFu;
    int m_nAdvancedTextMode = 0;
    CVQSize<int> m_minTextExtent;
    CVQSize<int> m_maxTextExtent;
    SmartPointer<CFont> m_font;
    LOGFONTA m_fontMadeFrom = {};
    bool m_bFontHandedOut = false;
    // The font answered to WM_GETFONT before the current one replaced it.
    SmartPointer<CFont> m_answeredFont;
    // One font per description made, so that switching states makes no new ones.
    struct MadeFont {
        LOGFONTA made;
        SmartPointer<CFont> font;
    };
    std::vector<MadeFont> m_madeFonts;
    SmartPointer<LOGFONTA> m_normalFont;
    SmartPointer<LOGFONTA> m_disabledFont;
    SmartPointer<LOGFONTA> m_activeFont;
    SmartPointer<CVQMarkupTextDocument> m_document;
    // What the document was last given.
    struct MarkupKey {
        CString caption;
        UINT format = 0;
        bool hasFont = false;
        LOGFONTA font = {};
        RECT box = {0, 0, 0, 0};
        bool Same(const MarkupKey& other) const {
            return caption == other.caption && format == other.format && hasFont == other.hasFont &&
                   std::memcmp(&font, &other.font, sizeof font) == 0 &&
                   std::memcmp(&box, &other.box, sizeof box) == 0;
        }
    };
    MarkupKey m_markupKey;
    bool m_bMarkupKeySet = false;
    BYTE m_alpha = 255;
    long m_nScrollOffset = 0;
    bool m_bDirty = true;
    HICON m_hIcon = NULL;
    CVQRect<int> m_iconRect;
    SmartPointer<CVQ_DIB> m_backgroundDIB;
    bool m_bHasPicture = false;
    SmartPointer<tagsVQGUIGenericOptions> m_genericOptions;
};
