#include "tools/skinviewer/LiveStatics.h"

#include "gui/controls/static/VQ_Static.h"
#include "gui/skins/VQButtonTemplates.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

class CSheetStatic : public CVQ_Static {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

// The static as it paints itself, as a 24-bit picture.
SmartPointer<CVQ_DIB> Snapshot(CSheetStatic& control) {
    const CVQSize<int> size = control.GetSize();
    if (size.cx <= 0 || size.cy <= 0) return SmartPointer<CVQ_DIB>();
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = size.cx;
    info.bmiHeader.biHeight = -size.cy;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 32;
    void* bits = nullptr;
    HDC dc = ::CreateCompatibleDC(NULL);
    HBITMAP section = ::CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, NULL, 0);
    SmartPointer<CVQ_DIB> picture;
    if (dc != NULL && section != NULL) {
        HGDIOBJ old = ::SelectObject(dc, section);
        CDC target;
        target.Attach(dc);
        control.Redraw(false);
        control.DrawControl(&target);
        const RECT all = {0, 0, size.cx, size.cy};
        control.GetControlRC().BlitMode(&target, &all, 0, 255);
        target.Detach();
        ::GdiFlush();
        picture = SmartPointer<CVQ_DIB>(new CVQ_DIB);
        if (picture->Create(size.cx, size.cy, 24, 0)) {
            const DWORD* pixels = static_cast<const DWORD*>(bits);
            for (int y = 0; y < size.cy; ++y) {
                BYTE* row = picture->GetScanLine(y);
                for (int x = 0; x < size.cx; ++x) {
                    const DWORD p = pixels[static_cast<size_t>(y) * size.cx + x];
                    row[x * 3] = static_cast<BYTE>(p);
                    row[x * 3 + 1] = static_cast<BYTE>(p >> 8);
                    row[x * 3 + 2] = static_cast<BYTE>(p >> 16);
                }
            }
        } else {
            picture.Release();
        }
        ::SelectObject(dc, old);
    }
    if (section != NULL) ::DeleteObject(section);
    if (dc != NULL) ::DeleteDC(dc);
    return picture;
}

} // namespace

bool PictureLiveStatic(const ControlTemplateEntry& section, LiveStaticPictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_Static" || section.options == nullptr) return false;
    // The parent of the static; never shown.
    CWnd host;
    if (!host.CreateEx(0, AfxRegisterWndClass(0), "live static", WS_POPUP, 0, 0, 400, 300, NULL, NULL))
        return false;
    // As the dialog designer does: a copy of the record that creates and initialises the window.
    StaticOptions options = *static_cast<const StaticOptions*>(section.options);
    options.options = (options.options & ~VQS_OPT_SUBCLASS) | VQS_OPT_CREATE | VQS_OPT_INIT;
    options.style = WS_CHILD | WS_VISIBLE;
    const RECT& placement = options.placement;
    options.rect = RECT{0, 0, std::max<int>(96, placement.right - placement.left),
                        std::max<int>(32, placement.bottom - placement.top)};
    if (options.text[0] == '\0') std::strncpy(options.text, section.section.c_str(), sizeof options.text - 1);
    CSheetStatic control;
    if (!control.CreateFromTemplate(&host, 0xE100, &options)) {
        host.DestroyWindow();
        return false;
    }
    control.StopIconAnimation(true);
    pictures->label = section.section + ": normal, active, disabled";
    auto add = [pictures](SmartPointer<CVQ_DIB> picture) {
        if (picture.Get()) pictures->pictures.push_back(picture);
    };
    add(Snapshot(control));
    control.SetActive(true);
    add(Snapshot(control));
    control.SetActive(false);
    control.SetDisabledState(true);
    add(Snapshot(control));
    control.SetDisabledState(false);
    const UINT frames = control.GetIconCount();
    if (frames > 1) pictures->label += ", icon frames 0 to " + std::to_string(frames - 1);
    for (UINT frame = 0; frames > 1 && frame < frames; ++frame) {
        control.SetIconIndex(frame);
        add(Snapshot(control));
    }
    control.DestroyWindow();
    host.DestroyWindow();
    return !pictures->pictures.empty();
}
