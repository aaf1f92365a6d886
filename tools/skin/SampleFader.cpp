// The sample skin's templates of the faders, their images dib20 to dib29: one per look (horizontal,
// vertical, small, proportional, generic, position indicator) and the plain vertical one that the scroll
// bar's fader is based on.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

const COLORREF kKey = RGB(255, 0, 255);

void TrackH(HDC dc, int width, int height, COLORREF groove) {
    Ramp(dc, width, height, RGB(70, 74, 84), RGB(36, 38, 44));
    Fill(dc, 6, height / 2 - 2, width - 6, height / 2 + 2, groove);
    Fill(dc, 6, height / 2 - 2, width - 6, height / 2 - 1, RGB(10, 10, 12));
    Frame(dc, width, height, RGB(130, 134, 150), 1);
}

void TrackV(HDC dc, int width, int height) {
    Ramp(dc, width, height, RGB(36, 38, 44), RGB(70, 74, 84));
    Fill(dc, width / 2 - 2, 6, width / 2 + 2, height - 6, RGB(20, 20, 24));
    Frame(dc, width, height, RGB(130, 134, 150), 1);
}

// A keyed cap: the corners take the key colour.
void Thumb(HDC dc, int width, int height, COLORREF top, COLORREF bottom, COLORREF mark, bool vertical) {
    Ramp(dc, width, height, top, bottom);
    Frame(dc, width, height, RGB(30, 30, 36), 1);
    if (vertical)
        Fill(dc, 3, height / 2 - 1, width - 3, height / 2 + 1, mark);
    else
        Fill(dc, width / 2 - 1, 3, width / 2 + 1, height - 3, mark);
    Fill(dc, 0, 0, 1, 1, kKey);
    Fill(dc, width - 1, 0, width, 1, kKey);
    Fill(dc, 0, height - 1, 1, height, kKey);
    Fill(dc, width - 1, height - 1, width, height, kKey);
}

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 10;
    part.images = {
        {"fader_track_h.bmp", 160, 24, [](HDC dc) { TrackH(dc, 160, 24, RGB(20, 20, 24)); }},
        {"fader_track_v.bmp", 24, 160, [](HDC dc) { TrackV(dc, 24, 160); }},
        {"fader_thumb_h.bmp", 14, 22,
         [](HDC dc) { Thumb(dc, 14, 22, RGB(235, 235, 240), RGB(150, 152, 160), RGB(40, 40, 40), false); }},
        {"fader_thumb_v.bmp", 22, 14,
         [](HDC dc) { Thumb(dc, 22, 14, RGB(235, 235, 240), RGB(150, 152, 160), RGB(40, 40, 40), true); }},
        {"fader_thumb_def.bmp", 14, 22,
         [](HDC dc) { Thumb(dc, 14, 22, RGB(180, 240, 180), RGB(70, 150, 80), RGB(20, 70, 20), false); }},
        // The disabled thumbs side by side: horizontal 0,0,14,22 and vertical 14,0,36,14.
        {"fader_thumb_dis.bmp", 36, 22,
         [](HDC dc) {
             Fill(dc, 0, 0, 36, 22, kKey);
             Thumb(dc, 14, 22, RGB(150, 150, 150), RGB(110, 110, 110), RGB(90, 90, 90), false);
             HDC part = ::CreateCompatibleDC(dc);
             HBITMAP bitmap = ::CreateCompatibleBitmap(dc, 22, 14);
             HGDIOBJ old = ::SelectObject(part, bitmap);
             Thumb(part, 22, 14, RGB(150, 150, 150), RGB(110, 110, 110), RGB(90, 90, 90), true);
             ::BitBlt(dc, 14, 0, 22, 14, part, 0, 0, SRCCOPY);
             ::SelectObject(part, old);
             ::DeleteObject(bitmap);
             ::DeleteDC(part);
         }},
        {"fader_marker.bmp", 3, 24,
         [](HDC dc) {
             Fill(dc, 0, 0, 3, 24, RGB(250, 200, 60));
             Fill(dc, 1, 0, 2, 24, RGB(255, 240, 160));
         }},
        {"fader_gadget.bmp", 40, 14,
         [](HDC dc) {
             Ramp(dc, 40, 14, RGB(140, 170, 230), RGB(50, 80, 150));
             Fill(dc, 0, 0, 4, 14, RGB(250, 200, 60));
             Fill(dc, 36, 0, 40, 14, RGB(250, 200, 60));
             Frame(dc, 40, 14, RGB(20, 30, 60), 1);
         }},
        {"fader_lit.bmp", 160, 24, [](HDC dc) { TrackH(dc, 160, 24, RGB(60, 210, 110)); }},
        {"fader_generic.bmp", 32, 24,
         [](HDC dc) {
             Ramp(dc, 32, 24, RGB(90, 60, 40), RGB(40, 24, 16));
             Fill(dc, 0, 0, 8, 24, RGB(200, 120, 60));
             Fill(dc, 24, 0, 32, 24, RGB(200, 120, 60));
             Fill(dc, 8, 10, 24, 14, RGB(15, 10, 5));
         }},
    };
    part.generalKeys = "dib20=fader_track_h.bmp\r\n"
                       "dib21=fader_track_v.bmp\r\n"
                       "dib22=fader_thumb_h.bmp\r\n"
                       "dib23=fader_thumb_v.bmp\r\n"
                       "dib24=fader_thumb_def.bmp\r\n"
                       "dib25=fader_thumb_dis.bmp\r\n"
                       "dib26=fader_marker.bmp\r\n"
                       "dib27=fader_gadget.bmp\r\n"
                       "dib28=fader_lit.bmp\r\n"
                       "dib29=fader_generic.bmp\r\n";
    part.sections =
        "[Fader]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_PREGENERICSTRUCT\r\n"
        "backgroundFaderDib=dib1\r\n"
        "thumbFaderDib=dib2\r\n"
        "backgroundDIB.placement=0,0,16,96\r\n"
        "thumbDIB.placement=0,0,16,10\r\n"
        "genericBackground.borders=2,4,2,4\r\n"
        "\r\n"
        "[FaderHorizontal]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_BKGDIB|VQF_OPT_BKGDEF|VQF_OPT_THUMBDIB|VQF_OPT_THUMBDEF|VQF_OPT_THUMBDIS|VQF_OPT_INIT\r\n"
        "flags=VQF_HORIZONTAL|VQF_BACKBITMAPSIZE|VQF_SYNCHRONDRAWING|VQF_TRANSPARENT_THUMB\r\n"
        "backgroundFaderDib=dib20\r\n"
        "backgroundDIB.placement=0,0,160,24\r\n"
        "backgroundDefaultFaderDib=dib26\r\n"
        "backgroundDefaultDIB.placement=0,0,3,24\r\n"
        "thumbFaderDib=dib22\r\n"
        "thumbDIB.placement=0,0,14,22\r\n"
        "thumbDefaultFaderDib=dib24\r\n"
        "thumbDIBDefault.placement=0,0,14,22\r\n"
        "thumbDisabledFaderDib=dib25\r\n"
        "thumbDIBDisabled.placement=0,0,14,22\r\n"
        "\r\n"
        "[FaderVertical]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_THUMBDIS|VQF_OPT_INIT\r\n"
        "flags=VQF_BACKBITMAPSIZE|VQF_SYNCHRONDRAWING\r\n"
        "backgroundFaderDib=dib21\r\n"
        "backgroundDIB.placement=0,0,24,160\r\n"
        "thumbFaderDib=dib23\r\n"
        "thumbDIB.placement=0,0,22,14\r\n"
        "thumbDisabledFaderDib=dib25\r\n"
        "thumbDIBDisabled.placement=14,0,36,14\r\n"
        "\r\n"
        "[FaderSmall]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_NONE\r\n"
        "flags=VQF_HORIZONTAL|VQF_SMALLCONTROL|VQF_HILITE_ZERO\r\n"
        "\r\n"
        "[FaderProportional]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_THUMBMARGINS|VQF_OPT_MINTHUMBSIZE\r\n"
        "flags=VQF_HORIZONTAL|VQF_GADGETFADER\r\n"
        "backgroundFaderDib=dib20\r\n"
        "backgroundDIB.placement=0,0,160,24\r\n"
        "thumbFaderDib=dib27\r\n"
        "thumbDIB.placement=0,0,40,14\r\n"
        "thumbMargins=3,0,3,0\r\n"
        "minThumbSize=12\r\n"
        "\r\n"
        "[FaderGeneric]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_PREGENERIC|VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB\r\n"
        "flags=VQF_HORIZONTAL|VQF_GENERIC_GRAPHICS|VQF_TRANSPARENT_THUMB\r\n"
        "genericType=VQF_GENERIC_HORIZONTAL\r\n"
        "genericOffset=8,0,8,0\r\n"
        "backgroundFaderDib=dib29\r\n"
        "backgroundDIB.placement=0,0,32,24\r\n"
        "thumbFaderDib=dib22\r\n"
        "thumbDIB.placement=0,0,14,22\r\n"
        "\r\n"
        "[FaderIndicator]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_POSITIONINDICATORDIB\r\n"
        "flags=VQF_HORIZONTAL|VQF_BACKBITMAPSIZE|VQF_POSITIONINDICATOR|VQF_TRANSPARENT_THUMB\r\n"
        "backgroundFaderDib=dib20\r\n"
        "backgroundDIB.placement=0,0,160,24\r\n"
        "thumbFaderDib=dib22\r\n"
        "thumbDIB.placement=0,0,14,22\r\n"
        "postionIndicatorDib=dib28\r\n"
        "postionIndicatorDib.placement=0,0,160,24\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
