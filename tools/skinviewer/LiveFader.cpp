// Live faders for the contact sheet: a real fader made from each fader template, pictured at its
// minimum, default and maximum, disabled and while its thumb is dragged.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/fader/VQ_Fader.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"
#include "gui/skins/VQValueControlTemplates.h"

#include <algorithm>
#include <cstdlib>

namespace {

class CSheetFader : public CVQ_Fader {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

SmartPointer<CVQ_DIB> Snapshot(CSheetFader& fader) {
    const CVQSize<int> size = fader.GetSize();
    return SnapshotPicture(size.cx, size.cy, RGB(236, 236, 236), [&fader](CDC* dc, const RECT& all) {
        fader.Redraw(FALSE);
        fader.RenderTo(dc, &all, &all);
        fader.GetControlRC().BlitMode(dc, &all, 0, 255);
    });
}

// The background's size for a fader that takes it, else a common fader size.
SIZE FaderSize(const FaderOptions& record) {
    const bool horizontal = (record.flags & VQF_HORIZONTAL) != 0;
    SIZE size = horizontal ? SIZE{160, 24} : SIZE{24, 160};
    if (record.flags & VQF_SMALLCONTROL) size = SIZE{160, 10};
    const RECT& p = record.background.placement;
    if ((record.flags & VQF_BACKBITMAPSIZE) && (record.options & VQF_OPT_BKGDIB) && p.right > p.left && p.bottom > p.top && horizontal == (p.right - p.left > p.bottom - p.top))
        size = SIZE{p.right - p.left, p.bottom - p.top};
    return size;
}

bool PictureLiveFader(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_Fader" || section.options == nullptr) return false;
    CLiveHost host;
    if (host.GetSafeHwnd() == NULL) return false;
    // As the dialog designer does: a copy of the record with range 0..100, created and initialised.
    FaderOptions record = *static_cast<const FaderOptions*>(section.options);
    record.options = (record.options & ~VQF_OPT_SUBCLASS) | VQF_OPT_CREATE | VQF_OPT_INIT;
    record.creation.style = WS_CHILD | WS_VISIBLE;
    const SIZE size = FaderSize(record);
    record.creation.rect = RECT{8, 8, 8 + size.cx, 8 + size.cy};
    record.maximum = 100;
    record.defaultValue = 30;
    record.value = 30;
    CSheetFader fader;
    if (!fader.CreateFromTemplate(&host, 0xE200, &record)) return false;
    pictures->label = section.section + ": minimum, default, maximum, disabled, dragged";
    // A proportional thumb as a scroll bar sets it.
    if (fader.GetOptions() & VQF_GADGETFADER) {
        fader.SetThumbSizePercent(40.0f);
        pictures->label += " (thumb 40 %)";
    }
    auto add = [pictures](SmartPointer<CVQ_DIB> picture) {
        if (picture.Get()) pictures->pictures.push_back(picture);
    };
    fader.SetPos(0, false, false);
    add(Snapshot(fader));
    fader.SetPos(30, false, false);
    add(Snapshot(fader));
    fader.SetPos(100, false, false);
    add(Snapshot(fader));
    fader.SetPos(70, false, false);
    fader.EnableWindow(FALSE);
    add(Snapshot(fader));
    fader.EnableWindow(TRUE);
    // A press on the thumb, pulled toward the maximum.
    fader.SetPos(50, false, false);
    const CVQRect<int> t = fader.GetLook()->GetThumbRect();
    const CVQSize<int> now = fader.GetSize();
    CPoint press((t.left + t.right) / 2, (t.top + t.bottom) / 2);
    if (t.right <= t.left) press = CPoint(now.cx / 2, now.cy / 2);
    const bool horizontal = (fader.GetOptions() & VQF_HORIZONTAL) != 0;
    const CPoint pulled = horizontal ? CPoint(press.x + now.cx / 5, press.y) : CPoint(press.x, press.y - now.cy / 5);
    fader.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    fader.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(pulled.x, pulled.y));
    add(Snapshot(fader));
    fader.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(pulled.x, pulled.y));
    fader.DestroyWindow();
    return !pictures->pictures.empty();
}

const LivePicturerRegistration registration(PictureLiveFader);

} // namespace
