#include "gui/graphics/VQ_PerPixelAlphaWindow.h"

#include "gui/graphics/VQDCLayer.h"
#include "gui/graphics/VQ_DIB.h"

BEGIN_MESSAGE_MAP(CVQ_PerPixelAlphaWindow, CWnd)
ON_WM_WINDOWPOSCHANGED()
END_MESSAGE_MAP()

namespace {

// The pixels of the 32-bit DIB section selected into a memory DC.
BYTE* SectionBits(HDC dc, BITMAPINFO* header) {
    DIBSECTION section = {};
    HGDIOBJ bitmap = ::GetCurrentObject(dc, OBJ_BITMAP);
    if (!bitmap || ::GetObjectA(bitmap, sizeof section, &section) != sizeof section || !section.dsBm.bmBits ||
        section.dsBmih.biBitCount != 32)
        return nullptr;
    header->bmiHeader = section.dsBmih;
    return static_cast<BYTE*>(section.dsBm.bmBits);
}

} // namespace

CVQ_PerPixelAlphaWindow::CVQ_PerPixelAlphaWindow(CWnd* owner)
    : CVQ_LayeredWindow(owner), m_opacity(255), m_colorKey(0), m_updating(false), m_updateAgain(false) {}

CVQ_PerPixelAlphaWindow::~CVQ_PerPixelAlphaWindow() {
    CFiringListenerAccu<IVQ_PerPixelAlphaWindowListener>::Clear();
}

bool CVQ_PerPixelAlphaWindow::SetOpacity(short opacity) {
    m_opacity = static_cast<BYTE>(opacity & 0xFF);
    return true;
}

short CVQ_PerPixelAlphaWindow::GetOpacity() {
    return m_opacity;
}

bool CVQ_PerPixelAlphaWindow::SetColorKey(COLORREF key) {
    m_colorKey = key;
    return true;
}

COLORREF CVQ_PerPixelAlphaWindow::GetColorKey() {
    return m_colorKey;
}

void CVQ_PerPixelAlphaWindow::OnWindowPosChanged(WINDOWPOS* windowPos) {
    if (windowPos && (windowPos->flags & SWP_HIDEWINDOW) == 0) UpdateContent();
}

void CVQ_PerPixelAlphaWindow::UpdateContent() {
    if (m_updating) {
        m_updateAgain = true;
        return;
    }
    m_updating = true;
    // One more pass at most, so a listener that moves the window on every paint cannot loop for ever.
    for (int pass = 0; pass < 2; ++pass) {
        m_updateAgain = false;
        if (!Render(pass == 1)) return; // a listener destroyed the window
        if (!m_updateAgain) break;
    }
    m_updateAgain = false;
    m_updating = false;
}

bool CVQ_PerPixelAlphaWindow::Render(bool lastPass) {
    CRect windowRect;
    CRect clientRect;
    GetWindowRect(&windowRect);
    GetClientRect(&clientRect);
    HDC screen = ::GetDC(NULL);
    if (!screen) return true;
    bool alive = true;
    {
        BITMAPINFOHEADER header = {};
        header.biSize = sizeof header;
        header.biWidth = clientRect.Width();
        header.biHeight = clientRect.Height();
        header.biPlanes = 1;
        header.biBitCount = 32;
        header.biCompression = BI_RGB;
        CVQDCLayer layer(screen, &header);
        CDC dc;
        if (layer.IsValid() && layer.GetHDC() && dc.Attach(layer.GetHDC())) {
            bool useKey = false;
            alive = PerPixelListeners::FireEach([&](IVQ_PerPixelAlphaWindowListener* listener) {
                listener->OnPerPixelAlphaWindowPaint(&dc, &clientRect, &useKey);
            });
            if (alive && useKey) {
                // Keyed, premultiplied and composited over black at constant alpha 255 in place: over
                // black that composite leaves every premultiplied pixel, its alpha included, as it is.
                ::GdiFlush();
                BITMAPINFO info = {};
                if (BYTE* bits = SectionBits(dc.GetSafeHdc(), &info)) {
                    CVQ_DIBBase::KeyToAlpha(&info, bits, 0, m_colorKey, 255);
                    CVQ_DIBBase::PremultiplyAlpha(&info, bits);
                }
            }
            if (alive)
                alive = PerPixelListeners::FireEach([&](IVQ_PerPixelAlphaWindowListener* listener) {
                    listener->OnPerPixelAlphaWindowPainted(&dc, &clientRect);
                });
            // A position change while the listeners drew makes this layer stale: the next pass draws
            // the new one. The place is read now, so that the update does not move the window back.
            if (alive && (!m_updateAgain || lastPass)) {
                CRect now;
                GetWindowRect(&now);
                POINT destination = {now.left, now.top};
                SIZE size = {windowRect.Width(), windowRect.Height()};
                POINT source = {0, 0};
                UpdateLayered(screen, &destination, &size, dc.GetSafeHdc(), &source);
            }
            dc.Detach();
        }
    }
    ::ReleaseDC(NULL, screen);
    return alive;
}

BOOL CVQ_PerPixelAlphaWindow::UpdateLayered(HDC screenDC, POINT* destination, SIZE* size, HDC sourceDC,
                                            POINT* sourcePoint, BLENDFUNCTION* blend) {
    if (!m_updateLayeredWindow || !screenDC || !destination || !size || !sourceDC || !sourcePoint) return 0;
    BLENDFUNCTION standard = {AC_SRC_OVER, 0, m_opacity, AC_SRC_ALPHA};
    return m_updateLayeredWindow(GetSafeHwnd(), screenDC, destination, size, sourceDC, sourcePoint,
                                 ColorKey.Get(), blend ? blend : &standard, ULW_ALPHA);
}
