/*
 * Draws the sample skin's pictures with GDI and writes them to a folder with a region file and the
 * skin text. Other files add their parts through static registration objects, so the list is
 * complete only once static initialisation has finished. WriteSampleSkin and SampleSkinText each
 * take a sorted copy of that list; the first saves the pictures and the second joins the keys and
 * templates. GeneratedSkinText is separate from this path: it builds a text of many linked
 * templates in memory and writes no file.
 */
#include "tools/skin/SkinGenerator.h"

#include "tools/skin/SampleDrawing.h"

#include <algorithm>
#include <cstdio>
#include <vector>

namespace {

using namespace skingen;

// The shared pictures, which kBaseGeneral binds to their keys. They are written ahead of those of
// the parts.
std::vector<SampleImage> SampleImages() {
    return {
        // Faces dark enough for white captions; hover is lighter with a warm frame, pressed is darker
        // and lit from below, disabled is grey.
        {"standard.bmp", 48, 24, Face(RGB(90, 120, 180), RGB(35, 55, 105), RGB(20, 30, 60))},
        {"pressed.bmp", 48, 24, Face(RGB(25, 40, 80), RGB(70, 100, 160), RGB(20, 30, 60))},
        {"hilite.bmp", 48, 24, Face(RGB(120, 160, 225), RGB(50, 85, 150), RGB(250, 200, 60))},
        {"disabled.bmp", 48, 24, Face(RGB(150, 150, 150), RGB(105, 105, 105), RGB(85, 85, 85))},
        {"knob.bmp", 40, 40,
         [](HDC dc) {
             // Magenta remains outside the disc, which spans 2 to 38; the icon strip below uses
             // the same colour for what is left out.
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
             // Each segment is 3 pixels high in a step of 4, so a line stays free between them.
             // From the top there are 4 red, 4 yellow and 8 green segments.
             for (int y = 0; y < 64; y += 4)
                 Fill(dc, 1, y, 11, y + 3,
                      y < 16   ? RGB(230, 40, 30)
                      : y < 32 ? RGB(240, 220, 40)
                               : RGB(40, 200, 60));
         }},
        {"dialog.bmp", 64, 48,
         [](HDC dc) {
             Ramp(dc, 64, 48, RGB(60, 70, 90), RGB(20, 24, 30));
             // The 10 pixel title band and the 3 pixel frame correspond to
             // genericStruct.borders=3,10,3,3 in [Static]. The frame is drawn last so that it also
             // runs around the band.
             Fill(dc, 0, 0, 64, 10, RGB(30, 90, 160));
             Frame(dc, 64, 48, RGB(200, 200, 220), 3);
         }},
        {"icons.bmp", 64, 16,
         [](HDC dc) {
             // Four frames of a disc that swells a little, each large enough to read as an icon;
             // magenta is left out when drawn.
             Fill(dc, 0, 0, 64, 16, RGB(255, 0, 255));
             for (int frame = 0; frame < 4; ++frame) {
                 // Whole-number division gives the radii 6, 6, 7 and 7. The largest disc is 14
                 // pixels wide and so stays inside its 16 pixel cell.
                 const int r = 6 + frame / 2;
                 Ellipse(dc, frame * 16 + 8 - r, 8 - r, frame * 16 + 8 + r, 8 + r, RGB(250, 200, 60),
                         RGB(120, 60, 20));
             }
         }},
        {"arrows.bmp", 16, 16,
         [](HDC dc) {
             Ramp(dc, 16, 16, RGB(200, 200, 200), RGB(120, 120, 120));
             // An upward arrow: one pixel at column 8 in row 5, widening to 9 pixels, columns 4 to
             // 12, in row 9.
             for (int i = 0; i < 5; ++i)
                 Fill(dc, 8 - i, 5 + i, 8 + i + 1, 6 + i, RGB(20, 20, 20));
         }},
    };
}

std::vector<SampleSkinPart>& SampleSkinParts() {
    // A local static is created at the first call. Registrations run during static initialisation,
    // in no fixed order between files, so a plain global vector might not exist yet when the first
    // one arrives.
    static std::vector<SampleSkinPart> parts;
    return parts;
}

} // namespace

SampleSkinPartRegistration::SampleSkinPartRegistration(SampleSkinPart (*make)()) {
    SampleSkinParts().push_back(make());
}

