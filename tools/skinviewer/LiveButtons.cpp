#include "LiveButtons.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/core/VQControlRC.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <cstring>

namespace {

const int kDefaultWidth = 96;
const int kDefaultHeight = 28;

struct LiveState {
    const char* name;
    UINT set;
    UINT clear;
};

const LiveState kStates[] = {{"normal", 0, 0},
                             {"hover", VQB_STATE_HOVER, 0},
                             {"pressed", VQB_STATE_DOWN, 0},
                             {"checked", VQB_STATE_CHECKED, 0},
                             {"disabled", 0, VQB_STATE_ENABLED},
                             {"focus", VQB_STATE_FOCUSED, 0}};

// A hidden window for the buttons to live in.
class CLiveHost : public CWnd {
public:
    CLiveHost() {
        LPCSTR cls = AfxRegisterWndClass(0, NULL, NULL);
        CreateEx(0, cls, "live buttons", WS_POPUP, 0, 0, 400, 200, NULL, NULL);
    }
    ~CLiveHost() override { DestroyWindow(); }
};

SmartPointer<CVQ_DIB> Snapshot(CVQ_UniButton& button, const LiveState& state, int w, int h) {
    const UINT saved = button.GetState();
    button.SetState((saved | state.set) & ~state.clear);
    SmartPointer<CVQ_DIB> picture;
    HDC screen = ::GetDC(NULL);
    HDC memory = ::CreateCompatibleDC(screen);
    HBITMAP bitmap = ::CreateCompatibleBitmap(screen, w, h);
    ::ReleaseDC(NULL, screen);
    if (memory != NULL && bitmap != NULL) {
        HGDIOBJ old = ::SelectObject(memory, bitmap);
        const RECT client = {0, 0, w, h};
        HBRUSH ground = ::CreateSolidBrush(RGB(236, 236, 236));
        ::FillRect(memory, &client, ground);
        ::DeleteObject(ground);
        CVQControlRC rc;
        rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        CDC dc;
        dc.Attach(memory);
        button.RenderState(&dc, &client, &rc);
        dc.Detach();
        ::SelectObject(memory, old);
        picture = SmartPointer<CVQ_DIB>(new CVQ_DIB);
        if (!picture->LoadFromBitmap(bitmap)) picture = SmartPointer<CVQ_DIB>();
    }
    if (bitmap != NULL) ::DeleteObject(bitmap);
    if (memory != NULL) ::DeleteDC(memory);
    button.SetState(saved);
    return picture;
}

} // namespace

const std::vector<std::string>& LiveButtonStateNames() {
    static const std::vector<std::string> names = [] {
        std::vector<std::string> all;
        for (const LiveState& state : kStates)
            all.push_back(state.name);
        return all;
    }();
    return names;
}

bool PictureLiveButton(const ControlTemplateEntry& section, LiveButtonPictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_UniButton" || section.options == nullptr)
        return false;
    UniButtonOptions record(*static_cast<const UniButtonOptions*>(section.options));
    record.options =
        (record.options & ~VQB_OPT_SUBCLASS) | VQB_OPT_CREATE | VQB_OPT_MOVEWINDOW | VQB_OPT_INIT;
    record.creationValue = WS_CHILD | WS_VISIBLE;
    // The template's own rectangle, else its picture's size, else a common button size.
    int w = record.rect.right - record.rect.left, h = record.rect.bottom - record.rect.top;
    if (w <= 0 || h <= 0) {
        w = record.placement.right - record.placement.left;
        h = record.placement.bottom - record.placement.top;
    }
    if (w <= 0 || h <= 0) {
        w = kDefaultWidth;
        h = kDefaultHeight;
    }
    record.rect = RECT{4, 4, 4 + w, 4 + h};
    if (record.text[0] == '\0') {
        std::strncpy(record.text, section.section.c_str(), sizeof(record.text) - 1);
        record.text[sizeof(record.text) - 1] = '\0';
    }
    CLiveHost host;
    CVQ_UniButton button;
    if (host.GetSafeHwnd() == NULL || !button.CreateFromTemplate(&host, 1000, &record)) return false;
    const CVQSize<int> size = button.GetSize();
    pictures->label = section.section + " (live button)";
    pictures->states.clear();
    for (const LiveState& state : kStates)
        if (const SmartPointer<CVQ_DIB> picture = Snapshot(button, state, size.cx, size.cy))
            pictures->states.push_back(picture);
    return pictures->states.size() == LiveButtonStateNames().size();
}
