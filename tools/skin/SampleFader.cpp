// The sample skin's templates of the faders.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 10;
    part.sections =
        "[Fader]\r\n"
        "controlClass=CVQ_Fader\r\n"
        "options=VQF_OPT_BKGDIB|VQF_OPT_THUMBDIB|VQF_OPT_PREGENERICSTRUCT\r\n"
        "backgroundFaderDib=dib1\r\n"
        "thumbFaderDib=dib2\r\n"
        "backgroundDIB.placement=0,0,16,96\r\n"
        "thumbDIB.placement=0,0,16,10\r\n"
        "genericBackground.borders=2,4,2,4\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
