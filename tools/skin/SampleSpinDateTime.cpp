// The sample skin's templates of the spin button and date/time control.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 80;
    part.sections =
        "[Spin]\r\n"
        "controlClass=CVQ_SpinButtonCtrl\r\n"
        "options=VQSP_OPT_SETDIBS\r\n"
        "defaultUpSpinButtonDib=dib5\r\n"
        "defaultDownSpinButtonDib=dib5\r\n"
        "placementUp=0,0,16,8\r\n"
        "placementDown=0,8,16,16\r\n"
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
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
