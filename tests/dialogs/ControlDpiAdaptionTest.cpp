// Controls made from templates adapt to the screen's DPI only inside a skinned dialog that allows it,
// and only while the library's switch is on.
#include "DialogTestSupport.h"

#include "gui/controls/colorframe/VQ_ColorFrame.h"
#include "gui/controls/colorwheel/VQ_ColorWheel.h"
#include "gui/controls/fader/VQ_Fader.h"
#include "gui/controls/knob/VQ_Knob.h"
#include "gui/controls/meter/VQ_PeakMeterCtrl.h"
#include "gui/controls/spin/VQ_SpinButtonCtrl.h"
#include "gui/dialogs/VQBeautyDialogFlags.h"
#include "gui/skins/VQStandardControlTemplates.h"
#include "gui/skins/VQValueControlTemplates.h"
#include "tests/support/CoreSettingsScope.h"

using namespace dialogtest;

namespace {

const UINT kId = 5301;
const UINT kChild = WS_CHILD | WS_VISIBLE;
const RECT kRect = {10, 10, 50, 50};

// Each control made from a creating record in the parent; answers its DPI-scaling switch.
template <class Control, class Options, UINT kCreate> int Made(CWnd* parent) {
    Options o;
    o.options = kCreate;
    o.creation.style = kChild;
    o.creation.rect = kRect;
    Control control;
    EXPECT_TRUE(control.CreateFromTemplate(parent, kId, &o));
    return control.GetScaleWithDpi();
}

// The knob's record keeps its creation fields apart.
int Knob(CWnd* parent) {
    KnobOptions o;
    o.options = VQK_OPT_CREATE | VQK_OPT_INIT;
    o.creationValue = kChild;
    o.rect = kRect;
    CVQ_Knob control;
    EXPECT_TRUE(control.CreateFromTemplate(parent, kId, &o));
    return control.GetScaleWithDpi();
}

TEST(ControlDpiAdaption, OnlyASkinnedDialogThatAllowsItSwitchesScalingOn) {
    CCoreSettingsScope settings;
    CTestDialog allowing, refusing;
    ASSERT_TRUE(allowing.CreateShown(40, 40));
    ASSERT_TRUE(refusing.CreateShown(300, 40));
    refusing.ModifyFlags(VQBDLG_FLG_NO_DPI_ADAPTION, false);
    CRecorder plain;
    ASSERT_TRUE(plain.CreateEx(0, AfxRegisterWndClass(0), "plain", WS_POPUP, 0, 0, 100, 100, NULL, NULL));
    const struct {
        const char* name;
        int (*make)(CWnd* parent);
    } controls[] = {{"fader", Made<CVQ_Fader, FaderOptions, VQF_OPT_CREATE>},
                    {"knob", Knob},
                    {"meter", Made<CVQ_PeakMeterCtrl, PeakMeterCtrlOptions, VQPM_OPT_CREATE>},
                    {"colour wheel", Made<CVQ_ColorWheel, ColorWheelOptions, VQCW_OPT_CREATE>},
                    {"colour frame", Made<CVQ_ColorFrame, ColorFrameOptions, VQCOLF_OPT_CREATE>},
                    {"spin", Made<CVQ_SpinButtonCtrl, SpinButtonCtrlOptions, VQSP_OPT_CREATE>}};
    const struct {
        const char* name;
        CWnd* parent;
        bool libraryOn;
        int expected;
    } parents[] = {{"allowing dialog", &allowing, true, 1},
                   {"refusing dialog", &refusing, true, 0},
                   {"plain window", &plain, true, 0},
                   {"allowing dialog, library switch off", &allowing, false, 0}};
    for (const auto& p : parents) {
        VQCoreSettings().dpiAdaption = p.libraryOn;
        for (const auto& c : controls)
            EXPECT_EQ(p.expected, c.make(p.parent)) << c.name << " in " << p.name;
    }
    plain.DestroyWindow();
    refusing.DestroyWindow();
    allowing.DestroyWindow();
}

} // namespace
