// The sample skin's templates of the scroll bar and edit box.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 60;
    part.sections =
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
        "options=VQSB_OPT_INIT|VQSB_OPT_CREATEVQCONTROLS|VQSB_OPT_BUTTONLESS|VQSB_OPT_BUTTONMORE|VQSB_OPT_FADERSCROLL\r\n"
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
        "scrollBarV.template=ScrollBar\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
