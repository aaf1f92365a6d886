// Live colour controls for the contact sheet: frames, wheels (as made, picked, centred), the chart with
// its cross, and a point field with a hot point and its info box.
#include "tools/skinviewer/LiveSheet.h"
#include "tools/skinviewer/SamplePointField.h"

#include "gui/controls/colorchart/VQ_FarbTafelCtrl.h"
#include "gui/controls/colorframe/VQ_ColorFrame.h"
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "gui/controls/pointfield/VQ_PointField.h"
#include "gui/skins/VQControlTemplateCacheEntry.h"

#include <cstdio>
#include <cstring>
#include <string>

namespace {

const COLORREF kGround = RGB(236, 236, 236);

void Add(LivePictures* pictures, SmartPointer<CVQ_DIB> picture) {
    if (picture.Get()) pictures->pictures.push_back(picture);
}

// Frames: made from a copy of the record that creates and initialises the window with the section name
// as caption; a line frame is pictured lying and standing.
bool PictureLiveFrame(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_ColorFrame" || section.options == nullptr)
        return false;
    CLiveHost host;
    ColorFrameOptions base = *static_cast<const ColorFrameOptions*>(section.options);
    const bool line = (base.flags & VQCOLF_FLG_AS_LINE) != 0;
    const SIZE sizes[] = {{160, line ? 4 : 64}, {line ? 4 : 0, 64}};
    pictures->label = section.section + (line ? ": lying, standing" : ": normal");
    for (const SIZE& size : sizes) {
        if (size.cx == 0) continue;
        ColorFrameOptions o = base;
        o.options =
            (o.options & ~VQCOLF_OPT_SUBCLASS) | VQCOLF_OPT_CREATE | VQCOLF_OPT_INIT | VQCOLF_OPT_SETTEXT;
        o.creation.style = WS_CHILD | WS_VISIBLE;
        o.creation.rect = RECT{0, 0, size.cx, size.cy};
        std::snprintf(o.text, sizeof o.text, "%s", section.section.c_str());
        CVQ_ColorFrame frame;
        if (!frame.CreateFromTemplate(&host, 0xE110, &o)) return false;
        Add(pictures, SnapshotPicture(size.cx, size.cy, kGround,
                                      [&frame](CDC* dc, const RECT&) { frame.PaintFrame(dc); }));
        frame.DestroyWindow();
    }
    return !pictures->pictures.empty();
}

SmartPointer<CVQ_DIB> SnapshotWheel(CVQ_ColorWheel& wheel) {
    const CVQSize<int> size = wheel.GetSize();
    return SnapshotPicture(size.cx, size.cy, kGround, [&wheel](CDC* dc, const RECT& all) {
        const int saved = dc->SaveDC();
        wheel.RenderInto(dc);
        wheel.GetControlRC().BlitMode(dc, &all, 0, 255);
        dc->RestoreDC(saved);
    });
}

// Wheels: as made, after a pick up and to the left of the centre, and centred by a double click.
bool PictureLiveWheel(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_ColorWheel" || section.options == nullptr)
        return false;
    CLiveHost host;
    ColorWheelOptions o = *static_cast<const ColorWheelOptions*>(section.options);
    o.options = (o.options & ~VQCW_OPT_SUBCLASS) | VQCW_OPT_CREATE;
    o.creation.style = WS_CHILD | WS_VISIBLE;
    o.creation.rect = RECT{0, 0, 120, 120};
    CVQ_ColorWheel wheel;
    if (!wheel.CreateFromTemplate(&host, 0xE111, &o)) return false;
    pictures->label = section.section + ": as made, picked, centred";
    Add(pictures, SnapshotWheel(wheel));
    const HWND hwnd = wheel.GetSafeHwnd();
    ::SendMessageA(hwnd, WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(36, 40));
    ::SendMessageA(hwnd, WM_LBUTTONUP, 0, MAKELPARAM(36, 40));
    Add(pictures, SnapshotWheel(wheel));
    ::SendMessageA(hwnd, WM_LBUTTONDBLCLK, MK_LBUTTON, MAKELPARAM(36, 40));
    Add(pictures, SnapshotWheel(wheel));
    wheel.DestroyWindow();
    return !pictures->pictures.empty();
}

bool PictureLivePointField(LivePictures* pictures);

// Charts: as made (the cross in a corner) and after a click; the sheet's one point field follows them.
bool PictureLiveChart(const ControlTemplateEntry& section, LivePictures* pictures) {
    if (pictures == nullptr || section.className != "CVQ_FarbTafelCtrl" || section.options == nullptr)
        return false;
    CLiveHost host;
    FarbTafelCtrlOptions o = *static_cast<const FarbTafelCtrlOptions*>(section.options);
    o.options = (o.options & ~VQFTC_OPTION_SUBCLASS) | VQFTC_OPTION_CREATE;
    o.parent = &host;
    o.id = 0xE112;
    o.style = WS_CHILD | WS_VISIBLE;
    o.rect = RECT{0, 0, 96, 48};
    CVQ_FarbTafelCtrl chart;
    if (!chart.CreateFromTemplate(&o)) return false;
    chart.SetRanges(0, 255, 0, 255);
    const RECT& client = chart.GetClientRectangle();
    auto snapshot = [&chart, &client]() {
        return SnapshotPicture(client.right, client.bottom, kGround,
                               [&chart](CDC* dc, const RECT&) { chart.PaintChart(dc); });
    };
    pictures->label = section.section + ": as made, clicked";
    Add(pictures, snapshot());
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON,
                   MAKELPARAM(client.right / 3, client.bottom / 2));
    ::SendMessageA(chart.GetSafeHwnd(), WM_LBUTTONUP, 0, 0);
    Add(pictures, snapshot());
    chart.DestroyWindow();
    PictureLivePointField(pictures);
    return !pictures->pictures.empty();
}

// The point field has no template: it is pictured in the chart's row with four points, the second one
// pressed (hot, with its info box).
bool PictureLivePointField(LivePictures* pictures) {
    CLiveHost host;
    CSamplePointField field(&host);
    if (!field.Create(NULL, WS_CHILD | WS_VISIBLE, RECT{0, 0, 200, 140}, &host, 0xE113)) return false;
    field.Fill(200, 140);
    const POINT press = field.ValueToPixel(SamplePointValue(1));
    ::SendMessageA(field.GetSafeHwnd(), WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(press.x, press.y));
    pictures->label += "; a point field (no template): point 2 hot with its info box";
    Add(pictures,
        SnapshotPicture(200, 140, kGround, [&field](CDC* dc, const RECT&) { field.PaintField(dc); }));
    ::SendMessageA(field.GetSafeHwnd(), WM_LBUTTONUP, 0, MAKELPARAM(press.x, press.y));
    field.DestroyWindow();
    return !pictures->pictures.empty();
}

const LivePicturerRegistration frames(PictureLiveFrame);
const LivePicturerRegistration wheels(PictureLiveWheel);
const LivePicturerRegistration charts(PictureLiveChart);

} // namespace
