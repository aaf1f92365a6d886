// The darkening overlay of the skinned dialog: made by its flag, over the dialog's window rectangle with
// its region, fading in while the dialog is disabled and out when it is enabled again.
#include "DialogTestSupport.h"

#include "gui/animation/AnimationHelper.h"

using namespace dialogtest;

namespace {

int Alpha(CVQ_DecorationWindow* overlay) {
    BYTE alpha = 0;
    DWORD flags = 0;
    if (overlay == nullptr || !::GetLayeredWindowAttributes(overlay->GetSafeHwnd(), NULL, &alpha, &flags))
        return -1;
    return alpha;
}

bool SameRegion(HWND a, HWND b) {
    HRGN ra = ::CreateRectRgn(0, 0, 0, 0);
    HRGN rb = ::CreateRectRgn(0, 0, 0, 0);
    const bool same = ::GetWindowRgn(a, ra) != ERROR && ::GetWindowRgn(b, rb) != ERROR && ::EqualRgn(ra, rb);
    ::DeleteObject(ra);
    ::DeleteObject(rb);
    return same;
}

} // namespace

TEST(DialogDarken, AChildDialogDarkensTheDialogToTheTargetAlphaAndItsEndLightensIt) {
    CTestDialog dialog;
    dialog.onInit = [](CTestDialog& d) {
        d.SetDialogFlags(VQBDLG_FLG_CREATE_DECORATIONWINDOW, 0xFFFFFFFF, nullptr, nullptr);
        BeautyDialogOptions look;
        look.options = VQBDLG_OPT_DARKEN_SURFACE | VQBDLG_OPT_REGIONCORNERS;
        look.blendInDuration = 90;
        look.blendOutDuration = 60;
        look.targetAlpha = 111;
        look.regionCorners = {24, 24};
        d.ApplyTemplateOptions(&look);
    };
    bool overlayOverDialog = false, sameRegion = false, shownWhileChild = false;
    int alphaWhileChild = -1;
    dialog.steps = {[&](CTestDialog& d) {
                        CTestDialog child(IDD_DLG_CHILD, &d);
                        child.steps = {[](CTestDialog&) {},
                                       [&](CTestDialog& c) {
                                           PumpUntil([&] { return Alpha(d.GetDarkenWindow().Get()) == 111; },
                                                     60000);
                                           CVQ_DecorationWindow* overlay = d.GetDarkenWindow().Get();
                                           RECT o = {}, w = {};
                                           overlay->GetWindowRect(&o);
                                           d.GetWindowRect(&w);
                                           overlayOverDialog = ::EqualRect(&o, &w) != FALSE;
                                           sameRegion = SameRegion(overlay->GetSafeHwnd(), d.GetSafeHwnd());
                                           shownWhileChild = overlay->IsWindowVisible() != FALSE;
                                           alphaWhileChild = Alpha(overlay);
                                           c.EndDialog(IDOK);
                                       }};
                        EXPECT_EQ(IDOK, child.DoModal());
                    },
                    [](CTestDialog& d) {
                        CVQ_DecorationWindow* overlay = d.GetDarkenWindow().Get();
                        EXPECT_TRUE(PumpUntil([&] { return !overlay->IsWindowVisible(); }, 60000));
                        EXPECT_EQ(0, Alpha(overlay));
                        EXPECT_EQ(1, d.GetDarkenCount());
                        d.EndDialog(IDOK);
                    }};
    EXPECT_EQ(IDOK, dialog.DoModal());
    EXPECT_FALSE(dialog.watchdogFired);
    EXPECT_TRUE(overlayOverDialog);
    EXPECT_TRUE(sameRegion);
    EXPECT_TRUE(shownWhileChild);
    EXPECT_EQ(111, alphaWhileChild);
    EXPECT_FALSE(dialog.GetDarkenWindow()) << "released with the look";
}

TEST(DialogDarken, WithoutTheDecorationFlagNothingDarkensWhateverTheTemplateSays) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.CreateShown());
    BeautyDialogOptions look;
    look.options = VQBDLG_OPT_DARKEN_SURFACE | VQBDLG_OPT_INIT;
    look.flags = VQBDLG_FLG_CLOSE_BUTTON;
    dialog.ApplyTemplateOptions(&look);
    dialog.EnableWindow(FALSE);
    EXPECT_FALSE(dialog.GetDarkenWindow());
    EXPECT_EQ(0, dialog.GetDarkenCount());
    dialog.EnableWindow(TRUE);
    dialog.DestroyWindow();
}

