#include "tools/skin/SkinGenerator.h"

#include <cstdio>
#include <vector>

namespace {

void Fill(HDC dc, int left, int top, int right, int bottom, COLORREF color) {
    RECT rect = {left, top, right, bottom};
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(dc, &rect, brush);
    DeleteObject(brush);
}

// A vertical ramp from top colour to bottom colour.
void Ramp(HDC dc, int width, int height, COLORREF top, COLORREF bottom) {
    for (int y = 0; y < height; ++y) {
        const int t = height > 1 ? y * 255 / (height - 1) : 0;
        auto mix = [t](int a, int b) { return (a * (255 - t) + b * t) / 255; };
        Fill(dc, 0, y, width, y + 1,
             RGB(mix(GetRValue(top), GetRValue(bottom)), mix(GetGValue(top), GetGValue(bottom)),
                 mix(GetBValue(top), GetBValue(bottom))));
    }
}

void Frame(HDC dc, int width, int height, COLORREF color, int thickness) {
    for (int i = 0; i < thickness; ++i) {
        Fill(dc, i, i, width - i, i + 1, color);
        Fill(dc, i, height - i - 1, width - i, height - i, color);
        Fill(dc, i, i, i + 1, height - i, color);
        Fill(dc, width - i - 1, i, width - i, height - i, color);
    }
}

void Ellipse(HDC dc, int left, int top, int right, int bottom, COLORREF fill, COLORREF pen) {
    HBRUSH brush = CreateSolidBrush(fill);
    HPEN line = CreatePen(PS_SOLID, 2, pen);
    HGDIOBJ oldBrush = SelectObject(dc, brush);
    HGDIOBJ oldPen = SelectObject(dc, line);
    ::Ellipse(dc, left, top, right, bottom);
    SelectObject(dc, oldBrush);
    SelectObject(dc, oldPen);
    DeleteObject(brush);
    DeleteObject(line);
}

// A face with a frame as thick as the nine-grid borders of the sample templates.
std::function<void(HDC)> Face(COLORREF top, COLORREF bottom, COLORREF frame, int width = 48, int height = 24,
                              int thickness = 4) {
    return [=](HDC dc) {
        Ramp(dc, width, height, top, bottom);
        Frame(dc, width, height, frame, thickness);
    };
}

struct SampleImage {
    const char* file;
    int width;
    int height;
    std::function<void(HDC)> draw;
};

std::vector<SampleImage> SampleImages() {
    return {
        {"standard.bmp", 48, 24, Face(RGB(120, 150, 200), RGB(40, 60, 110), RGB(20, 30, 60))},
        {"pressed.bmp", 48, 24, Face(RGB(40, 60, 110), RGB(120, 150, 200), RGB(20, 30, 60))},
        {"hilite.bmp", 48, 24, Face(RGB(170, 200, 250), RGB(80, 110, 170), RGB(250, 200, 60))},
        {"disabled.bmp", 48, 24, Face(RGB(170, 170, 170), RGB(110, 110, 110), RGB(90, 90, 90))},
        {"knob.bmp", 40, 40,
         [](HDC dc) {
             Fill(dc, 0, 0, 40, 40, RGB(255, 0, 255));
             Ellipse(dc, 2, 2, 38, 38, RGB(70, 70, 80), RGB(200, 200, 210));
             Fill(dc, 19, 4, 21, 16, RGB(250, 200, 60));
         }},
        {"fader.bmp", 16, 96,
         [](HDC dc) {
             Ramp(dc, 16, 96, RGB(30, 30, 30), RGB(80, 80, 80));
             Fill(dc, 7, 4, 9, 92, RGB(10, 10, 10));
             Frame(dc, 16, 96, RGB(140, 140, 140), 2);
         }},
        {"thumb.bmp", 16, 10, Face(RGB(230, 230, 230), RGB(150, 150, 150), RGB(60, 60, 60), 16, 10, 2)},
        {"meter.bmp", 12, 64,
         [](HDC dc) {
             for (int y = 0; y < 64; y += 4)
                 Fill(dc, 1, y, 11, y + 3,
                      y < 16   ? RGB(230, 40, 30)
                      : y < 32 ? RGB(240, 220, 40)
                               : RGB(40, 200, 60));
         }},
        {"dialog.bmp", 64, 48,
         [](HDC dc) {
             Ramp(dc, 64, 48, RGB(60, 70, 90), RGB(20, 24, 30));
             Fill(dc, 0, 0, 64, 10, RGB(30, 90, 160));
             Frame(dc, 64, 48, RGB(200, 200, 220), 3);
         }},
        {"icons.bmp", 64, 16,
         [](HDC dc) {
             // Four frames of a dot that grows; magenta is left out when drawn.
             Fill(dc, 0, 0, 64, 16, RGB(255, 0, 255));
             for (int frame = 0; frame < 4; ++frame) {
                 const int r = 2 + frame * 2;
                 Ellipse(dc, frame * 16 + 8 - r, 8 - r, frame * 16 + 8 + r, 8 + r, RGB(250, 200, 60),
                         RGB(120, 60, 20));
             }
         }},
        {"arrows.bmp", 16, 16,
         [](HDC dc) {
             Ramp(dc, 16, 16, RGB(200, 200, 200), RGB(120, 120, 120));
             for (int i = 0; i < 5; ++i)
                 Fill(dc, 8 - i, 5 + i, 8 + i + 1, 6 + i, RGB(20, 20, 20));
         }},
    };
}

} // namespace

