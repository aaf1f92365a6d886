// The sample skin's templates of the list box and rich edit, and the pictures behind the list view and
// its header (dib90, dib91), which the list view's owner sets itself.
#include "tools/skin/SampleDrawing.h"
#include "tools/skin/SkinGenerator.h"

namespace {

using namespace skingen;

// Shaded across only: the rows restore their cells from the same picture at any height.
void ListBack(HDC dc, int width, int height) {
    for (int x = 0; x < width; ++x) {
        const int shade = 34 + 14 * x / width;
        Fill(dc, x, 0, x + 1, height, RGB(shade, shade + 2, shade + 10));
    }
}

void HeaderBack(HDC dc, int width, int height) {
    Ramp(dc, width, height, RGB(86, 92, 110), RGB(52, 56, 70));
    Fill(dc, 0, height - 1, width, height, RGB(20, 20, 26));
}

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 70;
    part.images = {
        {"list_view_back.bmp", 320, 240, [](HDC dc) { ListBack(dc, 320, 240); }},
        {"list_header_back.bmp", 320, 24, [](HDC dc) { HeaderBack(dc, 320, 24); }},
    };
    part.generalKeys = "dib90=list_view_back.bmp\r\n"
                       "dib91=list_header_back.bmp\r\n";
    part.sections =
        "[ListBox]\r\n"
        "controlClass=CVQ_ListBox\r\n"
        "options=VQL_OPT_INIT|VQL_OPT_SETCOLOR|VQL_OPT_SETITEMHEIGHT|VQL_OPT_VQSCROLLBARS\r\n"
        "flags=VQL_FLG_VQ_VSCROLLBAR\r\n"
        "textColor=230,230,230\r\n"
        "backgroundColor=30,30,40\r\n"
        "selectedTextColor=255,255,255\r\n"
        "backgroundSelectedColor=70,110,180\r\n"
        "itemHeight=18\r\n"
        "vScrollBar.template=ScrollBar\r\n"
        "\r\n"
        "[RichEdit]\r\n"
        "controlClass=CVQ_RichEditCtrlEx\r\n"
        "options=VQRE_OPT_INIT|VQRE_OPT_BACKGROUNDCOLOR|VQRE_OPT_CREATEVQSCROLLBARS|VQRE_OPT_VQSCROLLBARV\r\n"
        "flags=VQRE_FLAG_USEVQSCROLLBARS\r\n"
        "colorBackground=250,250,240\r\n"
        "scrollBarV.template=ScrollBar\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
