// Measures and draws markup text with GDI on a device context it does not own.
#pragma once

#include "gui/markup/IRenderTarget.h"
#include "foundation/VqGeometry.h"
#include "platform/mfc/Mfc.h"

#include <map>
#include <string>
#include <tuple>

class GDIRenderTarget : public IRenderTarget {
public:
    // alphaText: the DC holds a picture with per-pixel alpha, so text is drawn with alpha.
    GDIRenderTarget(HDC dc, bool alphaText);
    // Frees the fonts made for this target (fonts and measures are kept for one target's life).
    ~GDIRenderTarget() override;
    GDIRenderTarget(const GDIRenderTarget&) = delete;
    GDIRenderTarget& operator=(const GDIRenderTarget&) = delete;

    void fillRect(int left, int top, int right, int bottom, EntityColor color) override;
    SIZE drawText(const std::string& text, const EntityFormat& format, RECT& rect, int& descent,
                  UINT flags) override;
    void release(SmartPointer<IRenderTarget> other) override;

    HDC GetDC() const { return m_dc; }
    bool IsAlphaText() const { return m_alphaText; }
    // Fonts made so far (one per distinct font description).
    size_t GetFontCount() const { return m_fonts.size(); }

private:
    // A font with its descent and the sizes of the texts measured with it so far.
    struct CachedFont {
        CFont* font;
        int descent;
        std::map<std::string, SIZE> measured;
    };
    typedef std::tuple<int, int, int, int, int, unsigned char, unsigned char, unsigned char, unsigned char,
                       unsigned char, unsigned char, unsigned char, unsigned char, std::string>
        FontKey;

    // The font of the format, made once per description; null when GDI cannot make it.
    CachedFont* FontFor(const EntityFormat& format);
    // Text with per-pixel alpha in the colour: the place of the alpha-text helper of the graphics layer.
    void DrawTextWithAlpha(const std::string& text, RECT& rect, CFont& font, UINT flags,
                           RGBAColor<short> color);

    HDC m_dc;
    bool m_alphaText;
    std::map<FontKey, CachedFont> m_fonts;
};
