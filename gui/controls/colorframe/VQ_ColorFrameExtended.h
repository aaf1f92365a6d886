// The colour frame's extended look: a skin picture (stretched, keyed, by generic skin drawing or under
// the etched line) and a caption in a band or in a margin box.
#pragma once

#include "gui/controls/colorframe/VQ_ColorFrameGUIBase.h"

#include <memory>

// The caption box of the margins in a width x height frame: a negative left or top margin counts from
// the far side, a negative right or bottom margin gives the box that width or height.
RECT ColorFrameCaptionBox(const CVQRect<int>& margins, int width, int height);
// The alignment of the caption band from the window style bits 0x100 and 0x200.
UINT ColorFrameBandFormat(DWORD style);

class CVQ_ColorFrameExtended : public CVQ_ColorFrameGUIBase {
public:
    template <class T, int Access = 3>
    using ExtProp = conceptual::Property<CVQ_ColorFrameExtended, T, Access>;

    CVQ_ColorFrameExtended();
    ~CVQ_ColorFrameExtended() override;

    ExtProp<SmartPointer<CVQ_DIB>, 1> frameDIB;

    BYTE GetAlpha() const override;
    void SetAlpha(BYTE alpha) override;
    RGBAColor<short> GetTextColor() const override;
    void SetTextColor(RGBAColor<short> color) override;
    CVQRect<int> GetTextMargins() const override;
    void SetTextMargins(CVQRect<int> margins) override;
    UINT GetTextFormat() const override;
    void SetTextFormat(UINT format) override;

    // False without source, placement or control, for an empty placement, one outside the source, or a
    // flag other than 0; the old picture stays then.
    bool SetFrameDIB(int flag, CVQ_DIBBase* source, RECT placement, CVQ_ControlBase* control) override;
    CVQRect<int> GetFrameMargins() const override;
    void SetFrameMargins(CVQRect<int> margins) override;
    int GetCaptionHeight() const override;
    void SetCaptionHeight(int height) override;
    SmartPointer<LOGFONTA> GetCaptionFont() const override;
    // Only a font that differs from the current one is taken; the GDI font is made again once.
    void SetCaptionFont(SmartPointer<LOGFONTA> font) override;
    SmartPointer<tagsVQGUIGenericOptions> GetGenericOptions() const override;
    // An all-zero source becomes the whole picture, a raster op of 0 SRCCOPY.
    void SetGenericOptions(SmartPointer<tagsVQGUIGenericOptions> options) override;
    void SetTransparencyColor(RGBAColor<short> color) override;
    virtual SmartPointer<CVQ_DIB> GetFrameDIB() const;

    // The GDI font of the caption (made on first use after a font change); null without a caption font.
    CFont* GetCaptionGdiFont();

protected:
    void Draw(IVQMemoryRC* rc, CVQ_ControlBase* control) override;

private:
    bool HasPicture() const;
    void DrawCaption(CDC* dc, const RECT& rect, CVQ_ControlBase* control);

    int m_nAlpha = 0;
    CVQRect<int> m_frameMargins;
    UINT m_nTextFormat = DT_CENTER | DT_VCENTER | DT_SINGLELINE | DT_END_ELLIPSIS;
    CVQRect<int> m_textMargins;
    RGBAColor<short> m_captionColor;
    SmartPointer<LOGFONTA> m_captionFont;
    int m_nCaptionHeight = 0;
    SmartPointer<CVQ_DIB> m_frameDIB;
    RGBAColor<short> m_transparencyColor{0, 0, 0, 255};
    SmartPointer<tagsVQGUIGenericOptions> m_genericOptions;
    std::unique_ptr<CFont> m_gdiFont;
    CVQ_ColorFrameExtended* m_selfExt;
};
