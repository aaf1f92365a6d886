// The sample skin's templates of the popup menu and combo box.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 40;
    part.sections =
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
        "menuTemplate=Menu\r\n";
    return part;
}

const SampleSkinPartRegistration registration(Make);

} // namespace
