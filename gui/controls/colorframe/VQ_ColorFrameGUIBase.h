// The colour frame's plain look: solid border bands, a fill and an etched line from a table of 13
// colours; the root of the extended look.
#pragma once

#include "foundation/SmartPointer.h"
#include "gui/core/VQPropertyChangedListener.h"
#include "gui/core/VQ_ControlGUIBase.h"
#include "gui/graphics/VQGenericOptions.h"
#include "gui/graphics/VQ_DIB.h"

class CVQ_ColorFrameGUIBase : public CVQ_ControlGUIBase, public CVQPropertyChangedListener {
public:
    template <class T, int Access = 3>
    using LookProp = conceptual::Property<CVQ_ColorFrameGUIBase, T, Access>;

    CVQ_ColorFrameGUIBase();
    ~CVQ_ColorFrameGUIBase() override;

    LookProp<CVQRect<int>> frameMargins;
    LookProp<SmartPointer<tagsVQGUIGenericOptions>> genericOptions;
    LookProp<SmartPointer<LOGFONTA>> captionFont;
    LookProp<int> captionHeight;
    LookProp<RGBAColor<short>, 2> transparencyColor;

    void SetDirty(CVQ_ControlBase* control) override;
    bool IsUpToDate() const override;
    // All four draw alike.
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

    // The plain look has no picture: false.
    virtual bool SetFrameDIB(int flag, CVQ_DIBBase* source, RECT placement, CVQ_ControlBase* control);
    // The plain look's frame margins are its band widths.
    virtual CVQRect<int> GetFrameMargins() const;
    virtual void SetFrameMargins(CVQRect<int> margins);
    virtual int GetCaptionHeight() const;
    virtual void SetCaptionHeight(int height);
    virtual SmartPointer<LOGFONTA> GetCaptionFont() const;
    virtual void SetCaptionFont(SmartPointer<LOGFONTA> font);
    virtual SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const;
    virtual void SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options);
    virtual void SetTransparencyColor(RGBAColor<short> color);

    // Slots above 12 are ignored.
    void SetColorSlot(UINT slot, RGBAColor<short> color);
    RGBAColor<short> GetColorSlot(UINT slot) const;

    void OnPropertyChanged(CVQ_Sender* sender, UINT id) override;

protected:
    // The frame's drawing rectangle (0, 0, width, height), its DC and window; false when one is missing.
    static bool Prepare(IVQMemoryRC* rc, CVQ_ControlBase* control, CDC** dc, RECT* rect);
    virtual void Draw(IVQMemoryRC* rc, CVQ_ControlBase* control);
    void DrawBands(CDC* dc, const RECT& rect);
    void DrawEtchedLine(CDC* dc, const RECT& rect, CVQ_ControlBase* control);
    static COLORREF ToColorRef(const RGBAColor<short>& color);

    int m_nDirty = 0;
    CVQRect<int> m_bands;
    RGBAColor<short> m_colors[13];
    CVQ_ColorFrameGUIBase* m_self;
};

// The window style bits of the control when it is a window; 0 otherwise.
DWORD ColorFrameWindowStyle(CVQ_ControlBase* control, bool extended);