namespace {

// The parts in their order; equal orders keep the order of registration.
std::vector<SampleSkinPart> OrderedParts() {
    // Works on a copy, so the registered list keeps its order of registration.
    std::vector<SampleSkinPart> parts = SampleSkinParts();
    std::stable_sort(parts.begin(), parts.end(),
                     [](const SampleSkinPart& a, const SampleSkinPart& b) { return a.order < b.order; });
    return parts;
}

// The [general] keys of the shared images and values, and the button and static templates.
const char* const kBaseGeneral =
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
    "textFont.weight=700\r\n";

// Font and colour values may name a key of [general], as font=textFont and
// backgroundColor=frameColor do. The text ends without an empty line because SampleSkinText puts
// one before each part's templates.
const char* const kBaseSections =
    "[Button]\r\n"
    "controlClass=CVQ_UniButton\r\n"
    "options=VQB_OPT_PREGENERICSTRUCT|VQB_OPT_SETFONT|VQB_OPT_TEXTCOLOR|VQB_OPT_TEXTFORMAT|"
    "VQB_OPT_MOUSEOVERSTATE|VQB_OPT_INIT\r\n"
    "extendedFlags=VQB_XFLG_GENERICDRAWING\r\n"
    "placement=0,0,48,24\r\n"
    "genericDrawing.borders=4,4,4,4\r\n"
    "genericDrawing.center=VQDIB_IMG_STRETCH\r\n"
    "font=textFont\r\n"
    "textColor=255,255,255\r\n"
    "pressedColor=255,225,140\r\n"
    "mouseOverColor=255,255,255\r\n"
    "hiliteColor=255,225,140\r\n"
    "disabledColor=215,215,215\r\n"
    "textFormat=DT_LEFT|DT_SINGLELINE\r\n"
    "\r\n"
    "[Static]\r\n"
    "controlClass=CVQ_Static\r\n"
    "options=VQS_OPT_PREGENERICSTRUCT|VQS_OPT_BKGCOLOR|VQS_OPT_SETFONT|VQS_OPT_SETTEXTOFFSET|"
    "VQS_OPT_ACTIVECOLOR|VQS_OPT_DISABLEDCOLOR|VQS_OPT_SETDRAWTEXTFLAGS|VQS_OPT_INIT\r\n"
    "flags=VQS_GENERIC_GRAPHICS\r\n"
    "backgroundStaticDib=dib4\r\n"
    "placement=0,0,64,48\r\n"
    "genericStruct.type=VQS_GENERIC_GENERATE\r\n"
    "genericStruct.borders=3,10,3,3\r\n"
    "genericStruct.center=VQDIB_IMG_STRETCH\r\n"
    "backgroundColor=frameColor\r\n"
    "font=textFont\r\n"
    "textColor=230,234,245\r\n"
    "activeColor=255,210,90\r\n"
    "disabledColor=125,130,145\r\n"
    "textOffset=8,12,8,4\r\n"
    "textFormat=DT_LEFT|DT_VCENTER|DT_SINGLELINE\r\n"
    "\r\n"
    "[StaticIcon]\r\n"
    "controlClass=CVQ_Static\r\n"
    "options=VQS_OPT_BKGCOLOR|VQS_OPT_SETICONDIB|VQS_OPT_SETICONOFFSET|VQS_OPT_SETICONANIMATION|"
    "VQS_OPT_SETFONT|VQS_OPT_SETTEXTOFFSET|VQS_OPT_ACTIVECOLOR|VQS_OPT_DISABLEDCOLOR|"
    "VQS_OPT_SETDRAWTEXTFLAGS|VQS_OPT_INIT\r\n"
    "flags=VQS_USER_BACKGRND|VQS_TEXTALIGN_RIGHT\r\n"
    "backgroundColor=40,70,120\r\n"
    "font=textFont\r\n"
    "textColor=255,255,255\r\n"
    "activeColor=255,210,90\r\n"
    "disabledColor=140,155,180\r\n"
    "textOffset=28,0,8,0\r\n"
    "textFormat=DT_RIGHT|DT_VCENTER|DT_SINGLELINE\r\n"
    "iconStaticDib=dib6\r\n"
    "iconPlacement=0,0,64,16\r\n"
    "iconCount=4\r\n"
    "iconOffset=6,8,0,0\r\n"
    "iconAnimation=0,3,0,100\r\n";

} // namespace

