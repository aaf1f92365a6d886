// The sample skin's templates of the colour wheel, colour frame and colour chart, and their images.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

// An 11 x 11 reticle: a dark ring with a light core.
void DrawReticle(HDC dc) {
    Fill(dc, 0, 0, 11, 11, RGB(250, 250, 250));
    Ellipse(dc, 0, 0, 11, 11, RGB(250, 250, 250), RGB(20, 20, 20));
    Ellipse(dc, 3, 3, 8, 8, RGB(20, 20, 20), RGB(20, 20, 20));
}

// A panel with a title band, framed like the nine-grid margins of the captioned frame.
void DrawFramePicture(HDC dc) {
    Ramp(dc, 64, 48, RGB(236, 240, 246), RGB(200, 208, 222));
    Fill(dc, 0, 0, 64, 16, RGB(40, 90, 150));
    Frame(dc, 64, 48, RGB(30, 50, 80), 2);
}

// Hue across, brightness down.
void DrawChart(HDC dc) {
    for (int x = 0; x < 128; ++x)
        for (int y = 0; y < 64; y += 4) {
            const int h = x * 6 * 255 / 128;
            const int sector = h / 255;
            const int f = h % 255;
            int r = 0, g = 0, b = 0;
            switch (sector) {
            case 0:
                r = 255, g = f;
                break;
            case 1:
                r = 255 - f, g = 255;
                break;
            case 2:
                g = 255, b = f;
                break;
            case 3:
                g = 255 - f, b = 255;
                break;
            case 4:
                r = f, b = 255;
                break;
            default:
                r = 255, b = 255 - f;
                break;
            }
            const int v = 255 - y * 3;
            Fill(dc, x, y, x + 1, y + 4, RGB(r * v / 255, g * v / 255, b * v / 255));
        }
}

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 30;
    part.images = {{"colour_reticle.bmp", 11, 11, DrawReticle},
                   {"colour_frame.bmp", 64, 48, DrawFramePicture},
                   {"colour_chart.bmp", 128, 64, DrawChart}};
    // The template cache reads images only from the keys dib0 to dib99: this family takes 70 to 72.
    part.generalKeys = "dib40=colour_reticle.bmp\r\n"
                       "dib41=colour_frame.bmp\r\n"
                       "dib42=colour_chart.bmp\r\n";
    part.sections =
        "[ColorFrame]\r\n"
        "controlClass=CVQ_ColorFrame\r\n"
        "options=VQCOLF_OPT_GRAPHIC|VQCOLF_OPT_GRAPHICS|VQCOLF_OPT_SETFONT|VQCOLF_OPT_CAPTIONHEIGHT\r\n"
        "graphicColorFrameDib=dib41\r\n"
        "placement=0,0,64,48\r\n"
        "graphics.Margins=4,16,4,4\r\n"
        "font=textFont\r\n"
        "captionColor=240,240,250\r\n"
        "captionHeight=16\r\n"
        "\r\n"
        "[ColorFramePlain]\r\n"
        "controlClass=CVQ_ColorFrame\r\n"
        "options=VQCOLF_OPT_SETFLAGS|VQCOLF_OPT_FRAMECOLOR\r\n"
        "flags=VQCOLF_FLG_SIMPLE\r\n"
        "frameColor=40,60,120\r\n"
        "\r\n"
        "[ColorFrameSolid]\r\n"
        "controlClass=CVQ_ColorFrame\r\n"
        "options=VQCOLF_OPT_SETFLAGS|VQCOLF_OPT_FRAMECOLOR|VQCOLF_OPT_BKGCOLOR\r\n"
        "flags=VQCOLF_FLG_SIMPLE|VQCOLF_FLG_SOLID\r\n"
        "frameColor=30,40,60\r\n"
        "backgroundColor=120,150,200\r\n"
        "\r\n"
        "[ColorFrameLine]\r\n"
        "controlClass=CVQ_ColorFrame\r\n"
        "options=VQCOLF_OPT_SETFLAGS\r\n"
        "flags=VQCOLF_FLG_AS_LINE\r\n"
        "\r\n"
        "[ColorWheel]\r\n"
        "controlClass=CVQ_ColorWheel\r\n"
        "options=VQCW_OPT_INIT|VQCW_OPT_RETICLE_GRAPHICS|VQCW_OPT_LINE_COLOR|VQCW_OPT_BACKGROUND_COLOR|"
        "VQCW_OPT_RETICLE_OFFSET\r\n"
        "flags=VQCW_FLG_ANTIALIASED_BACKGROUND|VQCW_FLG_MARK_FUNDAMENTAL_COLORS|VQCW_FLG_MOUSE_WHEEL_Y_"
        "INCREASE\r\n"
        "backgroundKnobDib=dib40\r\n"
        "reticle.placement=0,0,11,11\r\n"
        "lineColor=20,20,20\r\n"
        "backgroundColor=236,236,236\r\n"
        "reticleOffset=1\r\n"
        "\r\n"
        "[ColorWheelDim]\r\n"
        "controlClass=CVQ_ColorWheel\r\n"
        "options=VQCW_OPT_RETICLE_GRAPHICS|VQCW_OPT_BACKGROUND_COLOR|VQCW_OPT_SET_L_VALUE\r\n"
        "backgroundKnobDib=dib40\r\n"
        "backgroundColor=236,236,236\r\n"
        "lValue=128\r\n"
        "\r\n"
        "[ColorChart]\r\n"
        "controlClass=CVQ_FarbTafelCtrl\r\n"
        "options=VQFTC_OPTION_INIT\r\n"
        "backgroundFarbTafelDib=dib42\r\n"
        "placement=0,0,128,64\r\n"
        "flags=VQFTC_FLAG_BITMAPSIZE\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
