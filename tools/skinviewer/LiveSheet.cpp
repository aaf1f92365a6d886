/*
 * Holds the lists of registered picturers and the shared means of turning live controls into
 * pictures. Registration objects fill the lists during static initialisation, and readers get them
 * through const accessors. ScreenPicture repaints a window and copies it from the screen, and
 * leaves the bitmap work to SnapshotPicture, which can also be called with a paint function of
 * one's own. The current template file is a borrowed pointer that its setter must clear in time.
 */
#include "tools/skinviewer/LiveSheet.h"

namespace {

std::vector<LivePicturer>& Picturers() {
    // A function-local static is built on first use, so a registration object in another source
    // file can add to the list whatever order the files are initialised in.
    static std::vector<LivePicturer> picturers;
    return picturers;
}

std::vector<LiveExtraPicturer>& ExtraPicturers() {
    static std::vector<LiveExtraPicturer> picturers;
    return picturers;
}

CVQControlTemplateCacheEntry* g_templateFile = nullptr;

} // namespace

LiveExtraRegistration::LiveExtraRegistration(LiveExtraPicturer picturer) {
    ExtraPicturers().push_back(picturer);
}

const std::vector<LiveExtraPicturer>& LiveExtraPicturers() {
    return ExtraPicturers();
}

CVQControlTemplateCacheEntry* LiveTemplateFile() {
    return g_templateFile;
}

void SetLiveTemplateFile(CVQControlTemplateCacheEntry* entry) {
    g_templateFile = entry;
}

LivePicturerRegistration::LivePicturerRegistration(LivePicturer picturer) {
    Picturers().push_back(picturer);
}

const std::vector<LivePicturer>& LivePicturers() {
    return Picturers();
}

CLiveHost::CLiveHost(int width, int height) {
    CreateEx(0, AfxRegisterWndClass(0, NULL, NULL), "live controls", WS_POPUP, 0, 0, width, height, NULL, NULL);
}

CLiveHost::~CLiveHost() {
    DestroyWindow();
}

CShownHost::CShownHost(int width, int height) : CLiveHost(width, height) {
    // Without SWP_NOMOVE the zeros move the window to the corner; SWP_NOACTIVATE leaves the focus
    // where it was.
    SetWindowPos(&CWnd::wndTopMost, 0, 0, 0, 0, SWP_NOSIZE | SWP_NOACTIVATE | SWP_SHOWWINDOW);
}

SmartPointer<CVQ_DIB> ScreenPicture(HWND window) {
    ::RedrawWindow(window, NULL, NULL, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_UPDATENOW | RDW_ALLCHILDREN);
    RECT rect = {0, 0, 0, 0};
    ::GetWindowRect(window, &rect);
    // The window DC starts at the frame's corner, so the size comes from the window rectangle, not
    // the client one.
    return SnapshotPicture(rect.right - rect.left, rect.bottom - rect.top, RGB(236, 236, 236),
                           [window](CDC* dc, const RECT& all) {
                               HDC source = ::GetWindowDC(window);
                               ::BitBlt(dc->GetSafeHdc(), 0, 0, all.right, all.bottom, source, 0, 0, SRCCOPY);
                               ::ReleaseDC(window, source);
                           });
}

SIZE CaptionExtent(const LOGFONTA& font, const char* text) {
    SIZE extent = {0, 0};
    HDC dc = ::CreateCompatibleDC(NULL);
    if (dc == NULL || text == nullptr) {
        if (dc != NULL) ::DeleteDC(dc);
        return extent;
    }
    // A height alone counts as a font. A record with neither name nor height, or a font that
    // cannot be made, gets the stock font, which must not be deleted.
    const bool named = font.lfFaceName[0] != '\0' || font.lfHeight != 0;
    HFONT own = named ? ::CreateFontIndirectA(&font) : NULL;
    HGDIOBJ old = ::SelectObject(dc, own != NULL ? own : ::GetStockObject(DEFAULT_GUI_FONT));
    RECT box = {0, 0, 0, 0};
    ::DrawTextA(dc, text, -1, &box, DT_CALCRECT | DT_SINGLELINE);
    extent = {box.right - box.left, box.bottom - box.top};
    ::SelectObject(dc, old);
    if (own != NULL) ::DeleteObject(own);
    ::DeleteDC(dc);
    return extent;
}

SmartPointer<CVQ_DIB> SnapshotPicture(int width, int height, COLORREF ground,
                                      const std::function<void(CDC* dc, const RECT& all)>& paint) {
    if (width <= 0 || height <= 0) return SmartPointer<CVQ_DIB>();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    // A negative height puts the top row first, so pixel (x, y) is at y * width + x; 32-bit rows
    // need no padding.
    info.bmiHeader.biHeight = -height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(NULL);
    HBITMAP section = dc != NULL ? ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0) : NULL;
    SmartPointer<CVQ_DIB> picture;
    if (section != NULL) {
        HGDIOBJ old = ::SelectObject(dc, section);
        const RECT all = {0, 0, width, height};
        HBRUSH brush = ::CreateSolidBrush(ground);
        ::FillRect(dc, &all, brush);
        ::DeleteObject(brush);
        CDC target;
        target.Attach(dc);
        paint(&target, all);
        // Without the detach, target's destructor would delete dc, which is still in use. The
        // flush then finishes batched drawing before bits is read directly.
        target.Detach();
        ::GdiFlush();
        picture = SmartPointer<CVQ_DIB>(new CVQ_DIB);
        if (picture->Create(width, height, 24, 0)) {
            const DWORD* pixels = static_cast<const DWORD*>(bits);
            for (int y = 0; y < height; ++y) {
                BYTE* row = picture->GetScanLine(y);
                for (int x = 0; x < width; ++x) {
                    const DWORD p = pixels[static_cast<size_t>(y) * width + x];
                    // The low byte is blue: RGB(250, 120, 40) is stored as 0x00FA7828 and gives
                    // the row bytes 0x28, 0x78, 0xFA.
                    row[x * 3] = static_cast<BYTE>(p);
                    row[x * 3 + 1] = static_cast<BYTE>(p >> 8);
                    row[x * 3 + 2] = static_cast<BYTE>(p >> 16);
                }
            }
        } else {
            picture.Release();
        }
        ::SelectObject(dc, old);
        ::DeleteObject(section);
    }
    if (dc != NULL) ::DeleteDC(dc);
    return picture;
}
