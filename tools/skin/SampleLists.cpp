// The sample skin's templates of the list box and rich edit.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 70;
    part.sections =
        "[ListBox]\r\n"
        "controlClass=CVQ_ListBox\r\n"
        "options=VQL_OPT_SETCOLOR|VQL_OPT_VQSCROLLBARS\r\n"
        "flags=VQL_FLG_VQ_VSCROLLBAR\r\n"
        "textColor=230,230,230\r\n"
        "backgroundColor=30,30,40\r\n"
        "vScrollBar.template=ScrollBar\r\n"
        "\r\n"
        "[RichEdit]\r\n"
        "controlClass=CVQ_RichEditCtrlEx\r\n"
        "options=VQRE_OPT_BACKGROUNDCOLOR|VQRE_OPT_VQSCROLLBARV\r\n"
        "colorBackground=250,250,240\r\n"
        "scrollBarV.template=ScrollBar\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
