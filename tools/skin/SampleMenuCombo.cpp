// The sample skin's templates of the popup menu and combo box.
#include "tools/skin/SkinGenerator.h"

namespace {

SampleSkinPart Make() {
    SampleSkinPart part;
    part.order = 40;
    part.sections =
        "[Menu]\r\n"
        "controlClass=CVQ_Menu\r\n"
        "options=VQM_OPT_MENUFLAGS|VQM_OPT_ITEMMARGINS|VQM_OPT_TEXTCOLOR|VQM_OPT_TEXTCOLORDISABLED|"
        "VQM_OPT_TEXTFONT|VQM_OPT_TEXTHEIGHT|VQM_OPT_HEADLINEITEM|VQM_OPT_DEFAULTITEM\r\n"
        "flags=VQM_DEFAULT_FLAGS|VQM_FLG_NOMNEMONICS\r\n"
        "ItemMargins=2,2,6,2\r\n"
        "TextHeight=13\r\n"
        "SelTextHeight=13\r\n"
        "TextColor=230,230,230\r\n"
        "SelTextColor=255,255,255\r\n"
        "TextColorDisabled=110,110,120\r\n"
        "BkgColor=30,30,40\r\n"
        "SelBkgColor=50,90,160\r\n"
        "HeadColor=20,20,28\r\n"
        "HeadTextColor=250,200,60\r\n"
        "HeadULColor=250,200,60\r\n"
        "DefaultItemColor=255,255,255\r\n"
        "SelDefaultItemColor=255,255,255\r\n"
        "font.name=Arial\r\n"
        "font.height=-11\r\n"
        "fontDefault.name=Arial\r\n"
        "fontDefault.height=-13\r\n"
        "fontDefault.weight=700\r\n"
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
