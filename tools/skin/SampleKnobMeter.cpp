// The sample skin's templates of the knobs and peak meters.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 20;
    part.sections =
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
        "barCount=16\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