bool WriteDrawnBitmap(const std::string& path, int width, int height, const std::function<void(HDC)>& draw) {
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    info.bmiHeader.biWidth = width;
    info.bmiHeader.biHeight = height;
    info.bmiHeader.biPlanes = 1;
    info.bmiHeader.biBitCount = 24;
    info.bmiHeader.biCompression = BI_RGB;
    void* bits = nullptr;
    HDC screen = GetDC(nullptr);
    HDC dc = CreateCompatibleDC(screen);
    ReleaseDC(nullptr, screen);
    HBITMAP bitmap = CreateDIBSection(dc, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
    if (!dc || !bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
        return false;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    if (draw) draw(dc);
    GdiFlush();
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    info.bmiHeader.biSizeImage = imageSize;
    bool ok = false;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        ok = std::fwrite(&file, sizeof(file), 1, out) == 1 &&
             std::fwrite(&info.bmiHeader, sizeof(BITMAPINFOHEADER), 1, out) == 1 &&
             std::fwrite(bits, 1, imageSize, out) == imageSize;
        ok = std::fclose(out) == 0 && ok;
    }
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ok;
}

bool WriteSampleSkin(const std::string& folder) {
    for (const SampleImage& image : SampleImages())
        if (!WriteDrawnBitmap(folder + image.file, image.width, image.height, image.draw)) return false;
    const std::string region =
        "[REGION1]\r\nregionPoint0=(0,0,0,0)(-1,0,0,0)\r\nregionPoint1=(-1,-1,0,0)(0,-1,0,0)\r\n";
    const std::string text = SampleSkinText();
    for (const auto& file : {std::make_pair(std::string("region.ini"), region),
                             std::make_pair(std::string("sample.skin"), text)}) {
        FILE* out = std::fopen((folder + file.first).c_str(), "wb");
        if (!out) return false;
        const bool written =
            std::fwrite(file.second.data(), 1, file.second.size(), out) == file.second.size();
        if (std::fclose(out) != 0 || !written) return false;
    }
    return true;
}

std::string SampleSkinText() {
    return "[general]\r\n"
           "dibStandard=standard.bmp\r\n"
           "dibPressed=pressed.bmp\r\n"
           "dibHilite=hilite.bmp\r\n"
           "dibDisabled=disabled.bmp\r\n"
           "dib0=knob.bmp\r\n"
           "dib1=fader.bmp\r\n"
           "dib2=thumb.bmp\r\n"
           "dib3=meter.bmp\r\n"
           "dib4=dialog.bmp\r\n"
           "dib5=arrows.bmp\r\n"
           "dib6=icons.bmp\r\n"
           "frameColor=200,200,220\r\n"
           "textFont.name=Arial\r\n"
           "textFont.height=-12\r\n"
           "textFont.weight=700\r\n"
           "\r\n"
           "[Button]\r\n"
           "controlClass=CVQ_UniButton\r\n"
           "options=VQB_OPT_PREGENERICSTRUCT|VQB_OPT_SETFONT|VQB_OPT_TEXTCOLOR|VQB_OPT_TEXTFORMAT\r\n"
           "placement=0,0,48,24\r\n"
           "genericDrawing.borders=4,4,4,4\r\n"
           "genericDrawing.center=VQDIB_IMG_STRETCH\r\n"
           "font=textFont\r\n"
           "textColor=255,255,255\r\n"
           "textFormat=DT_CENTER|DT_VCENTER|DT_SINGLELINE\r\n"
           "\r\n"
           "[Static]\r\n"
           "controlClass=CVQ_Static\r\n"
           "options=VQS_OPT_PREGENERICSTRUCT|VQS_OPT_BKGCOLOR\r\n"
           "backgroundStaticDib=dib4\r\n"
           "placement=0,0,64,48\r\n"
           "genericStruct.borders=3,10,3,3\r\n"
           "backgroundColor=frameColor\r\n"
           "\r\n"
           "[StaticIcon]\r\n"
           "controlClass=CVQ_Static\r\n"
           "options=VQS_OPT_BKGCOLOR|VQS_OPT_SETICONDIB|VQS_OPT_SETICONOFFSET|VQS_OPT_SETICONANIMATION\r\n"
           "flags=VQS_USER_BACKGRND|VQS_TEXTALIGN_RIGHT\r\n"
           "backgroundColor=40,70,120\r\n"
           "textColor=255,255,255\r\n"
           "iconStaticDib=dib6\r\n"
           "iconPlacement=0,0,64,16\r\n"
           "iconCount=4\r\n"
           "iconOffset=6,8,0,0\r\n"
           "iconAnimation=0,3,0,100\r\n"
           "\r\n"
           "[Fader]\r\n"
           "controlClass=CVQ_Fader\r\n"
           "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_PREGENERICSTRUCT\r\n"
           "backgroundFaderDib=dib1\r\n"
           "thumbFaderDib=dib2\r\n"
           "backgroundDIB.placement=0,0,16,96\r\n"
           "thumbDIB.placement=0,0,16,10\r\n"
           "genericBackground.borders=2,4,2,4\r\n"
           "\r\n"
           "[Knob]\r\n"
           "controlClass=CVQ_Knob\r\n"
           "options=VQK_OPT_INIT|VQK_OPT_KNOBCOLOR\r\n"
           "backgroundKnobDib=dib0\r\n"
           "placement=0,0,40,40\r\n"
           "colorPen=250,200,60\r\n"
           "\r\n"
           "[PeakMeter]\r\n"
           "controlClass=CVQ_PeakMeterCtrl\r\n"
           "options=VQPM_OPT_SETBARS\r\n"
           "backgroundPeakmeterDib=dib3\r\n"
           "ledPeakmeterDib=dib3\r\n"
           "placement=0,0,12,64\r\n"
           "range=60\r\n"
           "barCount=16\r\n"
           "\r\n"
           "[ColorFrame]\r\n"
           "controlClass=CVQ_ColorFrame\r\n"
           "options=VQCOLF_OPT_GRAPHIC|VQCOLF_OPT_GRAPHICS|VQCOLF_OPT_FRAMECOLOR\r\n"
           "graphicColorFrameDib=dib4\r\n"
           "placement=0,0,64,48\r\n"
           "graphics.Margins=3,10,3,3\r\n"
           "frameColor=frameColor\r\n"
           "\r\n"
           "[ColorWheel]\r\n"
           "controlClass=CVQ_ColorWheel\r\n"
           "options=VQCW_OPT_SET_L_VALUE\r\n"
           "backgroundKnobDib=dib0\r\n"
           "lValue=128\r\n"
           "\r\n"
           "[ColorChart]\r\n"
           "controlClass=CVQ_FarbTafelCtrl\r\n"
           "options=VQFTC_OPTION_INIT\r\n"
           "backgroundFarbTafelDib=dib4\r\n"
           "placement=0,0,64,48\r\n"
           "\r\n"
           "[Menu]\r\n"
           "controlClass=CVQ_Menu\r\n"
           "TextHeight=13\r\n"
           "TextColor=230,230,230\r\n"
           "BkgColor=30,30,40\r\n"
           "font.name=Arial\r\n"
           "font.height=-11\r\n"
           "\r\n"
           "[ComboBox]\r\n"
           "controlClass=CVQ_ComboBox\r\n"
           "options=VQCB_OPT_MENUPROPS|VQCB_OPT_TEXTCOLOR\r\n"
           "comboDIB.placement=0,0,48,24\r\n"
           "buttonDIB.placement=0,0,16,16\r\n"
           "textColor=255,255,255\r\n"
           "menuTemplate=Menu\r\n"
           "\r\n"
           "[Dialog]\r\n"
           "controlClass=CVQ_BeautyDialog\r\n"
           "options=VQBDLG_OPT_INIT|VQBDLG_OPT_PREINITGENERIC|VQBDLG_OPT_BACKGROUNDDIB|VQBDLG_OPT_"
           "REGIONPOINTS|"
           "VQBDLG_OPT_CAPTIONFONT\r\n"
           "backgroundDialogDib=dib4\r\n"
           "backgroundplacement=0,0,64,48\r\n"
           "background.borders=3,10,3,3\r\n"
           "backgroundColor=20,24,30\r\n"
           "regionPoints=region.ini\r\n"
           "caption.path=close.bmp\r\n"
           "caption.fontcolor=255,255,255\r\n"
           "\r\n"
           "[ScrollButton]\r\n"
           "controlClass=CVQ_UniButton\r\n"
           "baseTemplate=Button\r\n"
           "standardButtonDib=dib5\r\n"
           "placement=0,0,16,16\r\n"
           "genericDrawing.borders=2,2,2,2\r\n"
           "\r\n"
           "[ScrollFader]\r\n"
           "controlClass=CVQ_Fader\r\n"
           "baseTemplate=Fader\r\n"
           "\r\n"
           "[ScrollBar]\r\n"
           "controlClass=CVQ_ScrollBar\r\n"
           "options=VQSB_OPT_INIT|VQSB_OPT_CREATEVQCONTROLS|VQSB_OPT_BUTTONLESS|VQSB_OPT_BUTTONMORE|"
           "VQSB_OPT_FADERSCROLL\r\n"
           "flags=VQSB_FLAG_VERTICAL\r\n"
           "buttonLess.template=ScrollButton\r\n"
           "buttonMore.template=ScrollButton\r\n"
           "faderScroll.template=ScrollFader\r\n"
           "\r\n"
           "[Edit]\r\n"
           "controlClass=CVQ_Edit\r\n"
           "options=VQE_OPT_CUSTOMCOLORS|VQE_OPT_BACKGROUND|VQE_OPT_VQSCROLLBARV\r\n"
           "backgroundColor=255,255,255\r\n"
           "textColor=0,0,0\r\n"
           "backgroundEditDib=dibDisabled\r\n"
           "framePlacement=0,0,48,24\r\n"
           "frameMargins=4,4,4,4\r\n"
           "scrollBarV.template=ScrollBar\r\n"
           "\r\n"
           "[ListBox]\r\n"
           "controlClass=CVQ_ListBox\r\n"
           "options=VQL_OPT_SETCOLOR|VQL_OPT_VQSCROLLBARS\r\n"
           "flags=VQL_FLG_VQ_VSCROLLBAR\r\n"
           "textColor=230,230,230\r\n"
           "backgroundColor=30,30,40\r\n"
           "vScrollBar.template=ScrollBar\r\n"
           "\r\n"
           "[Spin]\r\n"
           "controlClass=CVQ_SpinButtonCtrl\r\n"
           "options=VQSP_OPT_SETDIBS\r\n"
           "defaultUpSpinButtonDib=dib5\r\n"
           "defaultDownSpinButtonDib=dib5\r\n"
           "placementUp=0,0,16,8\r\n"
           "placementDown=0,8,16,16\r\n"
           "\r\n"
           "[RichEdit]\r\n"
           "controlClass=CVQ_RichEditCtrlEx\r\n"
           "options=VQRE_OPT_BACKGROUNDCOLOR|VQRE_OPT_VQSCROLLBARV\r\n"
           "colorBackground=250,250,240\r\n"
           "scrollBarV.template=ScrollBar\r\n"
           "\r\n"
           "[DateTime]\r\n"
           "controlClass=CVQ_DateTimeCtrl\r\n"
           "options=VQDTC_OPTION_INIT|VQDTC_OPTION_BACKGROUND\r\n"
           "dropdown.template=ScrollButton\r\n"
           "spin.template=Spin\r\n"
           "backgroundDateTimeDib=dibStandard\r\n"
           "background.source=0,0,48,24\r\n"
           "background.borders=4,4,4,4\r\n"
           "background.center=VQDIB_IMG_STRETCH\r\n";
}

std::string GeneratedSkinText(int count) {
    std::string text = "[general]\r\ndibStandard=standard.bmp\r\ndibPressed=pressed.bmp\r\n"
                       "dibHilite=hilite.bmp\r\ndibDisabled=disabled.bmp\r\nframeColor=200,200,220\r\n\r\n";
    static const char* const kBodies[3] = {
        "controlClass=CVQ_UniButton\r\noptions=VQB_OPT_PREGENERICSTRUCT|VQB_OPT_TEXTCOLOR\r\n"
        "placement=0,0,48,24\r\ngenericDrawing.borders=4,4,4,4\r\ntextColor=frameColor\r\n",
        "controlClass=CVQ_Static\r\noptions=VQS_OPT_BKGCOLOR\r\nplacement=0,0,48,24\r\n"
        "backgroundColor=10,20,30\r\n",
        "controlClass=CVQ_Fader\r\noptions=VQF_OPT_BKGDIB\r\nbackgroundDIB.placement=0,0,16,96\r\n",
    };
    char name[32];
    for (int i = 0; i < count; ++i) {
        std::snprintf(name, sizeof(name), "T%05d", (i * 7919) % count);
        text += "[";
        text += name;
        text += "]\r\n";
        text += kBodies[i % 3];
        if (i >= 3) {
            std::snprintf(name, sizeof(name), "T%05d", ((i - 3) * 7919) % count);
            text += "baseTemplate=";
            text += name;
            text += "\r\n";
        }
        text += "\r\n";
    }
    return text;
}
