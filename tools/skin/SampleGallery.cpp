#include "tools/skin/SampleGallery.h"

#include <cstdio>

namespace {

struct GalleryControl {
    const char* name;
    const char* type;
    const char* templateName;
    const char* style;
    int left, top, right, bottom;
    const char* text;
};

// Every family once, and the variants the viewer sets into their states.
const GalleryControl kControls[] = {
    {"ButtonNormal", "CVQ_UniButton", "Button", "WS_CHILD|WS_VISIBLE", 10, 34, 90, 58, "Normal"},
    {"ButtonPressed", "CVQ_UniButton", "Button", "WS_CHILD|WS_VISIBLE", 96, 34, 176, 58, "Pressed"},
    {"ButtonChecked", "CVQ_UniButton", "Button", "WS_CHILD|WS_VISIBLE", 182, 34, 262, 58, "Checked"},
    {"ButtonDisabled", "CVQ_UniButton", "Button", "WS_CHILD|WS_VISIBLE", 268, 34, 348, 58, "Disabled"},
    {"ButtonHovered", "CVQ_UniButton", "Button", "WS_CHILD|WS_VISIBLE", 354, 34, 434, 58, "Hovered"},
    {"StaticText", "CVQ_Static", "Static", "WS_CHILD|WS_VISIBLE", 10, 62, 200, 94, "Static text"},
    {"StaticIcon", "CVQ_Static", "StaticIcon", "WS_CHILD|WS_VISIBLE", 210, 62, 340, 94, "Icon"},
    {"FaderMinimum", "CVQ_Fader", "FaderHorizontal", "WS_CHILD|WS_VISIBLE", 10, 100, 170, 124, ""},
    {"FaderMiddle", "CVQ_Fader", "FaderHorizontal", "WS_CHILD|WS_VISIBLE", 176, 100, 336, 124, ""},
    {"FaderMaximum", "CVQ_Fader", "FaderHorizontal", "WS_CHILD|WS_VISIBLE", 342, 100, 502, 124, ""},
    {"FaderVertical", "CVQ_Fader", "FaderVertical", "WS_CHILD|WS_VISIBLE", 590, 34, 614, 190, ""},
    {"Knob", "CVQ_Knob", "Knob", "WS_CHILD|WS_VISIBLE", 10, 134, 58, 182, ""},
    {"PeakMeter", "CVQ_PeakMeterCtrl", "PeakMeter", "WS_CHILD|WS_VISIBLE", 66, 134, 82, 214, ""},
    {"ColorFrame", "CVQ_ColorFrame", "ColorFrame", "WS_CHILD|WS_VISIBLE", 90, 134, 180, 184, "Colour"},
    {"ColorWheel", "CVQ_ColorWheel", "ColorWheel", "WS_CHILD|WS_VISIBLE", 188, 134, 268, 214, ""},
    {"ColorChart", "CVQ_FarbTafelCtrl", "ColorChart", "WS_CHILD|WS_VISIBLE", 276, 134, 356, 194, ""},
    {"PointField", "CVQ_PointField", "Static", "WS_CHILD|WS_VISIBLE", 412, 134, 550, 194, ""},
    {"ScrollBarVertical", "CVQ_ScrollBar", "ScrollBar", "WS_CHILD|WS_VISIBLE|SBS_VERT", 560, 34, 576, 190, ""},
    {"ScrollBarHorizontal", "CVQ_ScrollBar", "ScrollBarH", "WS_CHILD|WS_VISIBLE|SBS_HORZ", 452, 200, 612, 216, ""},
    {"ComboList", "CVQ_ComboBox", "ComboBox", "WS_CHILD|WS_VISIBLE|WS_VSCROLL|CBS_DROPDOWNLIST", 10, 224, 140, 330,
     ""},
    {"ComboCustom", "CVQ_ComboBox", "ComboCustom", "WS_CHILD|WS_VISIBLE|WS_VSCROLL|CBS_DROPDOWNLIST", 150, 224, 280,
     330, ""},
    {"ComboMenu", "CVQ_ComboBox", "ComboBox", "WS_CHILD|WS_VISIBLE|CBS_DROPDOWNLIST|CBS_OWNERDRAWFIXED", 290, 224,
     420, 330, ""},
    {"EditPlain", "CVQ_Edit", "Edit", "WS_CHILD|WS_VISIBLE|ES_AUTOHSCROLL", 430, 224, 520, 246, "Plain"},
    {"EditNumeric", "CVQ_Edit", "Edit", "WS_CHILD|WS_VISIBLE|ES_AUTOHSCROLL", 528, 224, 612, 246, "42"},
    {"EditLikeStatic", "CVQ_Edit", "Edit", "WS_CHILD|WS_VISIBLE|ES_READONLY", 430, 252, 612, 274, "Like a static"},
    {"ListBox", "CVQ_ListBox", "ListBox", "WS_CHILD|WS_VISIBLE|WS_VSCROLL|LBS_NOTIFY", 10, 284, 120, 360, ""},
    {"ListView", "CVQ_ListCtrl", "Static", "WS_CHILD|WS_VISIBLE|LVS_REPORT|LVS_OWNERDATA", 146, 284, 296, 360, ""},
    {"RichEdit", "CVQ_RichEditCtrlEx", "RichEdit", "WS_CHILD|WS_VISIBLE|ES_MULTILINE", 304, 284, 430, 360,
     "Rich edit"},
    {"Spin", "CVQ_SpinButtonCtrl", "Spin", "WS_CHILD|WS_VISIBLE", 440, 284, 458, 310, ""},
    {"DateTime", "CVQ_DateTimeCtrl", "DateTime", "WS_CHILD|WS_VISIBLE", 466, 284, 612, 306, ""},
    {"Tab", "CVQ_TabCtrl", "Static", "WS_CHILD|WS_VISIBLE", 10, 368, 330, 392, ""},
    {"StatusBar", "CVQ_StatusBarCtrl", "Static", "WS_CHILD|WS_VISIBLE", 0, 416, 620, 440, ""},
};

} // namespace