TEST(DialogDarken, ParametersSetBeforeTheOverlayExistsAreUsedAndTheProviderDefaultsHoldWithoutThem) {
    struct Case {
        const char* name;
        bool setEarly;
        int expectedAlpha;
        int expectedOut;
    };
    for (const Case& c :
         {Case{"early parameters", true, 70, 50}, Case{"provider defaults", false, 130, 300}}) {
        CTestDialog dialog;
        ASSERT_TRUE(dialog.CreateShown());
        const COLORREF colour = RGB(200, 0, 0);
        if (c.setEarly) dialog.SetDarkenParameters(60, 0, 50, 0, 70, &colour);
        dialog.SetDialogFlags(VQBDLG_FLG_CREATE_DECORATIONWINDOW, 0xFFFFFFFF, nullptr, nullptr);
        ASSERT_TRUE(dialog.GetDarkenWindow()) << c.name;
        EXPECT_EQ(c.expectedOut, dialog.GetBlendOutDuration()) << c.name;
        // A colour given before the overlay existed is not remembered.
        const RGBAColor<short> black = dialog.GetDarkenWindow()->GetColor();
        EXPECT_NE(200, black.r) << c.name;
        dialog.EnableWindow(FALSE);
        EXPECT_TRUE(PumpUntil([&] { return Alpha(dialog.GetDarkenWindow().Get()) == c.expectedAlpha; }, 60000))
            << c.name << ": " << Alpha(dialog.GetDarkenWindow().Get());
        EXPECT_TRUE(dialog.GetDarkenState() & CVQ_DarkenWndProvider::kStateDarkened) << c.name;
        dialog.EnableWindow(TRUE);
        EXPECT_FALSE(dialog.GetDarkenState() & CVQ_DarkenWndProvider::kStateDarkened) << c.name;
        EXPECT_TRUE(PumpUntil([&] { return !dialog.GetDarkenWindow()->IsWindowVisible(); }, 60000)) << c.name;
        dialog.DestroyWindow();
    }
}

TEST(DialogDarken, DisabledDarkeningFadesOutAndMovesFollowTheWindowRectangle) {
    CTestDialog dialog;
    ASSERT_TRUE(dialog.CreateShown());
    dialog.SetDialogFlags(VQBDLG_FLG_CREATE_DECORATIONWINDOW, 0xFFFFFFFF, nullptr, nullptr);
    dialog.SetDarkenEnabled(false);
    dialog.EnableWindow(FALSE);
    EXPECT_EQ(0, dialog.GetDarkenCount());
    EXPECT_FALSE(dialog.GetDarkenWindow()->IsWindowVisible());
    dialog.EnableWindow(TRUE);
    dialog.SetWindowPos(nullptr, 133, 144, 260, 190, SWP_NOZORDER | SWP_NOACTIVATE);
    RECT o = {}, w = {};
    dialog.GetDarkenWindow()->GetWindowRect(&o);
    dialog.GetWindowRect(&w);
    EXPECT_TRUE(::EqualRect(&o, &w));
    dialog.DestroyWindow();
}

TEST(DialogDarken, TheLastDialogClosedReleasesTheIdleAnimationDriver) {
    using vqlibs::animation::AnimationHelper;
    {
        CTestDialog dialog;
        ASSERT_TRUE(dialog.CreateShown());
        dialog.SetDialogFlags(VQBDLG_FLG_CREATE_DECORATIONWINDOW, 0xFFFFFFFF, nullptr, nullptr);
        dialog.EnableWindow(FALSE);
        ASSERT_TRUE(AnimationHelper::FindInstance()) << "the fade made the driver";
        CTestDialog second;
        ASSERT_TRUE(second.CreateShown(300, 60));
        dialog.DestroyWindow();
        EXPECT_FALSE(AnimationHelper::FindInstance()) << "its one user, the overlay's fade, went with its dialog";
        EXPECT_EQ(1, CVQ_BeautyDialog::GetLiveDialogCount());
        // A driver that no user holds stays while a dialog is open and goes with the last one.
        AnimationHelper::GetInstance();
        EXPECT_TRUE(AnimationHelper::FindInstance());
        second.DestroyWindow();
        EXPECT_FALSE(AnimationHelper::FindInstance());
    }
    // Something else holding the driver keeps it.
    AnimationHelper::GetInstance();
    SmartPointer<AnimationHelper> held = AnimationHelper::FindInstance();
    CTestDialog last;
    ASSERT_TRUE(last.CreateShown());
    last.DestroyWindow();
    EXPECT_EQ(0, CVQ_BeautyDialog::GetLiveDialogCount());
    EXPECT_TRUE(AnimationHelper::FindInstance());
    held = SmartPointer<AnimationHelper>();
    AnimationHelper::ReleaseInstance();
}
