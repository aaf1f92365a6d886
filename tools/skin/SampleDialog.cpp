// The sample skin's templates of the skinned dialog.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 50;
    part.sections =
        "[Dialog]\r\n"
        "controlClass=CVQ_BeautyDialog\r\n"
        "options=VQBDLG_OPT_INIT|VQBDLG_OPT_PREINITGENERIC|VQBDLG_OPT_BACKGROUNDDIB|VQBDLG_OPT_REGIONPOINTS|VQBDLG_OPT_CAPTIONFONT\r\n"
        "backgroundDialogDib=dib4\r\n"
        "backgroundplacement=0,0,64,48\r\n"
        "background.borders=3,10,3,3\r\n"
        "backgroundColor=20,24,30\r\n"
        "regionPoints=region.ini\r\n"
        "caption.path=close.bmp\r\n"
        "caption.fontcolor=255,255,255\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
