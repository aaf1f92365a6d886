// Live buttons for the contact sheet: a real button made from each button template, pictured in each
// of its states.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/core/VQControlRC.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <algorithm>
#include <cstring>
#include <string>

namespace {

const int kDefaultWidth = 96;
const int kDefaultHeight = 28;
// Space between a caption and the picture's borders.
const int kCaptionPadding = 4;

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

SmartPointer<CVQ_DIB> Snapshot(CVQ_UniButton& button, const LiveState& state, int w, int h) {
    const UINT saved = button.GetState();
    button.SetState((saved | state.set) & ~state.clear);
    SmartPointer<CVQ_DIB> picture = SnapshotPicture(w, h, RGB(236, 236, 236), [&button](CDC* dc, const RECT& all) {
        CVQControlRC rc;
        rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        button.RenderState(dc, &all, &rc);
    });
    button.SetState(saved);
    return picture;
}

// Makes the button from a copy of the template's record (created, placed, initialised with the section
// name as caption) and pictures it in each state.
bool PictureLiveButton(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_UniButton" || section.options == nullptr)
        return false;
    UniButtonOptions record(*static_cast<const UniButtonOptions*>(section.options));
    record.options =
        (record.options & ~VQB_OPT_SUBCLASS) | VQB_OPT_CREATE | VQB_OPT_MOVEWINDOW | VQB_OPT_INIT;
    record.creationValue = WS_CHILD | WS_VISIBLE;
    // A template with a font of its own shows a caption (the section name when it has none); one without
    // is a picture button (a drop arrow), pictured at its picture's size.
    const bool captioned = (record.options & VQB_OPT_SETFONT) != 0 || record.text[0] != '\0';
    if (captioned && record.text[0] == '\0') {
        std::strncpy(record.text, section.section.c_str(), sizeof(record.text) - 1);
        record.text[sizeof(record.text) - 1] = '\0';
    }
    // The template's own rectangle; without one, as large as the picture and the caption inside the
    // picture's borders need (a common button size when the template has neither picture nor caption).
    int w = record.rect.right - record.rect.left, h = record.rect.bottom - record.rect.top;
    if ((w <= 0 || h <= 0) && !captioned) {
        w = record.placement.right - record.placement.left;
        h = record.placement.bottom - record.placement.top;
    }
    if (w <= 0 || h <= 0) {
        const RECT& borders = record.genericDrawing.borders;
        const SIZE caption = CaptionExtent(record.font, record.text);
        w = std::max<int>(record.placement.right - record.placement.left,
                          caption.cx + borders.left + borders.right + 2 * kCaptionPadding);
        h = std::max<int>(record.placement.bottom - record.placement.top,
                          caption.cy + borders.top + borders.bottom + kCaptionPadding);
    }
    if (w <= 0 || h <= 0) {
        w = kDefaultWidth;
        h = kDefaultHeight;
    }
    record.rect = RECT{4, 4, 4 + w, 4 + h};
    CLiveHost host;
    CVQ_UniButton button;
    if (host.GetSafeHwnd() == NULL || !button.CreateFromTemplate(&host, 1000, &record)) return false;
    const CVQSize<int> size = button.GetSize();
    pictures->label = section.section + " (live button):";
    pictures->pictures.clear();
    for (const LiveState& state : kStates) {
        pictures->label += std::string(&state == kStates ? " " : ", ") + state.name;
        if (const SmartPointer<CVQ_DIB> picture = Snapshot(button, state, size.cx, size.cy))
            pictures->pictures.push_back(picture);
    }
    return pictures->pictures.size() == sizeof kStates / sizeof kStates[0];
}

const LivePicturerRegistration registration(PictureLiveButton);

} // namespace
