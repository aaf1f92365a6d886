// The sample skin's templates of the popup menu and combo box.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

// A 64 x 22 combo face: a rounded field on the left and a drop arrow part of 18 pixels at the right.
std::function<void(HDC)> ComboFace(COLORREF top, COLORREF bottom, COLORREF frame, COLORREF arrowTop,
                                   COLORREF arrowBottom, COLORREF arrow) {
    // The colours are captured by value because the returned function runs later, when
    // WriteDrawnBitmap calls it and ComboFace's parameters are long gone.
    return [=](HDC dc) {
        // Face also returns a drawing function, which is called at once. It gets 48 columns
        // although the arrow part starts at column 46, so the next fill has to come second to
        // cover the last two.
        Face(top, bottom, frame, 48, 22, 1)(dc);
        Fill(dc, 46, 0, 64, 22, frame);
        // Rows 1 to 20 and columns 47 to 62 are shaded, which leaves one pixel of the frame colour
        // around the arrow part.
        for (int y = 1; y < 21; ++y) {
            // t is 12 in row 1 and 255 in row 20, so the last row is exactly arrowBottom.
            const int t = y * 255 / 20;
            // Blends one colour channel in whole numbers. For the normal face's red, 90 to 40, row
            // 10 has t = 127 and gives (90 * 128 + 40 * 127) / 255 = 65.
            auto mix = [t](int a, int b) { return (a * (255 - t) + b * t) / 255; };
            Fill(dc, 47, y, 63, y + 1,
                 RGB(mix(GetRValue(arrowTop), GetRValue(arrowBottom)), mix(GetGValue(arrowTop), GetGValue(arrowBottom)),
                     mix(GetBValue(arrowTop), GetBValue(arrowBottom))));
        }
        // Each row loses a pixel at both ends: row 9 spans columns 51 to 58 and row 12 only 54 and
        // 55. The arrow points down and is centred on column edge 55, the middle of 46 to 64.
        for (int i = 0; i < 4; ++i)
            Fill(dc, 51 + i, 9 + i, 59 - i, 10 + i, arrow);
    };
}

