#include "ButtonTestSupport.h"

using namespace buttontest;

namespace {

class CButtonLookTest : public ::testing::Test {
protected:
    CParent parent;
    CVQ_UniButton button;
};

TEST_F(CButtonLookTest, ColourSelectorsPickTheirSlots) {
    MakeButton(button, parent, 0, 0, "x");
    struct Case {
        UINT selector;
        int slot;
    } cases[] = {{1, VQB_CLR_TEXT},    {2, VQB_CLR_HILITE},     {4, VQB_CLR_DISABLED},
                 {8, VQB_CLR_PRESSED}, {16, VQB_CLR_MOUSEOVER}, {32, VQB_CLR_BACKGROUND},
                 {64, VQB_CLR_FRAME},  {128, VQB_CLR_MARKER}};
    COLORREF colour = RGB(1, 2, 3);
    for (const Case& c : cases) {
        colour += 0x010101;
        EXPECT_TRUE(button.SetColor(colour, c.selector, false));
        const RGBAColor<short> stored = button.GetLook()->GetColor(c.slot);
        EXPECT_TRUE(RGBAColor<short>(GetRValue(colour), GetGValue(colour), GetBValue(colour), 255) == stored)
            << c.selector;
    }
    // The properties read and write the same slots.
    CVQ_UniButtonGUIBase* look = button.GetLook();
    EXPECT_TRUE(look->GetColor(VQB_CLR_MARKER) == look->markerColor.Get());
    look->mouseOverTextColor.Set(RGBAColor<short>(7, 7, 7, 255));
    EXPECT_TRUE(RGBAColor<short>(7, 7, 7, 255) == look->GetColor(VQB_CLR_MOUSEOVER));
    // Two bits name no slot: nothing changes.
    std::vector<RGBAColor<short>> before;
    for (int slot = 0; slot < VQB_CLR_COUNT; ++slot)
        before.push_back(button.GetLook()->GetColor(slot));
    EXPECT_TRUE(button.SetColor(RGB(9, 9, 9), 3, false));
    for (int slot = 0; slot < VQB_CLR_COUNT; ++slot)
        EXPECT_TRUE(before[slot] == button.GetLook()->GetColor(slot));
}

TEST_F(CButtonLookTest, PictureRectangleMustLieInTheSkin) {
    MakeButton(button, parent, 0, 0, "x");
    const SmartPointer<CVQ_DIB> skin = MakePicture(40, 20, RGB(10, 20, 30));
    const RECT inside = {0, 0, 40, 20};
    EXPECT_NE(0, button.SetStateDIB(VQB_DIB_STANDARD, skin.Get(), &inside));
    const SmartPointer<CVQ_DIB> standard = button.GetLook()->GetStateDIB(VQB_DIB_STANDARD);
    EXPECT_TRUE(standard == button.GetLook()->GetCurrentDIB());
    const RECT refused[] = {{0, 0, 41, 20}, {0, 0, 40, 21}, {-1, 0, 10, 10}, {5, 5, 5, 10}};
    for (const RECT& r : refused) {
        EXPECT_EQ(0, button.SetStateDIB(VQB_DIB_STANDARD, skin.Get(), &r));
        EXPECT_TRUE(standard == button.GetLook()->GetStateDIB(VQB_DIB_STANDARD));
    }
    // Another kind leaves the current picture alone.
    const RECT part = {0, 0, 10, 10};
    EXPECT_NE(0, button.SetStateDIB(VQB_DIB_PRESSED, skin.Get(), &part));
    EXPECT_TRUE(standard == button.GetLook()->GetCurrentDIB());
    EXPECT_EQ(10, button.GetLook()->GetStateDIB(VQB_DIB_PRESSED)->GetWidth());
}

TEST_F(CButtonLookTest, BitmapSizeSizesTheControlToTheStandardPicture) {
    MakeButton(button, parent, VQB_BITMAP_SIZE, 0, "x");
    const SmartPointer<CVQ_DIB> skin = MakePicture(40, 20, RGB(10, 20, 30));
    const RECT part = {0, 0, 33, 17};
    button.SetStateDIB(VQB_DIB_STANDARD, skin.Get(), &part);
    EXPECT_EQ(CVQSize<int>(33, 17), button.GetSize());
}

TEST_F(CButtonLookTest, IndexesMustNameExistingPictures) {
    MakeButton(button, parent, 0, 0, "x");
    EXPECT_FALSE(button.SetHoverDIBIndexes(VQB_DIB_MOUSEOVER, -1));
    const SmartPointer<CVQ_DIB> skin = MakePicture(20, 20, RGB(1, 1, 1));
    const RECT all = {0, 0, 20, 20};
    button.SetMouseOverDIB(skin.Get(), &all);
    EXPECT_TRUE(button.SetHoverDIBIndexes(VQB_DIB_MOUSEOVER, -1));
    EXPECT_FALSE(button.SetDisabledDIBIndexes(VQB_DIB_FIFTH, -1));
    EXPECT_EQ(VQB_DIB_DISABLED, button.GetLook()->GetDisabledDIBIndex());
    EXPECT_FALSE(button.SetAnimationDIBIndexes(VQB_DIB_SECOND, -1));
    EXPECT_TRUE(button.SetAnimationDIBIndexes(-1, VQB_DIB_MOUSEOVER));
}

TEST_F(CButtonLookTest, TextExtentHonoursLimitsAndMargins) {
    MakeButton(button, parent, 0, 0, "a caption that is long");
    button.SetTextOffset(3, 1, 4, 2);
    // Measured with the same calls: the look's font on a screen-compatible DC.
    const SIZE free = button.GetTextExtent();
    ASSERT_GT(free.cx - 7, 40);
    button.SetMaxTextExtent(SIZE{40, 0});
    EXPECT_EQ(40 + 7, button.GetTextExtent().cx);
    EXPECT_EQ(free.cy, button.GetTextExtent().cy);
    button.SetMaxTextExtent(SIZE{0, 0});
    button.SetMinTextExtent(SIZE{500, 100});
    EXPECT_EQ(500 + 7, button.GetTextExtent().cx);
    EXPECT_EQ(100 + 3, button.GetTextExtent().cy);
    // Without caption the extent is the control size.
    CVQ_UniButton plain;
    MakeButton(plain, parent, 0, 0, "", 61, 23);
    EXPECT_EQ(61, plain.GetTextExtent().cx);
    EXPECT_EQ(23, plain.GetTextExtent().cy);
}

TEST_F(CButtonLookTest, InitialisationDerivesTheTextFormat) {
    struct Case {
        UINT flags;
        UINT format;
    } cases[] = {
        {0, 0},
        {VQB_MULTIPLE_FONTS, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_CENTER},
        {VQB_MULTIPLE_FONTS | VQB_TEXT_LEFT, DT_END_ELLIPSIS | DT_SINGLELINE | DT_VCENTER | DT_LEFT},
        {VQB_MULTILINE | VQB_TEXT_RIGHT, DT_WORDBREAK | DT_RIGHT},
        {VQB_MULTILINE | VQB_MULTIPLE_FONTS | VQB_TEXT_LEFT | VQB_TEXT_RIGHT, DT_WORDBREAK | DT_RIGHT}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        MakeButton(b, parent, c.flags, 0, "x");
        EXPECT_EQ(c.format, b.GetTextFormat()) << c.flags;
        EXPECT_EQ(c.flags & VQB_TEXT_PLACEMENT, b.GetLook()->GetTextPlacement());
    }
    // An explicit format stays.
    CVQ_UniButton b;
    b.SetButtonTextFormat(DT_BOTTOM);
    MakeButton(b, parent, VQB_MULTILINE, 0, "x");
    EXPECT_EQ(static_cast<UINT>(DT_BOTTOM), b.GetTextFormat());
}

TEST_F(CButtonLookTest, CaptionComesFromTheTemplateOrTheWindow) {
    struct Case {
        const char* text;
        UINT flags;
        const char* caption;
        bool hasCaption;
    } cases[] = {{"given", 0, "given", true}, {"", VQB_GETTEXT, "window", true}, {"", 0, "window", false}};
    for (const Case& c : cases) {
        CVQ_UniButton b;
        ASSERT_TRUE(b.CWnd::Create("Button", "window", WS_CHILD, CRect(0, 0, 50, 20), &parent, kButtonID));
        b.InitControl(kButtonID, c.text, c.flags, 0);
        EXPECT_EQ(CString(c.caption), b.GetCaption()) << c.flags;
        EXPECT_EQ(c.hasCaption, (b.GetState() & VQB_STATE_CAPTION) != 0) << c.flags;
    }
}

TEST_F(CButtonLookTest, AnimationSettingsAreStored) {
    MakeButton(button, parent, 0, 0, "x");
    struct Case {
        int kind, duration, storedDuration;
        bool flag;
    } cases[] = {{1, 9, 500, true}, {12, 10, 10, true}, {0, 600, 600, false}};
    for (const Case& c : cases) {
        button.SetAnimation(c.kind, c.duration, 1, 2, true);
        EXPECT_EQ(c.kind, button.GetAnimationKind());
        EXPECT_EQ(c.storedDuration, button.GetAnimationDuration());
        EXPECT_EQ(c.flag, (button.GetOptions() & VQB_ANIMATION_CTRL) != 0);
    }
}

TEST_F(CButtonLookTest, FontHandedOutStaysTheSameUntilTheLookChanges) {
    MakeButton(button, parent, 0, 0, "Font");
    button.Redraw(TRUE);
    button.UpdateWindow();
    const HFONT first = reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT));
    ASSERT_NE(static_cast<HFONT>(NULL), first);
    for (int i = 0; i < 3; ++i) {
        button.Redraw(TRUE);
        button.UpdateWindow();
        EXPECT_EQ(first, reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT)));
    }
    EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), ::GetObjectType(first));
    LOGFONTA bigger = *button.GetLook()->GetStateFont(VQB_FONT_NORMAL);
    bigger.lfHeight = 30;
    button.SetStateFont(&bigger, 0, true);
    // Still the old font until the next draw makes the new one.
    EXPECT_EQ(static_cast<DWORD>(OBJ_FONT), ::GetObjectType(first));
    button.UpdateWindow();
    const HFONT second = reinterpret_cast<HFONT>(button.SendMessage(WM_GETFONT));
    ASSERT_NE(first, second);
    LOGFONTA made = {};
    ::GetObject(second, sizeof(made), &made);
    EXPECT_EQ(30, made.lfHeight);
}

} // namespace
