// The sample skin's templates of the scroll bar and edit box, with their images dib60 to dib66: arrow
// buttons, a proportional fader as track and thumb in both orientations, the edit frame.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

// Four 16 x 16 arrow faces side by side: up, down, left, right.
std::function<void(HDC)> Arrows(COLORREF top, COLORREF bottom, COLORREF frame, COLORREF arrow) {
    return [=](HDC dc) {
        // One picture holds the four buttons, and each cell gets its own frame so that a button
        // can be cut out by its placement alone.
        for (int k = 0; k < 4; ++k) {
            const int x0 = k * 16;
            Fill(dc, x0, 0, x0 + 16, 16, frame);
            // The shading stays inside rows 1 to 14 and columns 1 to 14 of the cell, which keeps a
            // one pixel border. That matches genericDrawing.borders=1,1,1,1 in the arrow
            // templates.
            for (int y = 1; y < 15; ++y) {
                const int t = y * 255 / 14;
                // Moves one channel from a to b as t goes from 0 to 255. With red 120 to 40, row 7
                // has t = 127 and gives (120 * 128 + 40 * 127) / 255 = 80.
                auto mix = [t](int a, int b) { return (a * (255 - t) + b * t) / 255; };
                Fill(dc, x0 + 1, y, x0 + 15, y + 1,
                     RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                         mix(GetBValue(top), GetBValue(bottom))));
            }
            // Each arrow is built from four strips, 2, 4, 6 and 8 pixels long, with i = 0 as the
            // tip.
            for (int i = 0; i < 4; ++i) {
                switch (k) {
                // Up: the tip is in row 6, columns 7 and 8 of the cell, and the base in row 9,
                // columns 4 to 11.
                case 0: Fill(dc, x0 + 7 - i, 6 + i, x0 + 9 + i, 7 + i, arrow); break;
                // Down: the same strips in reverse, from the tip in row 9 up to the base in row 6.
                case 1: Fill(dc, x0 + 7 - i, 9 - i, x0 + 9 + i, 10 - i, arrow); break;
                // Left and right use upright strips. Left has its tip in column 6 and its base in
                // column 9, right the other way round.
                case 2: Fill(dc, x0 + 6 + i, 7 - i, x0 + 7 + i, 9 + i, arrow); break;
                default: Fill(dc, x0 + 9 - i, 7 - i, x0 + 10 - i, 9 + i, arrow); break;
                }
            }
        }
    };
}

void Track(HDC dc, int width, int height) {
    // The fill covers the whole picture, so the frame has to follow it.
    Fill(dc, 0, 0, width, height, RGB(196, 204, 220));
    Frame(dc, width, height, RGB(150, 160, 184), 1);
}

// Takes its size from the caller, so one function serves the 16 x 24 upright and the 24 x 16 level
// thumb.
void Thumb(HDC dc, int width, int height) {
    Ramp(dc, width, height, RGB(120, 150, 200), RGB(40, 60, 110));
    Frame(dc, width, height, RGB(20, 30, 60), 1);
}