bool WriteDrawnBitmap(const std::string& path, int width, int height, const std::function<void(HDC)>& draw) {
    if (width <= 0 || height <= 0) return false;
    BITMAPINFO info = {};
    info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
    // A positive height makes the rows run bottom-up in memory, the usual order of a BMP file, so
    // the bits can be written unchanged. Drawing still counts from the top left.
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
    // One check covers a failure of either call; whichever object was made is released before
    // returning.
    if (!dc || !bitmap || !bits) {
        if (bitmap) DeleteObject(bitmap);
        if (dc) DeleteDC(dc);
        return false;
    }
    HGDIOBJ old = SelectObject(dc, bitmap);
    // An empty function is allowed and skips the drawing, where calling it would throw.
    if (draw) draw(dc);
    // GDI may hold drawing calls back in a batch, so they must be completed before the bits are
    // read directly.
    GdiFlush();
    // BMP rows are padded to a multiple of 4 bytes: a width of 10 needs 30 bytes and gets 32, a
    // width of 48 needs 144 and stays there.
    const DWORD stride = (static_cast<DWORD>(width) * 3 + 3) & ~3u;
    const DWORD imageSize = stride * static_cast<DWORD>(height);
    BITMAPFILEHEADER file = {};
    file.bfType = 0x4D42;
    // A 24 bit picture has no colour table, so the pixels follow the two headers at 14 + 40 = 54.
    // A 48 x 24 face has 3456 bytes of pixels and a file size of 3510.
    file.bfOffBits = sizeof(BITMAPFILEHEADER) + sizeof(BITMAPINFOHEADER);
    file.bfSize = file.bfOffBits + imageSize;
    info.bmiHeader.biSizeImage = imageSize;
    bool ok = false;
    if (FILE* out = std::fopen(path.c_str(), "wb")) {
        ok = std::fwrite(&file, sizeof(file), 1, out) == 1 &&
             std::fwrite(&info.bmiHeader, sizeof(BITMAPINFOHEADER), 1, out) == 1 &&
             std::fwrite(bits, 1, imageSize, out) == imageSize;
        // fclose stands first so that the file is closed even after a failed write. Its result
        // counts because buffered data may fail only at this point.
        ok = std::fclose(out) == 0 && ok;
    }
    // The bitmap must be out of the device context before it can be deleted.
    SelectObject(dc, old);
    DeleteObject(bitmap);
    DeleteDC(dc);
    return ok;
}

// The folder is put directly before each file name, so it must exist and end with a separator. The
// first failure returns false and leaves the files written so far in place.
bool WriteSampleSkin(const std::string& folder) {
    std::vector<SampleImage> images = SampleImages();
    for (const SampleSkinPart& part : OrderedParts())
        images.insert(images.end(), part.images.begin(), part.images.end());
    for (const SampleImage& image : images)
        if (!WriteDrawnBitmap(folder + image.file, image.width, image.height, image.draw)) return false;
    const std::string region =
        "[REGION1]\r\nregionPoint0=(0,0,0,0)(-1,0,0,0)\r\nregionPoint1=(-1,-1,0,0)(0,-1,0,0)\r\n";
    const std::string text = SampleSkinText();
    for (const auto& file : {std::make_pair(std::string("region.ini"), region),
                             std::make_pair(std::string("sample.skin"), text)}) {
        // Binary mode keeps the \r\n in the texts; text mode on Windows would turn each into
        // \r\r\n.
        FILE* out = std::fopen((folder + file.first).c_str(), "wb");
        if (!out) return false;
        const bool written =
            std::fwrite(file.second.data(), 1, file.second.size(), out) == file.second.size();
        if (std::fclose(out) != 0 || !written) return false;
    }
    return true;
}

std::string SampleSkinText() {
    // One sorted copy serves both loops. Two passes are needed because the [general] keys of every
    // part must stand before the first template header.
    const std::vector<SampleSkinPart> parts = OrderedParts();
    std::string text = "[general]\r\n";
    text += kBaseGeneral;
    for (const SampleSkinPart& part : parts)
        text += part.generalKeys;
    text += "\r\n";
    text += kBaseSections;
    for (const SampleSkinPart& part : parts)
        if (!part.sections.empty()) text += "\r\n" + part.sections;
    return text;
}

// A count of zero or less gives just the [general] section, and the remainder by count is then
// never computed.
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
        // Scatters the names: with count = 10 they run T00000, T00009, T00008 and so on. They are
        // distinct as long as count is not a multiple of the prime 7919, and the product fits an
        // int up to i = 271181.
        std::snprintf(name, sizeof(name), "T%05d", (i * 7919) % count);
        text += "[";
        text += name;
        text += "]\r\n";
        text += kBodies[i % 3];
        // The base is the template three steps back, which has the same body because bodies repeat
        // every three, and already stands earlier in the text. With count = 10, template 9 leads
        // to 6, 3 and 0, where the chain ends.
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
