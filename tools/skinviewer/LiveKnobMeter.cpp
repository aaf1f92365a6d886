// Live knobs and peak meters for the contact sheet: a real control made from each template, pictured at
// several values and levels.
#include "tools/skinviewer/LiveSheet.h"

#include "gui/controls/knob/VQ_Knob.h"
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <algorithm>
#include <string>

namespace {

// Makes a real knob or peak meter from a copy of its template and pictures it four times. Both
// picturers follow one path: refuse a section of another class or without options, adjust the
// copied record, create the control on a host, then set a state and take a Snapshot of it, four
// times over. A snapshot that comes back null is left out, so the final count of four tells
// whether the whole row succeeded. The registration objects at the end pass the two functions on
// when the program's statics are constructed.
const COLORREF kGround = RGB(236, 236, 236);

// The using-declaration makes GetControlRC public in this class, which Snapshot needs because it
// is no member or friend of the control.
class CSheetKnob : public CVQ_Knob {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

class CSheetMeter : public CVQ_PeakMeterCtrl {
public:
    using CVQMemoryRCDrawer<CVQ_SimpleControl>::GetControlRC;
};

// One template serves both controls, as it asks only for GetSize, Redraw, RenderTo and
// GetControlRC. The control is captured by reference, so it must still exist when the callback
// draws.
template <class Control> SmartPointer<CVQ_DIB> Snapshot(Control& control) {
    const CVQSize<int> size = control.GetSize();
    return SnapshotPicture(size.cx, size.cy, kGround, [&control](CDC* dc, const RECT& all) {
        control.Redraw(FALSE);
        control.RenderTo(dc);
        control.GetControlRC().BlitMode(dc, &all, 0, 255);
    });
}

// The template's placement size, else the fallback.
SIZE PlacementSize(const RECT& placement, SIZE fallback) {
    // Both extents must be positive or the whole fallback is taken: {10, 10, 50, 10} gives w = 40
    // and h = 0, so a knob becomes 40 by 40 and does not keep the one valid extent.
    const int w = placement.right - placement.left;
    const int h = placement.bottom - placement.top;
    return w > 0 && h > 0 ? SIZE{w, h} : fallback;
}

// As the dialog designer does: a copy of the record that creates, places and initialises the knob.
bool PictureLiveKnob(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_Knob" || section.options == nullptr) return false;
    // The cast relies on the class name test above it. Working on a copy leaves the section's
    // record as it was for other users.
    KnobOptions record = *static_cast<const KnobOptions*>(section.options);
    record.options = (record.options & ~VQK_OPT_SUBCLASS) | VQK_OPT_CREATE | VQK_OPT_MOVEWINDOW | VQK_OPT_INIT;
    record.creationValue = WS_CHILD | WS_VISIBLE;
    const SIZE size = PlacementSize(record.placement, SIZE{40, 40});
    record.rect = RECT{4, 4, 4 + size.cx, 4 + size.cy};
    // The host is declared before the knob, so on every return the knob is destructed first, while
    // its parent still exists.
    CLiveHost host;
    CSheetKnob knob;
    if (host.GetSafeHwnd() == NULL || !knob.CreateFromTemplate(&host, 1000, &record)) return false;
    pictures->label = section.section + " (live knob): 0, default, maximum, disabled";
    auto add = [pictures](SmartPointer<CVQ_DIB> picture) {
        if (picture.Get()) pictures->pictures.push_back(picture);
    };
    // All three values must be of type long for the braced list to compile, hence 0L.
    for (long v : {0L, knob.GetDefaultValue(), knob.GetMaxValue()}) {
        knob.SetValue(v);
        add(Snapshot(knob));
    }
    // Multiplying before dividing keeps the integer result close: a maximum of 127 gives 381 / 4 =
    // 95.
    knob.SetValue(knob.GetMaxValue() * 3 / 4);
    knob.EnableWindow(FALSE);
    add(Snapshot(knob));
    knob.DestroyWindow();
    // The list is not cleared on entry, so this test expects it to arrive empty.
    return pictures->pictures.size() == 4;
}

// Levels of the two bars as fractions of the range; a peak above a level was fed first.
struct MeterScene {
    float level[2];
    float peak[2];
};

// A row with equal level and peak feeds the same value twice; the last two rows feed a higher
// value first.
const MeterScene kScenes[] = {
    {{0.0f, 0.0f}, {0.0f, 0.0f}},
    {{0.35f, 0.55f}, {0.35f, 0.55f}},
    {{0.4f, 0.2f}, {0.9f, 0.7f}},
    {{0.75f, 0.95f}, {0.85f, 1.0f}},
};

bool PictureLiveMeter(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_PeakMeterCtrl" || section.options == nullptr)
        return false;
    PeakMeterCtrlOptions record = *static_cast<const PeakMeterCtrlOptions*>(section.options);
    record.options = (record.options & ~VQPM_OPT_SUBCLASS) | VQPM_OPT_CREATE | VQPM_OPT_MOVEWINDOW | VQPM_OPT_INIT;
    record.creation.style = WS_CHILD | WS_VISIBLE;
    const SIZE size = PlacementSize(record.placement, SIZE{24, 160});
    record.creation.rect = RECT{4, 4, 4 + size.cx, 4 + size.cy};
    CLiveHost host;
    CSheetMeter meter;
    if (host.GetSafeHwnd() == NULL || !meter.CreateFromTemplate(&host, 1001, &record)) return false;
    // A blended meter shows its blend at a visible alpha (the template has no key for it).
    if (meter.GetOptions() & VQP_USE_ALPHABLENDING) meter.SetAlpha(150);
    const float range = meter.GetRange();
    // A scene holds values for two bars, so the cap keeps the index inside level and peak; further
    // bars are not fed.
    const int bars = std::min(meter.GetBarCount(), 2);
    const bool progress = (meter.GetOptions() & VQP_PROGRESS_INDICATION) != 0;
    pictures->label = section.section + (progress ? " (live meter): progress 0.2, 0.6, 1.0, 1.3 of the width"
                                                  : " (live meter): levels with held peaks");
    for (int scene = 0; scene < 4; ++scene) {
        const MeterScene& s = kScenes[scene];
        // Zeroing level and peak first keeps the previous scene from showing through. The order of
        // the last two calls matters: with a range of 100, the third scene feeds the first bar 90
        // and then 40, so 40 is the level that stands.
        for (int i = 0; i < bars; ++i) {
            meter.SetLevel(i, 0.0f);
            meter.SetPeak(i, 0.0f);
            meter.SetLevel(i, s.peak[i] * range);
            meter.SetLevel(i, s.level[i] * range);
        }
        if (progress) {
            CVQ_PeakMeterCtrlGUIBase* look = meter.GetLook();
            look->StepProgress(2, &meter);
            // The label's fractions take 50 steps as the full width: 10 / 50 = 0.2 and 65 / 50 =
            // 1.3, which runs past the end. The counts are per scene, not running totals.
            const int steps[] = {10, 30, 50, 65};
            for (int k = 0; k < steps[scene]; ++k)
                look->StepProgress(1, &meter);
        }
        if (const SmartPointer<CVQ_DIB> picture = Snapshot(meter)) pictures->pictures.push_back(picture);
    }
    meter.DestroyWindow();
    return pictures->pictures.size() == 4;
}

const LivePicturerRegistration knobRegistration(PictureLiveKnob);
const LivePicturerRegistration meterRegistration(PictureLiveMeter);

} // namespace