// Runs once, from the registration object below. It only stores the drawing functions; nothing is
// painted until WriteSampleSkin goes through the images.
SampleSkinPart Make() {
    SampleSkinPart part;
    // Parts are sorted by ascending order, so these keys and templates come before those of the
    // parts with 60, 70 and 80.
    part.order = 40;
    // Width and height set the size of the bitmap, while ComboFace draws a fixed 64 x 22, so the
    // two must agree. The pressed face swaps both pairs of gradient colours of the normal one.
    part.images = {
        {"combo_normal.bmp", 64, 22,
         ComboFace(RGB(70, 80, 100), RGB(30, 35, 50), RGB(15, 15, 25), RGB(90, 120, 180), RGB(40, 60, 110),
                   RGB(240, 240, 240))},
        {"combo_pressed.bmp", 64, 22,
         ComboFace(RGB(30, 35, 50), RGB(70, 80, 100), RGB(15, 15, 25), RGB(40, 60, 110), RGB(90, 120, 180),
                   RGB(250, 200, 60))},
        {"combo_hilite.bmp", 64, 22,
         ComboFace(RGB(90, 100, 125), RGB(45, 50, 70), RGB(250, 200, 60), RGB(120, 150, 210), RGB(60, 80, 140),
                   RGB(250, 250, 250))},
        {"combo_disabled.bmp", 64, 22,
         ComboFace(RGB(90, 90, 95), RGB(70, 70, 75), RGB(50, 50, 55), RGB(100, 100, 105), RGB(80, 80, 85),
                   RGB(140, 140, 140))},
        {"combo_drop.bmp", 16, 20,
         [](HDC dc) {
             Face(RGB(90, 120, 180), RGB(40, 60, 110), RGB(15, 15, 25), 16, 20, 1)(dc);
             // The same shrinking arrow, centred on column edge 8 of the 16 pixel button: columns
             // 4 to 11 in row 8, columns 7 and 8 in row 11.
             for (int i = 0; i < 4; ++i)
                 Fill(dc, 4 + i, 8 + i, 12 - i, 9 + i, RGB(240, 240, 240));
         }},
        {"combo_drop_pressed.bmp", 16, 20,
         [](HDC dc) {
             Face(RGB(40, 60, 110), RGB(90, 120, 180), RGB(15, 15, 25), 16, 20, 1)(dc);
             for (int i = 0; i < 4; ++i)
                 Fill(dc, 4 + i, 8 + i, 12 - i, 9 + i, RGB(250, 200, 60));
         }},
        {"combo_frame.bmp", 24, 24,
         [](HDC dc) {
             // The same colour as the backgroundColor of [ComboEdit], so the edit field blends
             // into the frame's inside.
             Fill(dc, 0, 0, 24, 24, RGB(235, 240, 250));
             Frame(dc, 24, 24, RGB(40, 60, 110), 2);
             // Drawn after the two pixel frame to darken just its outer ring; in the other order
             // the blue frame would cover it.
             Frame(dc, 24, 24, RGB(15, 15, 25), 1);
         }},
    };
    // The skin reader knows images by dibNN keys; this part takes the numbers of its order.
    part.generalKeys = "dib70=combo_normal.bmp\r\n"
                       "dib71=combo_pressed.bmp\r\n"
                       "dib72=combo_hilite.bmp\r\n"
                       "dib73=combo_disabled.bmp\r\n"
                       "dib74=combo_drop.bmp\r\n"
                       "dib75=combo_drop_pressed.bmp\r\n"
                       "dib76=combo_frame.bmp\r\n";
    // Templates refer to each other by section name: ComboBox to Menu, ComboCustom to ComboDrop
    // and ComboEdit. The placements are pixel rectangles in the pictures above, so the split at
    // column 46 has to change here and in ComboFace together.
    part.sections =
        "[Menu]\r\n"
        "controlClass=CVQ_Menu\r\n"
        "options=VQM_OPT_MENUFLAGS|VQM_OPT_ITEMMARGINS|VQM_OPT_TEXTCOLOR|VQM_OPT_TEXTCOLORDISABLED|"
        "VQM_OPT_TEXTFONT|VQM_OPT_TEXTHEIGHT|VQM_OPT_HEADLINEITEM|VQM_OPT_DEFAULTITEM\r\n"
        "flags=VQM_DEFAULT_FLAGS|VQM_FLG_NOMNEMONICS\r\n"
        "ItemMargins=2,2,6,2\r\n"
        "TextHeight=13\r\n"
        "SelTextHeight=13\r\n"
        "TextColor=230,230,230\r\n"
        "SelTextColor=255,255,255\r\n"
        "TextColorDisabled=110,110,120\r\n"
        "BkgColor=30,30,40\r\n"
        "SelBkgColor=50,90,160\r\n"
        "HeadColor=20,20,28\r\n"
        "HeadTextColor=250,200,60\r\n"
        "HeadULColor=250,200,60\r\n"
        "DefaultItemColor=255,255,255\r\n"
        "SelDefaultItemColor=255,255,255\r\n"
        "font.name=Arial\r\n"
        "font.height=-11\r\n"
        "fontDefault.name=Arial\r\n"
        "fontDefault.height=-13\r\n"
        "fontDefault.weight=700\r\n"
        "\r\n"
        "[ComboBox]\r\n"
        "controlClass=CVQ_ComboBox\r\n"
        "options=VQCB_OPT_CREATE|VQCB_OPT_INIT|VQCB_OPT_MENUPROPS|VQCB_OPT_TEXTCOLOR|VQCB_OPT_MENUCOLOR|"
        "VQCB_OPT_MOUSEOVERSTATE|VQCB_OPT_SETDISABLED|VQCB_OPT_MENUALIGN|VQCB_OPT_LEFTPIXELS\r\n"
        "style=WS_CHILD|WS_VISIBLE|WS_VSCROLL|CBS_DROPDOWNLIST\r\n"
        "comboBoxFlags=VQCB_STYLE_OTHER|VQCB_STYLE_ENABLE_DISABLE|VQCB_LEAVE_SELECTION|VQCB_INTERPRET_SEPARATOR\r\n"
        "standardComboBoxDib=dib70\r\n"
        "pressedComboBoxDib=dib71\r\n"
        "hiliteComboBoxDib=dib72\r\n"
        "disabledComboBoxDib=dib73\r\n"
        "comboDIB.placement=0,0,46,22\r\n"
        "buttonDIB.placement=46,0,64,22\r\n"
        "comboMouseOverDIB.placement=0,0,64,22\r\n"
        "comboDisabledDIB.placement=0,0,64,22\r\n"
        "leftPixels=6\r\n"
        "buttonFlags=VQCB_DEFAULT_BUTTONFLAGS|VQB_GENERIC_GRAPHICS\r\n"
        "buttonXFlags=VQCB_DEFAULT_BUTTONXFLAGS\r\n"
        "textColor=255,255,255\r\n"
        "selectedTextColor=250,200,60\r\n"
        "backgroundColor=30,30,40\r\n"
        "backgroundSelectedColor=50,90,160\r\n"
        "menuAlign=VQCB_MENUALIGN_BOTTOMLEFT\r\n"
        "menuTemplate=Menu\r\n"
        "\r\n"
        "[ComboDrop]\r\n"
        "controlClass=CVQ_UniButton\r\n"
        "options=VQB_OPT_INIT|VQB_OPT_PREGENERICSTRUCT\r\n"
        "standardButtonDib=dib74\r\n"
        "pressedButtonDib=dib75\r\n"
        "placement=0,0,16,20\r\n"
        "genericDrawing.borders=2,2,2,2\r\n"
        "genericDrawing.center=VQDIB_IMG_STRETCH\r\n"
        "\r\n"
        "[ComboCustom]\r\n"
        "controlClass=CVQ_ComboBox\r\n"
        "options=VQCB_OPT_CREATE|VQCB_OPT_CUSTOMCOMBO\r\n"
        "style=WS_CHILD|WS_VISIBLE|WS_VSCROLL|CBS_DROPDOWN\r\n"
        "custom.template=ComboDrop\r\n"
        "custom.edit=ComboEdit\r\n"
        "customBkgComboBoxDib=dib76\r\n"
        "custom.background.borders=2,2,2,2\r\n"
        "custom.background.center=VQDIB_IMG_STRETCH\r\n"
        "\r\n"
        "[ComboEdit]\r\n"
        "controlClass=CVQ_Edit\r\n"
        "options=VQE_OPT_CUSTOMCOLORS\r\n"
        "textColor=20,30,60\r\n"
        "backgroundColor=235,240,250\r\n"
        "dialogColor=235,240,250\r\n";
    return part;
}

// Constructing this object is what adds the part to the skin. Nothing else refers to it, so the
// file must be linked in directly; from a static library the linker may leave it out.
const SampleSkinPartRegistration registration(Make);

} // namespace
