// The sample skin's templates of the spin button and date/time control, with their images.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

// A 16 x 32 spin face: the up arrow in the upper half, the down arrow in the lower one.
std::function<void(HDC)> SpinFace(COLORREF top, COLORREF bottom, COLORREF frame, COLORREF arrow) {
    return [=](HDC dc) {
        for (int half = 0; half < 2; ++half) {
            // The upper half starts at row 0 and the lower at row 16, the same split as
            // placementUp and placementDown in [Spin].
            const int y0 = half * 16;
            Fill(dc, 0, y0, 16, y0 + 16, frame);
            // Each half has its own full gradient, so both buttons are lit alike. Rows 1 to 14
            // leave the frame colour visible as a one pixel border, as bordersUp and bordersDown
            // expect.
            for (int y = 1; y < 15; ++y) {
                const int t = y * 255 / 14;
                auto mix = [t](int a, int b) { return (a * (255 - t) + b * t) / 255; };
                Fill(dc, 1, y0 + y, 15, y0 + y + 1,
                     RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                         mix(GetBValue(top), GetBValue(bottom))));
            }
            for (int i = 0; i < 4; ++i) {
                // The strips grow from 2 to 8 pixels with i. The up arrow runs from its tip in row
                // 6 down to row 9, the down arrow from its tip in row 25 (16 + 9) up to row 22.
                const int row = half == 0 ? y0 + 6 + i : y0 + 9 - i;
                Fill(dc, 8 - i - 1, row, 8 + i + 1, row + 1, arrow);
            }
        }
    };
}

// A 16 x 20 drop face with a down arrow.
std::function<void(HDC)> DropFace(COLORREF top, COLORREF bottom, COLORREF frame) {
    return [=](HDC dc) {
        // The frame argument of 2 goes with genericDrawing.borders=2,2,2,2 in [DateTimeDrop];
        // change both together.
        Face(top, bottom, frame, 16, 20, 2)(dc);
        // Starts 8 pixels wide in row 8 and loses one at each end per row, down to 2 pixels in row
        // 11. The arrow colour is fixed, so normal and pressed differ just in their gradient.
        for (int i = 0; i < 4; ++i)
            Fill(dc, 4 + i, 8 + i, 12 - i, 9 + i, RGB(250, 250, 250));
    };
}

SampleSkinPart Make() {
    SampleSkinPart part;
    // The highest order among the sample parts, so the templates below end the skin text.
    part.order = 80;
    // The file names must match the ones in generalKeys letter for letter, as nothing here checks
    // them against each other.
    part.images = {
        {"spin_normal.bmp", 16, 32, SpinFace(RGB(120, 150, 200), RGB(40, 60, 110), RGB(20, 30, 60), RGB(240, 240, 240))},
        {"spin_pressed.bmp", 16, 32, SpinFace(RGB(40, 60, 110), RGB(120, 150, 200), RGB(20, 30, 60), RGB(250, 200, 60))},
        {"spin_hilite.bmp", 16, 32, SpinFace(RGB(170, 200, 250), RGB(80, 110, 170), RGB(250, 200, 60), RGB(20, 30, 60))},
        {"date_drop.bmp", 16, 20, DropFace(RGB(120, 150, 200), RGB(40, 60, 110), RGB(20, 30, 60))},
        {"date_drop_pressed.bmp", 16, 20, DropFace(RGB(40, 60, 110), RGB(120, 150, 200), RGB(20, 30, 60))},
        {"date_frame.bmp", 32, 24,
         [](HDC dc) {
             Fill(dc, 0, 0, 32, 24, RGB(235, 240, 250));
             Frame(dc, 32, 24, RGB(40, 60, 110), 2);
             // Has to come after the two pixel frame, of which it recolours the outer ring and
             // leaves the inner one blue.
             Frame(dc, 32, 24, RGB(20, 30, 60), 1);
         }},
    };
    // The skin reader knows images by dibNN keys; this part takes the numbers of its order.
    part.generalKeys = "dib80=spin_normal.bmp\r\n"
                       "dib81=spin_pressed.bmp\r\n"
                       "dib82=spin_hilite.bmp\r\n"
                       "dib83=date_drop.bmp\r\n"
                       "dib84=date_drop_pressed.bmp\r\n"
                       "dib85=date_frame.bmp\r\n";
    // Up and down name the same picture for each state, and only the placements pick the upper or
    // lower half. DateTime refers to DateTimeDrop and Spin by section name, so renaming either
    // needs a change there too.
    part.sections =
        "[Spin]\r\n"
        "controlClass=CVQ_SpinButtonCtrl\r\n"
        "options=VQSP_OPT_INIT|VQSP_OPT_SETDIBS\r\n"
        "flags=VQSP_FLAG_OWNERDRAWN\r\n"
        "defaultUpSpinButtonDib=dib80\r\n"
        "defaultDownSpinButtonDib=dib80\r\n"
        "pressedUpSpinButtonDib=dib81\r\n"
        "pressedDownSpinButtonDib=dib81\r\n"
        "highliteUpSpinButtonDib=dib82\r\n"
        "highliteDownSpinButtonDib=dib82\r\n"
        "placementUp=0,0,16,16\r\n"
        "placementDown=0,16,16,32\r\n"
        "bordersUp=1,1,1,1\r\n"
        "bordersDown=1,1,1,1\r\n"
        "\r\n"
        "[DateTimeDrop]\r\n"
        "controlClass=CVQ_UniButton\r\n"
        "options=VQB_OPT_INIT|VQB_OPT_PREGENERICSTRUCT\r\n"
        "standardButtonDib=dib83\r\n"
        "pressedButtonDib=dib84\r\n"
        "placement=0,0,16,20\r\n"
        "genericDrawing.borders=2,2,2,2\r\n"
        "genericDrawing.center=VQDIB_IMG_STRETCH\r\n"
        "\r\n"
        "[DateTime]\r\n"
        "controlClass=CVQ_DateTimeCtrl\r\n"
        "options=VQDTC_OPTION_INIT|VQDTC_OPTION_BACKGROUND|VQDTC_OPTION_NONCLIENTEDGE\r\n"
        "flags=VQDTC_FLAG_CUSTOMDROPDOWN|VQDTC_FLAG_CUSTOMSPIN\r\n"
        "dropdown.template=DateTimeDrop\r\n"
        "spin.template=Spin\r\n"
        "backgroundDateTimeDib=dib85\r\n"
        "background.borders=2,2,2,2\r\n"
        "background.center=VQDIB_IMG_STRETCH\r\n"
        "nonclientedge=2,2,2,2\r\n";
    return part;
}

// Its constructor calls Make before main starts, so Make must not rely on objects that other files
// set up at the same stage.
const SampleSkinPartRegistration registration(Make);

} // namespace
