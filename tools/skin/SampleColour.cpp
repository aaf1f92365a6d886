// The sample skin's templates of the colour wheel, colour frame and colour chart.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 30;
    part.sections =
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
        "placement=0,0,64,48\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
