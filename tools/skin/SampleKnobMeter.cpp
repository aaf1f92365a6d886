// The sample skin's templates of the knobs and peak meters, and their images.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

#include <cmath>

namespace {

using namespace skingen;

const double kPi = 3.14159265358979323846;

void Line(HDC dc, int x0, int y0, int x1, int y1, COLORREF colour, int width) {
    HPEN pen = CreatePen(PS_SOLID, width, colour);
    HGDIOBJ old = SelectObject(dc, pen);
    MoveToEx(dc, x0, y0, nullptr);
    LineTo(dc, x1, y1);
    SelectObject(dc, old);
    DeleteObject(pen);
}

// Tick marks around a dial of radius r about (cx, cy), over the knob's 300-degree sweep.
void Ticks(HDC dc, int cx, int cy, int r, COLORREF colour) {
    for (int k = 0; k <= 10; ++k) {
        const double a = (30.0 + 30.0 * k) * kPi / 180.0; // clockwise from straight down
        const double s = std::sin(a);
        const double c = std::cos(a);
        Line(dc, cx - static_cast<int>(s * (r - 3)), cy + static_cast<int>(c * (r - 3)),
             cx - static_cast<int>(s * r), cy + static_cast<int>(c * r), colour, 1);
    }
}

// The pointer knob's face: a dark dial with ticks on a grey plate.
void KnobFace(HDC dc) {
    Fill(dc, 0, 0, 40, 40, RGB(64, 66, 74));
    Ticks(dc, 20, 20, 19, RGB(190, 190, 200));
    Ellipse(dc, 5, 5, 35, 35, RGB(30, 32, 40), RGB(120, 124, 140));
}

// The full-circle knob's face on the key colour (drawn leaving the key out).
void KnobRing(HDC dc) {
    Fill(dc, 0, 0, 40, 40, RGB(255, 0, 255));
    Ellipse(dc, 1, 1, 39, 39, RGB(40, 70, 110), RGB(150, 190, 240));
    Ellipse(dc, 9, 9, 31, 31, RGB(25, 40, 70), RGB(90, 120, 170));
}

// A film strip of 8 x 2 frames of 32 x 32: a dial whose lit arc and pointer follow the frame number.
void KnobStrip(HDC dc, bool enabled) {
    const COLORREF arc = enabled ? RGB(250, 170, 40) : RGB(120, 120, 120);
    const COLORREF cap = enabled ? RGB(60, 60, 70) : RGB(90, 90, 90);
    Fill(dc, 0, 0, 256, 64, RGB(48, 48, 54));
    for (int n = 0; n < 16; ++n) {
        const int x = (n % 8) * 32;
        const int y = (n / 8) * 32;
        const double angle = 30.0 + 300.0 * n / 15.0;
        for (int k = 0; k <= 30; ++k) {
            const double a = (30.0 + 10.0 * k) * kPi / 180.0;
            const bool lit = 30.0 + 10.0 * k <= angle;
            const int px = x + 16 - static_cast<int>(std::sin(a) * 13);
            const int py = y + 16 + static_cast<int>(std::cos(a) * 13);
            Fill(dc, px - 1, py - 1, px + 1, py + 1, lit ? arc : RGB(80, 80, 88));
        }
        Ellipse(dc, x + 7, y + 7, x + 25, y + 25, cap, RGB(20, 20, 24));
        const double a = angle * kPi / 180.0;
        Line(dc, x + 16, y + 16, x + 16 - static_cast<int>(std::sin(a) * 8), y + 16 + static_cast<int>(std::cos(a) * 8),
             enabled ? RGB(255, 255, 255) : RGB(170, 170, 170), 2);
    }
}

// One dial of the extended knob at x: a plate with a ring in the colour and a black well for the cap.
void Dial(HDC dc, int x, COLORREF ring) {
    Fill(dc, x, 0, x + 48, 48, RGB(56, 58, 66));
    Ellipse(dc, x + 3, 3, x + 45, 45, ring, RGB(90, 92, 100));
    Ellipse(dc, x + 10, 10, x + 38, 38, RGB(0, 0, 0), RGB(0, 0, 0));
}

// The extended knob's pieces side by side: the plate with its ring unlit, the same with the ring lit
// (the indicator) and an 18 x 18 cap on black, whose turned corners stay inside the plate's black well.
void KnobExtended(HDC dc) {
    Fill(dc, 0, 0, 120, 48, RGB(0, 0, 0));
    Dial(dc, 0, RGB(30, 56, 44));
    Dial(dc, 48, RGB(40, 210, 120));
    Ellipse(dc, 97, 1, 113, 17, RGB(200, 200, 206), RGB(120, 120, 130));
    Fill(dc, 104, 11, 106, 16, RGB(220, 40, 30)); // the mark points down at rest
}

// LEDs of a vertical meter of w x h: red at the top, yellow, green below; dark when unlit.
void MeterLeds(HDC dc, int w, int h, bool lit) {
    Fill(dc, 0, 0, w, h, RGB(16, 16, 18));
    for (int y = 0; y < h; y += 4) {
        const COLORREF on = y < h / 8 ? RGB(240, 50, 40) : y < h / 3 ? RGB(240, 210, 50) : RGB(60, 210, 80);
        const COLORREF off = y < h / 8 ? RGB(70, 24, 22) : y < h / 3 ? RGB(66, 60, 24) : RGB(24, 60, 30);
        Fill(dc, 0, y, w, y + 3, lit ? on : off);
    }
}

void MeterLedsHorizontal(HDC dc, int w, int h, bool lit) {
    Fill(dc, 0, 0, w, h, RGB(16, 16, 18));
    for (int x = 0; x < w; x += 4) {
        const COLORREF on = x >= w - w / 8 ? RGB(240, 50, 40) : x >= w - w / 3 ? RGB(240, 210, 50) : RGB(60, 210, 80);
        const COLORREF off = x >= w - w / 8 ? RGB(70, 24, 22) : x >= w - w / 3 ? RGB(66, 60, 24) : RGB(24, 60, 30);
        Fill(dc, x, 0, x + 3, h, lit ? on : off);
    }
}

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 20;
    part.images = {
        {"knob_face.bmp", 40, 40, KnobFace},
        {"knob_ring.bmp", 40, 40, KnobRing},
        {"knob_strip.bmp", 256, 64, [](HDC dc) { KnobStrip(dc, true); }},
        {"knob_strip_off.bmp", 256, 64, [](HDC dc) { KnobStrip(dc, false); }},
        {"knob_extended.bmp", 120, 48, KnobExtended},
        {"meter_off.bmp", 24, 160, [](HDC dc) { MeterLeds(dc, 24, 160, false); }},
        {"meter_on.bmp", 24, 160, [](HDC dc) { MeterLeds(dc, 24, 160, true); }},
        {"meter_off_h.bmp", 160, 16, [](HDC dc) { MeterLedsHorizontal(dc, 160, 16, false); }},
        {"meter_on_h.bmp", 160, 16, [](HDC dc) { MeterLedsHorizontal(dc, 160, 16, true); }},
        {"meter_progress.bmp", 40, 16, [](HDC dc) { Ramp(dc, 40, 16, RGB(120, 200, 255), RGB(30, 90, 160)); }},
    };
    // The skin reader knows images by the keys dib0 to dib99: this family's are dib30 to dib39.
    part.generalKeys = "dib30=knob_face.bmp\r\n"
                       "dib31=knob_ring.bmp\r\n"
                       "dib32=knob_strip.bmp\r\n"
                       "dib33=knob_strip_off.bmp\r\n"
                       "dib34=knob_extended.bmp\r\n"
                       "dib35=meter_off.bmp\r\n"
                       "dib36=meter_on.bmp\r\n"
                       "dib37=meter_off_h.bmp\r\n"
                       "dib38=meter_on_h.bmp\r\n"
                       "dib39=meter_progress.bmp\r\n";
    part.sections =
        "[Knob]\r\n"
        "controlClass=CVQ_Knob\r\n"
        "options=VQK_OPT_INIT|VQK_OPT_KNOBCOLOR|VQK_OPT_NEEDLEREDUCTION\r\n"
        "flags=VQK_MOUSEROTATE\r\n"
        "backgroundKnobDib=dib30\r\n"
        "placement=0,0,40,40\r\n"
        "colorPen=250,200,60\r\n"
        "colorDefault=120,200,255\r\n"
        "needleReduction=8\r\n"
        "\r\n"
        "[KnobFullCircle]\r\n"
        "controlClass=CVQ_Knob\r\n"
        "baseTemplate=Knob\r\n"
        "flags=VQK_360DEGREES|VQK_TRANSPARENT\r\n"
        "backgroundKnobDib=dib31\r\n"
        "\r\n"
        "[KnobStrip]\r\n"
        "controlClass=CVQ_Knob\r\n"
        "options=VQK_OPT_INIT|VQK_OPT_CINEMA|VQK_OPT_DIBDISABLED\r\n"
        "flags=VQK_CINEMA\r\n"
        "backgroundKnobDib=dib32\r\n"
        "disabledBackgroundKnobDib=dib33\r\n"
        "placement=0,0,32,32\r\n"
        "cinemadib.count=8,2\r\n"
        "\r\n"
        "[KnobExtended]\r\n"
        "controlClass=CVQ_Knob\r\n"
        "options=VQK_OPT_INIT|VQK_OPT_POSITIONINDICATORDIB|VQK_OPT_KNOBDIB\r\n"
        "flags=VQK_EXTENDEDDESIGN\r\n"
        "backgroundKnobDib=dib34\r\n"
        "placement=0,0,48,48\r\n"
        "PostionIndicatorDibPlacement=48,0,96,48\r\n"
        "knobDibPlacement=96,0,114,18\r\n"
        "\r\n"
        "[PeakMeter]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "options=VQPM_OPT_INIT|VQPM_OPT_SETBARS|VQPM_OPT_MAXCOLOR\r\n"
        "flags=VQP_DRAWPEAKMAX|VQP_DRAWSEPARATION\r\n"
        "backgroundPeakmeterDib=dib35\r\n"
        "ledPeakmeterDib=dib36\r\n"
        "placement=0,0,24,160\r\n"
        "range=100\r\n"
        "barCount=2\r\n"
        "barThickness=10\r\n"
        "barDistance=4\r\n"
        "barSeparationColor=0,0,0\r\n"
        "maxColor=255,255,255\r\n"
        "maxThickness=4\r\n"
        "\r\n"
        "[PeakMeterDb]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "baseTemplate=PeakMeter\r\n"
        "options=VQPM_OPT_INIT|VQPM_OPT_SETBARS|VQPM_OPT_MAXCOLOR|VQPM_OPT_HIGHLOWPOS\r\n"
        "flags=VQP_LOGARITHMIC|VQP_DRAWPEAKMAX|VQP_DRAWSEPARATION\r\n"
        "headBuffer=0\r\n"
        "\r\n"
        "[PeakMeterThreeZone]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "baseTemplate=PeakMeter\r\n"
        "options=VQPM_OPT_INIT|VQPM_OPT_SETBARS|VQPM_OPT_MAXCOLOR|VQPM_OPT_HIGHLOWPOS\r\n"
        "flags=VQP_KELPEAK|VQP_DRAWPEAKMAX|VQP_DRAWSEPARATION\r\n"
        "highLevel=-20\r\n"
        "lowLevel=-60\r\n"
        "\r\n"
        "[PeakMeterReverse]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "baseTemplate=PeakMeter\r\n"
        "flags=VQP_REVERSE|VQP_DRAWPEAKMAX|VQP_DRAWSEPARATION\r\n"
        "\r\n"
        "[PeakMeterCentred]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "baseTemplate=PeakMeter\r\n"
        "flags=VQP_REDUCTION|VQP_DRAWSEPARATION\r\n"
        "\r\n"
        "[PeakMeterHorizontal]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "options=VQPM_OPT_INIT|VQPM_OPT_SETBARS|VQPM_OPT_MAXCOLOR\r\n"
        "flags=VQP_HORIZONTAL|VQP_DRAWPEAKMAX|VQP_DRAWPEAKMAXDIB\r\n"
        "backgroundPeakmeterDib=dib37\r\n"
        "ledPeakmeterDib=dib38\r\n"
        "placement=0,0,160,16\r\n"
        "range=100\r\n"
        "barCount=2\r\n"
        "barThickness=7\r\n"
        "barDistance=2\r\n"
        "maxThickness=4\r\n"
        "\r\n"
        "[PeakMeterHorizontalReverse]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "baseTemplate=PeakMeterHorizontal\r\n"
        "flags=VQP_HORIZONTAL|VQP_REVERSE|VQP_DRAWPEAKMAX\r\n"
        "maxColor=255,255,255\r\n"
        "\r\n"
        "[PeakMeterBlend]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "options=VQPM_OPT_INIT|VQPM_OPT_SETBARS|VQPM_OPT_MAXCOLOR\r\n"
        "flags=VQP_USE_ALPHABLENDING|VQP_DRAWPEAKMAX\r\n"
        "backgroundPeakmeterDib=dib35\r\n"
        "ledPeakmeterDib=dib36\r\n"
        "placement=0,0,24,160\r\n"
        "range=100\r\n"
        "barCount=2\r\n"
        "barThickness=10\r\n"
        "barDistance=4\r\n"
        "maxColor=255,80,40\r\n"
        "maxThickness=4\r\n"
        "\r\n"
        "[PeakMeterProgress]\r\n"
        "controlClass=CVQ_PeakMeterCtrl\r\n"
        "baseTemplate=PeakMeterHorizontal\r\n"
        "options=VQPM_OPT_INIT|VQPM_OPT_SETBARS|VQPM_OPT_PROGRESSINDICATION\r\n"
        "flags=VQP_HORIZONTAL|VQP_PROGRESS_INDICATION\r\n"
        "progressIndicationDib=dib39\r\n"
        "progressIndicationDibPlacement=0,0,40,16\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