SampleSkinPart Make() {
    SampleSkinPart part;
    // Sorts after the menu and combo part (40) and before the lists (70), whose templates name
    // this part's [ScrollBar]. Renaming that section means changing [ListBox] and [RichEdit] as
    // well.
    part.order = 60;
    // A size appears three times for the track and thumb pictures: as the bitmap's size, in the
    // call that draws it and in the fader template's placement. Change them together.
    part.images = {
        {"scroll_track_v.bmp", 16, 64, [](HDC dc) { Track(dc, 16, 64); }},
        {"scroll_track_h.bmp", 64, 16, [](HDC dc) { Track(dc, 64, 16); }},
        {"scroll_thumb_v.bmp", 16, 24, [](HDC dc) { Thumb(dc, 16, 24); }},
        {"scroll_thumb_h.bmp", 24, 16, [](HDC dc) { Thumb(dc, 24, 16); }},
        {"scroll_arrows.bmp", 64, 16, Arrows(RGB(120, 150, 200), RGB(40, 60, 110), RGB(20, 30, 60), RGB(240, 240, 240))},
        {"scroll_arrows_pressed.bmp", 64, 16,
         Arrows(RGB(40, 60, 110), RGB(120, 150, 200), RGB(20, 30, 60), RGB(250, 200, 60))},
        // The edit's picture frames it and, stretched, fills its client area: a ramp without lines.
        {"edit_frame.bmp", 48, 24, [](HDC dc) { Ramp(dc, 48, 24, RGB(255, 255, 255), RGB(196, 208, 232)); }},
    };
    // The keys of the parts all end up in one [general] section, so a number used here must not be
    // used by another part.
    part.generalKeys = "dib60=scroll_track_v.bmp\r\n"
                       "dib61=scroll_track_h.bmp\r\n"
                       "dib62=scroll_thumb_v.bmp\r\n"
                       "dib63=scroll_thumb_h.bmp\r\n"
                       "dib64=scroll_arrows.bmp\r\n"
                       "dib65=scroll_arrows_pressed.bmp\r\n"
                       "dib66=edit_frame.bmp\r\n";
    std::string arrows;
    // The names must stay in the order of the switch in Arrows, because the index also selects the
    // cell.
    const char* const names[4] = {"Up", "Down", "Left", "Right"};
    for (int k = 0; k < 4; ++k) {
        // The cell's left and right edges: k = 2, the left arrow, gives 32 and 48 and so the
        // placement 32,0,48,16.
        const std::string x0 = std::to_string(k * 16), x1 = std::to_string(k * 16 + 16);
        // The std::string is needed to start the chain, since two character pointers can't be
        // added. The text ends with an empty line because the next section header follows
        // directly.
        arrows += std::string("[ScrollArrow") + names[k] +
                  "]\r\n"
                  "controlClass=CVQ_UniButton\r\n"
                  "options=VQB_OPT_INIT|VQB_OPT_PREGENERICSTRUCT\r\n"
                  "flags=VQB_BITMAP_SIZE\r\n"
                  "standardButtonDib=dib64\r\n"
                  "pressedButtonDib=dib65\r\n"
                  "placement=" +
                  x0 + ",0," + x1 +
                  ",16\r\n"
                  "genericDrawing.borders=1,1,1,1\r\n"
                  "genericDrawing.center=VQDIB_IMG_STRETCH\r\n"
                  "\r\n";
    }
    // The two scroll bars differ in their direction flag and in the arrow and fader templates they
    // name. EditScrolled names Edit as its base and, besides the class, spells out only its
    // options, extended flags and scroll bar keys, so colours and frame are written once, in
    // [Edit].
    part.sections =
        arrows +
        "[ScrollFaderV]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_INIT|VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_MINTHUMBSIZE\r\n"
        "flags=VQF_GADGETFADER\r\n"
        "backgroundFaderDib=dib60\r\n"
        "backgroundDIB.placement=0,0,16,64\r\n"
        "thumbFaderDib=dib62\r\n"
        "thumbDIB.placement=0,0,16,24\r\n"
        "minThumbSize=8\r\n"
        "\r\n"
        "[ScrollFaderH]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_INIT|VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_MINTHUMBSIZE\r\n"
        "flags=VQF_HORIZONTAL|VQF_GADGETFADER\r\n"
        "backgroundFaderDib=dib61\r\n"
        "backgroundDIB.placement=0,0,64,16\r\n"
        "thumbFaderDib=dib63\r\n"
        "thumbDIB.placement=0,0,24,16\r\n"
        "minThumbSize=8\r\n"
        "\r\n"
        "[ScrollBar]\r\n"
        "controlClass=CVQ_ScrollBar\r\n"
        "options=VQSB_OPT_INIT|VQSB_OPT_CREATEVQCONTROLS|VQSB_OPT_BUTTONLESS|VQSB_OPT_BUTTONMORE|VQSB_OPT_FADERSCROLL\r\n"
        "flags=VQSB_FLAG_USEVQCONTROLS|VQSB_FLAG_VERTICAL|VQSB_FLAG_NO_VQCONTROL_MESSAGES\r\n"
        "buttonLess.template=ScrollArrowUp\r\n"
        "buttonLess.style=WS_CHILD|WS_VISIBLE\r\n"
        "buttonMore.template=ScrollArrowDown\r\n"
        "buttonMore.style=WS_CHILD|WS_VISIBLE\r\n"
        "faderScroll.template=ScrollFaderV\r\n"
        "faderScroll.style=WS_CHILD|WS_VISIBLE\r\n"
        "\r\n"
        "[ScrollBarH]\r\n"
        "controlClass=CVQ_ScrollBar\r\n"
        "options=VQSB_OPT_INIT|VQSB_OPT_CREATEVQCONTROLS|VQSB_OPT_BUTTONLESS|VQSB_OPT_BUTTONMORE|VQSB_OPT_FADERSCROLL\r\n"
        "flags=VQSB_FLAG_USEVQCONTROLS|VQSB_FLAG_HORIZONTAL|VQSB_FLAG_NO_VQCONTROL_MESSAGES\r\n"
        "buttonLess.template=ScrollArrowLeft\r\n"
        "buttonLess.style=WS_CHILD|WS_VISIBLE\r\n"
        "buttonMore.template=ScrollArrowRight\r\n"
        "buttonMore.style=WS_CHILD|WS_VISIBLE\r\n"
        "faderScroll.template=ScrollFaderH\r\n"
        "faderScroll.style=WS_CHILD|WS_VISIBLE\r\n"
        "\r\n"
        "[Edit]\r\n"
        "controlClass=CVQ_Edit\r\n"
        "options=VQE_OPT_INITFLAGS|VQE_OPT_BACKGROUND|VQE_OPT_NONCLIENTEDGE|VQE_OPT_LEVELDISPLAY\r\n"
        "extendedFlags=VQE_XFLG_FIXSMEAREDCHARS\r\n"
        "textColor=20,30,60\r\n"
        "backgroundEditDib=dib66\r\n"
        "framePlacement=0,0,48,24\r\n"
        "frameMargins=4,4,4,4\r\n"
        "nonClientEdge=4,4,4,4\r\n"
        "levelDisplayColor=60,180,90\r\n"
        "levelBkgndColor=220,224,232\r\n"
        "levelOffset=0\r\n"
        "levelBarHeight=3\r\n"
        "\r\n"
        "[EditScrolled]\r\n"
        "controlClass=CVQ_Edit\r\n"
        "baseTemplate=Edit\r\n"
        "options=VQE_OPT_INITFLAGS|VQE_OPT_BACKGROUND|VQE_OPT_NONCLIENTEDGE|VQE_OPT_VQSCROLLBARV|"
        "VQE_OPT_CREATEVQSCROLLBARS|VQE_OPT_HIDESCROLLBARS\r\n"
        "extendedFlags=VQE_XFLG_USEVQSCROLLBARV|VQE_XFLG_FIXSMEAREDCHARS\r\n"
        "scrollBarV.template=ScrollBar\r\n"
        "scrollBarV.style=WS_CHILD|WS_VISIBLE|SBS_VERT\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
