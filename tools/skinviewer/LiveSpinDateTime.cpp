// Live spin buttons and date/time pickers for the contact sheet. Their native parts paint only on
// their own windows, so the pictures are read back from a shown host window.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/datetime/VQ_DateTimeCtrl.h"
#include "gui/controls/spin/VQ_SpinButtonCtrl.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQStandardControlTemplates.h"

#include <functional>
#include <string>

namespace {


void Add(LivePictures* pictures, const SmartPointer<CVQ_DIB>& picture) {
    if (picture.Get() != nullptr) pictures->pictures.push_back(picture);
}

// A spin button made from a copy of the template's record (created, placed, laid out, skinned), pictured
// with each of its six state bitmaps in view.
bool PictureLiveSpin(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_SpinButtonCtrl" || section.options == nullptr)
        return false;
    SpinButtonCtrlOptions record(*static_cast<const SpinButtonCtrlOptions*>(section.options));
    record.options = (record.options & ~VQSP_OPT_SUBCLASS) | VQSP_OPT_CREATE | VQSP_OPT_MOVEWINDOW | VQSP_OPT_INIT;
    record.creation.style = WS_CHILD | WS_VISIBLE;
    record.creation.rect = RECT{4, 4, 4 + 20, 4 + 36};
    record.flags |= VQSP_FLAG_OWNERDRAWN;
    CShownHost host;
    CVQ_SpinButtonCtrl spin;
    if (host.GetSafeHwnd() == NULL || !spin.CreateFromTemplate(&host, 1000, &record)) return false;
    const int x = 10, yUp = 9, yDown = 27;
    struct Step {
        const char* name;
        std::function<void()> enter;
    } steps[] = {
        {"normal", [] {}},
        {"up pressed", [&] { spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, yUp)); }},
        {"down pressed", [&] { spin.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(x, yDown)); }},
        {"up highlighted", [&] { spin.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, yUp)); }},
        {"down highlighted", [&] { spin.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(x, yDown)); }},
    };
    pictures->label = section.section + " (live spin):";
    pictures->pictures.clear();
    for (const Step& step : steps) {
        pictures->label += std::string(&step == steps ? " " : ", ") + step.name;
        step.enter();
        Add(pictures, ScreenPicture(spin.m_hWnd));
        // Back to normal: a release, and a tick of the hover watchdog (the cursor is elsewhere).
        spin.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(-100, -100));
        spin.SendMessage(WM_TIMER, CVQ_SpinButtonCtrl::kHoverTimer);
        spin.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(-100, -100));
    }
    spin.DestroyWindow();
    return pictures->pictures.size() == sizeof steps / sizeof steps[0];
}

// Pickers made from copies of the template's record: one with the skinned drop button, one with the
// native up-down part as the skinned spin; each with the template's frame and background.
bool PictureLiveDateTime(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_DateTimeCtrl" || section.options == nullptr)
        return false;
    AfxInitCommonControl(ICC_DATE_CLASSES);
    const DateTimeCtrlOptions& base = *static_cast<const DateTimeCtrlOptions*>(section.options);
    struct Kind {
        const char* name;
        DWORD style;
        UINT flags;
        bool pressed;
    } kinds[] = {{"drop button", 0, VQDTC_FLAG_CUSTOMDROPDOWN, false},
                 {"drop button pressed", 0, VQDTC_FLAG_CUSTOMDROPDOWN, true},
                 {"spin", DTS_UPDOWN, VQDTC_FLAG_CUSTOMSPIN, false}};
    pictures->label = section.section + " (live picker):";
    pictures->pictures.clear();
    SYSTEMTIME date = {};
    date.wYear = 2026;
    date.wMonth = 3;
    date.wDay = 14;
    date.wHour = 12;
    for (const Kind& kind : kinds) {
        pictures->label += std::string(&kind == kinds ? " " : ", ") + kind.name;
        CShownHost host;
        DateTimeCtrlOptions record(base);
        record.options = (record.options & ~VQDTC_OPTION_SUBCLASS) | VQDTC_OPTION_CREATE | VQDTC_OPTION_INIT;
        record.parent = &host;
        record.id = 1000;
        record.style = WS_CHILD | WS_VISIBLE | kind.style;
        record.rect = RECT{4, 4, 4 + 150, 4 + 26};
        record.flags = (base.flags & kind.flags) != 0 ? kind.flags : 0;
        CVQ_DateTimeCtrl picker;
        if (host.GetSafeHwnd() == NULL || !picker.CreateFromTemplate(&record)) return false;
        picker.SetTime(&date);
        CVQ_UniButton& drop = picker.GetDropButton();
        if (kind.pressed && drop.GetSafeHwnd() != NULL) {
            // The look of a held press, without the press reaching the picker.
            drop.SetState(drop.GetState() | VQB_STATE_DOWN);
        }
        Add(pictures, ScreenPicture(picker.m_hWnd));
        picker.DestroyWindow();
    }
    return pictures->pictures.size() == sizeof kinds / sizeof kinds[0];
}

const LivePicturerRegistration spinRegistration(PictureLiveSpin);
const LivePicturerRegistration dateTimeRegistration(PictureLiveDateTime);

} // namespace
