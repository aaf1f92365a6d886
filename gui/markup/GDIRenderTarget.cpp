/*
 * Draws and measures text on a borrowed device context, making GDI fonts on demand. drawText looks
 * up the font through FontFor, then either measures, answering from the font's stored sizes where
 * it can, or draws plainly or with alpha. Fonts and sizes stay in m_fonts until the target is
 * destroyed. Each font selected here is swapped back for the previous one, so that none is still
 * in the context when the destructor deletes it.
 */
#include "gui/markup/GDIRenderTarget.h"

#include "gui/graphics/VQGDIPlusText.h"

#include <memory>

namespace {

COLORREF ToColorRef(EntityColor color) {
    return RGB(color.red, color.green, color.blue);
}

// Blanks without underline or strike-out leave no ink on a transparent background.
bool DrawsNothing(const std::string& text, const EntityFormat& format) {
    // These lines show under blanks too, so such text has to be drawn.
    if (format.underline || format.strikeOut) return false;
    // An empty text also counts as leaving no ink, because the search finds nothing in it.
    return text.find_first_not_of(' ') == std::string::npos;
}

} // namespace

GDIRenderTarget::GDIRenderTarget(HDC dc, bool alphaText) : m_dc(dc), m_alphaText(alphaText) {}

GDIRenderTarget::~GDIRenderTarget() {
    for (auto& entry : m_fonts)
        delete entry.second.font;
}

void GDIRenderTarget::fillRect(int left, int top, int right, int bottom, EntityColor color) {
    if (!m_dc) return;
    if (CDC* dc = CDC::FromHandle(m_dc))
        dc->FillSolidRect(left, top, right - left, bottom - top, ToColorRef(color));
}

GDIRenderTarget::CachedFont* GDIRenderTarget::FontFor(const EntityFormat& f) {
    // The colour is not part of the key: formats that differ only in colour share a font and its
    // measured sizes.
    FontKey key(f.height, f.width, f.escapement, f.orientation, f.weight, f.italic, f.underline, f.strikeOut,
                f.charSet, f.outPrecision, f.clipPrecision, f.quality, f.pitchAndFamily, f.face);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return &found->second;

    // Until the map holds the font, this pointer frees it, both when CreateFont fails and when the
    // insertion throws.
    std::unique_ptr<CFont> font(new CFont());
    if (!font->CreateFont(f.height, f.width, f.escapement, f.orientation, f.weight, f.italic, f.underline,
                          f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision, f.quality,
                          f.pitchAndFamily, f.face.c_str()))
        return nullptr;
    // GetTextMetrics reports on the selected font, so the new one has to go into the context for a
    // moment.
    HGDIOBJ previous = ::SelectObject(m_dc, font->GetSafeHandle());
    TEXTMETRICA metrics = {};
    int descent = ::GetTextMetricsA(m_dc, &metrics) ? metrics.tmDescent : 0;
    ::SelectObject(m_dc, previous);
    auto inserted = m_fonts.emplace(key, CachedFont{font.get(), descent, {}});
    font.release();
    // Map elements do not move when others are added, so this pointer stays good while further
    // fonts are made.
    return &inserted.first->second;
}

SIZE GDIRenderTarget::drawText(const std::string& text, const EntityFormat& format, RECT& rect, int& descent,
                               UINT flags) {
    // Without a context the rectangle is returned at its given size, and descent is left as it
    // was.
    if (!m_dc) return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    CachedFont* cached = FontFor(format);
    if (cached) descent = cached->descent;
    ::SetBkMode(m_dc, TRANSPARENT);
    // Without DT_NOPREFIX, DrawText would swallow an "&" and underline the next character, but
    // markup text keeps it literal.
    const UINT drawFlags = flags | DT_NOPREFIX;
    const int length = static_cast<int>(text.size());

    if (flags & DT_CALCRECT) {
        // Entities measure from an empty rectangle at the origin: the size depends on text and font only.
        const bool cacheable = cached && flags == DT_CALCRECT && rect.left == 0 && rect.top == 0 &&
                               rect.right == 0 && rect.bottom == 0;
        if (cacheable) {
            auto known = cached->measured.find(text);
            if (known != cached->measured.end()) {
                // The rectangle has to be set as well, since callers may read the size from it as
                // DrawText would have left it.
                rect = RECT{0, 0, known->second.cx, known->second.cy};
                return known->second;
            }
        }
        // If the font could not be made, the text is measured in whatever font the context holds,
        // and that size is not stored.
        HGDIOBJ previous = cached ? ::SelectObject(m_dc, cached->font->GetSafeHandle()) : nullptr;
        ::SetTextColor(m_dc, ToColorRef(format.color));
        ::DrawTextA(m_dc, text.c_str(), length, &rect, drawFlags);
        if (cached) ::SelectObject(m_dc, previous);
        const SIZE size{rect.right - rect.left, rect.bottom - rect.top};
        if (cacheable) cached->measured.emplace(text, size);
        return size;
    }

    // Skips the GDI call for the many blanks between words; the rectangle stays as passed in.
    if (cached && DrawsNothing(text, format)) return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    if (m_alphaText && cached) {
        DrawTextWithAlpha(text, rect, *cached->font, drawFlags,
                          RGBAColor<short>(format.color.red, format.color.green, format.color.blue, 255));
    } else {
        HGDIOBJ previous = cached ? ::SelectObject(m_dc, cached->font->GetSafeHandle()) : nullptr;
        ::SetTextColor(m_dc, ToColorRef(format.color));
        ::DrawTextA(m_dc, text.c_str(), length, &rect, drawFlags);
        if (cached) ::SelectObject(m_dc, previous);
    }
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void GDIRenderTarget::DrawTextWithAlpha(const std::string& text, RECT& rect, CFont& font, UINT flags,
                                        RGBAColor<short> color) {
    DrawAlphaText(CDC::FromHandle(m_dc), text.c_str(), &rect, &rect, &font, flags, color);
}

void GDIRenderTarget::release(SmartPointer<IRenderTarget> other) {
    other.Release();
}
