// Live statics for the contact sheet.
#include "tools/skinviewer/LiveSheet.h"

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

// The static as it paints itself.
SmartPointer<CVQ_DIB> Snapshot(CSheetStatic& control) {
    const CVQSize<int> size = control.GetSize();
    return SnapshotPicture(size.cx, size.cy, RGB(236, 236, 236), [&control](CDC* dc, const RECT& all) {
        control.Redraw(false);
        control.DrawControl(dc);
        control.GetControlRC().BlitMode(dc, &all, 0, 255);
    });
}

// Makes the static from a copy of the template's record (created, placed, initialised with the section
// name as text) and pictures it in its states and, with an animated icon of several frames, once per frame.
bool PictureLiveStatic(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_Static" || section.options == nullptr) return false;
    // The parent of the static; never shown.
    CWnd host;
    if (!host.CreateEx(0, AfxRegisterWndClass(0), "live static", WS_POPUP, 0, 0, 400, 300, NULL, NULL))
        return false;
    // As the dialog designer does: a copy of the record that creates and initialises the window.
    StaticOptions options = *static_cast<const StaticOptions*>(section.options);
    options.options = (options.options & ~VQS_OPT_SUBCLASS) | VQS_OPT_CREATE | VQS_OPT_INIT;
    options.style = WS_CHILD | WS_VISIBLE;
    if (options.text[0] == '\0') std::strncpy(options.text, section.section.c_str(), sizeof options.text - 1);
    // As large as the picture, and wide and high enough for the text inside its offsets.
    const RECT& placement = options.placement;
    const RECT& offset = options.textOffset;
    const SIZE caption = CaptionExtent(options.font, options.text);
    options.rect = RECT{0, 0,
                        std::max<int>({96, placement.right - placement.left,
                                       static_cast<int>(caption.cx + offset.left + offset.right + 8)}),
                        std::max<int>({32, placement.bottom - placement.top,
                                       static_cast<int>(caption.cy + offset.top + offset.bottom + 4)})};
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

const LivePicturerRegistration registration(PictureLiveStatic);

} // namespace
