#include "gui/markup/GDIRenderTarget.h"

#include <memory>

namespace {

COLORREF ToColorRef(EntityColor color) {
    return RGB(color.red, color.green, color.blue);
}

// Lends the HDC to a CDC for one call and takes it back.
class BorrowedDC {
public:
    explicit BorrowedDC(HDC hdc) { m_dc.Attach(hdc); }
    ~BorrowedDC() { m_dc.Detach(); }
    BorrowedDC(const BorrowedDC&) = delete;
    BorrowedDC& operator=(const BorrowedDC&) = delete;
    CDC& Get() { return m_dc; }

private:
    CDC m_dc;
};

} // namespace

GDIRenderTarget::GDIRenderTarget(HDC dc, bool alphaText) : m_dc(dc), m_alphaText(alphaText) {}

GDIRenderTarget::~GDIRenderTarget() {
    for (auto& entry : m_fonts)
        delete entry.second.font;
}

void GDIRenderTarget::fillRect(int left, int top, int right, int bottom, EntityColor color) {
    if (!m_dc) return;
    BorrowedDC dc(m_dc);
    dc.Get().FillSolidRect(left, top, right - left, bottom - top, ToColorRef(color));
}

const GDIRenderTarget::CachedFont* GDIRenderTarget::FontFor(CDC& dc, const EntityFormat& f) {
    FontKey key(f.height, f.width, f.escapement, f.orientation, f.weight, f.italic, f.underline, f.strikeOut,
                f.charSet, f.outPrecision, f.clipPrecision, f.quality, f.pitchAndFamily, f.face);
    auto found = m_fonts.find(key);
    if (found != m_fonts.end()) return &found->second;

    std::unique_ptr<CFont> font(new CFont());
    if (!font->CreateFont(f.height, f.width, f.escapement, f.orientation, f.weight, f.italic, f.underline,
                          f.strikeOut, f.charSet, f.outPrecision, f.clipPrecision, f.quality,
                          f.pitchAndFamily, f.face.c_str()))
        return nullptr;
    HGDIOBJ previous = dc.SelectObject(static_cast<HGDIOBJ>(font->GetSafeHandle()));
    TEXTMETRICA metrics = {};
    int descent = ::GetTextMetricsA(dc.GetSafeHdc(), &metrics) ? metrics.tmDescent : 0;
    dc.SelectObject(previous);
    auto inserted = m_fonts.emplace(key, CachedFont{font.get(), descent});
    font.release();
    return &inserted.first->second;
}

SIZE GDIRenderTarget::drawText(const std::string& text, const EntityFormat& format, RECT& rect, int& descent,
                               UINT flags) {
    if (!m_dc) return SIZE{rect.right - rect.left, rect.bottom - rect.top};
    BorrowedDC borrowed(m_dc);
    CDC& dc = borrowed.Get();
    const CachedFont* cached = FontFor(dc, format);
    HGDIOBJ previous =
        cached ? dc.SelectObject(static_cast<HGDIOBJ>(cached->font->GetSafeHandle())) : nullptr;
    if (cached) descent = cached->descent;
    dc.SetBkMode(TRANSPARENT);

    const UINT drawFlags = flags | DT_NOPREFIX;
    if (!m_alphaText || (flags & DT_CALCRECT) || !cached) {
        dc.SetTextColor(ToColorRef(format.color));
        dc.DrawText(text.c_str(), static_cast<int>(text.size()), &rect, drawFlags);
    } else {
        DrawTextWithAlpha(dc, text, rect, *cached->font, drawFlags,
                          RGBAColor<short>(format.color.red, format.color.green, format.color.blue, 255));
    }
    if (cached) dc.SelectObject(previous);
    return SIZE{rect.right - rect.left, rect.bottom - rect.top};
}

void GDIRenderTarget::DrawTextWithAlpha(CDC& dc, const std::string& text, RECT& rect, CFont& font, UINT flags,
                                        RGBAColor<short> color) {
    // Drawn the plain way until the graphics layer's alpha-text drawing is available here.
    HGDIOBJ previous = dc.SelectObject(static_cast<HGDIOBJ>(font.GetSafeHandle()));
    dc.SetTextColor(RGB(color.r, color.g, color.b));
    dc.DrawText(text.c_str(), static_cast<int>(text.size()), &rect, flags);
    dc.SelectObject(previous);
}

void GDIRenderTarget::release(SmartPointer<IRenderTarget> other) {
    other.Release();
}
