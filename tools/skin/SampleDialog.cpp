// The sample skin's templates of the skinned dialog: a nine-grid background with a caption band, round
// corners, a bitmap-font caption, a darkening surface and a close button of its own.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

const COLORREF kBand = RGB(34, 84, 150);

void DrawBackground(HDC dc) {
    Ramp(dc, 96, 72, RGB(70, 80, 100), RGB(28, 32, 42));
    Fill(dc, 0, 0, 96, 24, kBand);
    Fill(dc, 0, 23, 96, 24, RGB(120, 160, 220));
    Frame(dc, 96, 72, RGB(190, 200, 225), 2);
}

// A 16 x 16 close face: a cross on a round plate.
std::function<void(HDC)> CloseFace(COLORREF plate, COLORREF cross) {
    return [plate, cross](HDC dc) {
        Fill(dc, 0, 0, 16, 16, kBand);
        Ellipse(dc, 0, 0, 16, 16, plate, RGB(230, 230, 240));
        for (int i = 0; i < 8; ++i) {
            Fill(dc, 4 + i, 4 + i, 6 + i, 5 + i, cross);
            Fill(dc, 10 - i, 4 + i, 12 - i, 5 + i, cross);
        }
    };
}

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 50;
    part.images = {{"dialog_back.bmp", 96, 72, DrawBackground},
                   {"dialog_close.bmp", 16, 16, CloseFace(RGB(180, 50, 50), RGB(255, 255, 255))},
                   {"dialog_close_down.bmp", 16, 16, CloseFace(RGB(110, 20, 20), RGB(255, 210, 210))}};
    // The template file's image table holds the dibN keys only: the dialog takes 50 to 52.
    part.generalKeys = "dib50=dialog_back.bmp\r\n"
                       "dib51=dialog_close.bmp\r\n"
                       "dib52=dialog_close_down.bmp\r\n";
    part.sections =
        "[Dialog]\r\n"
        "controlClass=CVQ_BeautyDialog\r\n"
        "options=VQBDLG_OPT_INIT|VQBDLG_OPT_PREINITGENERIC|VQBDLG_OPT_BACKGROUNDDIB|VQBDLG_OPT_REGIONCORNERS|"
        "VQBDLG_OPT_CAPTIONFONT|VQBDLG_OPT_CAPTIONBARHEIGHT|VQBDLG_OPT_DARKEN_SURFACE|VQBDLG_OPT_"
        "DIALOGBORDER\r\n"
        "flags=VQBDLG_FLG_GENERICDRAWING|VQBDLG_FLG_NO_DLGFRAME|VQBDLG_FLG_DRAGNDROP|VQBDLG_FLG_CLOSE_BUTTON|"
        "VQBDLG_FLG_CREATE_DECORATIONWINDOW\r\n"
        "backgroundDialogDib=dib50\r\n"
        "backgroundplacement=0,0,96,72\r\n"
        "background.borders=8,26,8,8\r\n"
        "background.center=VQDIB_IMG_STRETCH\r\n"
        "background.left=VQDIB_IMG_STRETCH\r\n"
        "background.top=VQDIB_IMG_STRETCH\r\n"
        "background.right=VQDIB_IMG_STRETCH\r\n"
        "background.bottom=VQDIB_IMG_STRETCH\r\n"
        "backgroundColor=28,32,42\r\n"
        "regionCorners=14,14\r\n"
        "caption.flags=VQBDLG_CFM_USEDIALOGTEXT\r\n"
        "caption.path=font.bmp\r\n"
        "caption.fontcolor=255,255,255\r\n"
        "caption.inactivecolor=150,165,190\r\n"
        "caption.background=34,84,150\r\n"
        "caption.height=16\r\n"
        "caption.position=10,4\r\n"
        "captionbar=24\r\n"
        "dialogBorders=4,4,4,4\r\n"
        "darkensurface.targetAlpha=150\r\n"
        "darkensurface.blendInDuration=200\r\n"
        "darkensurface.blendColor=0,0,0\r\n"
        "closeButtonTemplate=DialogClose\r\n"
        "\r\n"
        "[DialogClose]\r\n"
        "controlClass=CVQ_UniButton\r\n"
        "options=VQB_OPT_INIT\r\n"
        "extendedFlags=VQB_XFLG_CLOSEBUTTON\r\n"
        "standardButtonDib=dib51\r\n"
        "pressedButtonDib=dib52\r\n"
        "hiliteButtonDib=dib51\r\n"
        "placement=0,0,16,16\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