std::string SampleGalleryIniText(const char* skinFile) {
    char line[512];
    std::string text = "; The gallery of the sample skin: one control of every family.\r\n"
                       "[dialog]\r\n"
                       "name=gallery\r\n"
                       "text=Gallery\r\n"
                       "template=Dialog\r\n";
    snprintf(line, sizeof line, "position=0 0 %d %d\r\ncontrolTemplateFile=%s\r\n", kGalleryWidth, kGalleryHeight,
             skinFile);
    text += line;
    for (const GalleryControl& c : kControls) {
        snprintf(line, sizeof line,
                 "\r\n[%s]\r\ncreate=create\r\ntype=%s\r\ntemplate=%s\r\nstyle=%s\r\nposition=%d,%d,%d,%d\r\n",
                 c.name, c.type, c.templateName, c.style, c.left, c.top, c.right, c.bottom);
        text += line;
        if (*c.text) text += std::string("text=") + c.text + "\r\n";
    }
    // The status bar keeps to the bottom edge at full width.
    text += "\r\n[ALIGNMENT1]\r\n"
            "statusbar=StatusBar,,VQGUI_LEFT,VQGUI_BOTTOM,VQGUI_RIGHT,VQGUI_BOTTOM,VQGUI_SIZEX,0,-24,0,0\r\n";
    return text;
}

bool WriteSampleGallery(const std::string& folder) {
    const std::string text = SampleGalleryIniText();
    FILE* file = fopen((folder + "gallery.ini").c_str(), "wb");
    if (!file) return false;
    const bool ok = fwrite(text.data(), 1, text.size(), file) == text.size();
    return fclose(file) == 0 && ok;
}
