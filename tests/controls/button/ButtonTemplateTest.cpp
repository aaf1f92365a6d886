#include "ButtonTestSupport.h"

#include "gui/core/VQControlRC.h"
#include "tests/support/DrawingTestSupport.h"

using namespace buttontest;

namespace {

class CButtonTemplateTest : public ::testing::Test {
protected:
    CParent parent;
};

int ChildrenWithID(CWnd& parent, UINT id) {
    int count = 0;
    for (HWND w = ::GetWindow(parent.m_hWnd, GW_CHILD); w != NULL; w = ::GetWindow(w, GW_HWNDNEXT))
        count += ::GetDlgCtrlID(w) == static_cast<int>(id);
    return count;
}

TEST_F(CButtonTemplateTest, SubclassAndCreateSubclassesOnly) {
    HWND item = ::CreateWindowExA(0, "Button", "item", WS_CHILD | WS_VISIBLE | BS_AUTOCHECKBOX, 5, 6, 50, 20,
                                  parent.m_hWnd, reinterpret_cast<HMENU>(static_cast<INT_PTR>(kButtonID)),
                                  NULL, NULL);
    ASSERT_NE(static_cast<HWND>(NULL), item);
    ::SendMessageA(item, BM_SETCHECK, BST_CHECKED, 0);
    UniButtonOptions options;
    options.options = VQB_OPT_SUBCLASS | VQB_OPT_CREATE;
    options.creationValue = WS_CHILD | WS_VISIBLE;
    options.rect = RECT{0, 0, 30, 30};
    CVQ_UniButton button;
    ASSERT_TRUE(button.CreateFromTemplate(&parent, kButtonID, &options));
    EXPECT_EQ(item, button.m_hWnd);
    EXPECT_EQ(1, ChildrenWithID(parent, kButtonID));
    // The item's check state was taken over.
    EXPECT_EQ(1, button.SendMessage(BM_GETCHECK));
    EXPECT_NE(0, button.IsCreated());
}

TEST_F(CButtonTemplateTest, RefusedWithoutParentRecordOrItem) {
    UniButtonOptions options;
    options.options = VQB_OPT_SUBCLASS;
    CVQ_UniButton a, b, c;
    EXPECT_FALSE(a.CreateFromTemplate(nullptr, kButtonID, &options));
    EXPECT_FALSE(b.CreateFromTemplate(&parent, kButtonID, nullptr));
    EXPECT_FALSE(c.CreateFromTemplate(&parent, kButtonID + 7, &options));
    EXPECT_EQ(static_cast<HWND>(NULL), c.m_hWnd);
}

TEST_F(CButtonTemplateTest, RecordConfiguresTheButton) {
    const SmartPointer<CVQ_DIB> skin = MakePicture(120, 24, RGB(200, 100, 0));
    PaintPicture(skin.Get(), RECT{40, 0, 80, 24}, RGB(0, 0, 160));
    PaintPicture(skin.Get(), RECT{80, 0, 120, 24}, RGB(0, 150, 0));
    UniButtonOptions options;
    options.options = VQB_OPT_CREATE | VQB_OPT_MOVEWINDOW | VQB_OPT_INIT | VQB_OPT_TEXTFORMAT |
                      VQB_OPT_TEXTCOLOR | VQB_OPT_MOUSEOVERSTATE | VQB_OPT_SETDISABLED | VQB_OPT_SETMARKER |
                      VQB_OPT_HANDLEKEYS | VQB_OPT_BORDERSTYLESTRUCT | VQB_OPT_SETANIMATION;
    options.creationValue = WS_CHILD | WS_VISIBLE;
    options.rect = RECT{20, 30, 60, 54};
    std::strcpy(options.text, "Go");
    options.flags = VQB_MULTILINE;
    options.textFormat = DT_BOTTOM | DT_SINGLELINE;
    options.standardDib = skin.Get();
    options.pressedDib = skin.Get();
    options.placement = RECT{0, 0, 40, 24};
    options.textColor = RGB(1, 2, 3);
    options.hilite = VQImageSlot{skin.Get(), RECT{80, 0, 120, 24}};
    options.fifth = VQImageSlot{skin.Get(), RECT{40, 0, 80, 24}};
    options.markerColor = RGB(9, 8, 7);
    options.markerRect = RECT{2, 2, 6, 6};
    options.handledKeys = VQB_HANDLE_SPACE;
    options.borderStyle = VQB_BST_FILLSOLID;
    options.borderCount = 3;
    options.borderColor = RGB(0, 0, 255);
    options.animationType = VQAnimationType{7, 5, 1, 2};
    CVQ_UniButton button;
    ASSERT_TRUE(button.CreateFromTemplate(&parent, kButtonID, &options));
    EXPECT_EQ(CVQPoint<int>(20, 30), button.GetPosition());
    EXPECT_EQ(CVQSize<int>(40, 24), button.GetSize());
    EXPECT_EQ(CString("Go"), button.GetCaption());
    // The explicit format came first and stays.
    EXPECT_EQ(static_cast<UINT>(DT_BOTTOM | DT_SINGLELINE), button.GetTextFormat());
    CVQ_UniButtonGUIBase* look = button.GetLook();
    EXPECT_TRUE(RGBAColor<short>(1, 2, 3, 255) == look->GetColor(VQB_CLR_TEXT));
    EXPECT_EQ(RGB(0, 150, 0), PicturePixel(look->GetStateDIB(VQB_DIB_MOUSEOVER).Get(), 3, 3));
    // The fifth picture of the record is the disabled one.
    EXPECT_EQ(RGB(0, 0, 160), PicturePixel(look->GetStateDIB(VQB_DIB_DISABLED).Get(), 3, 3));
    EXPECT_EQ(RGB(200, 100, 0), PicturePixel(look->GetStateDIB(VQB_DIB_PRESSED).Get(), 3, 3));
    EXPECT_TRUE(RGBAColor<short>(9, 8, 7, 255) == look->GetColor(VQB_CLR_MARKER));
    EXPECT_EQ(CVQRect<int>(2, 2, 6, 6), look->GetMarkerRect());
    EXPECT_EQ(VQB_BST_FILLSOLID, look->GetBorderStyle().style);
    EXPECT_EQ(3, look->GetBorderStyle().thickness);
    EXPECT_TRUE(RGBAColor<short>(0, 0, 255, 255) == look->GetColor(VQB_CLR_FRAME));
    EXPECT_EQ(7, button.GetAnimationKind());
    EXPECT_EQ(500, button.GetAnimationDuration());
    EXPECT_NE(nullptr, button.GetAnimation());
    // Space clicks.
    CEventLog log;
    Listeners(button).AddListener(&log, 0);
    button.HandleKey(VK_SPACE);
    EXPECT_EQ(1, log.Count("Clicked"));
    // Disabled, the template's disabled picture shows.
    button.EnableWindow(FALSE);
    Canvas canvas(40, 24, RGB(255, 0, 255));
    CVQControlRC rc;
    rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
    const RECT client = {0, 0, 40, 24};
    button.RenderState(canvas.Cdc(), &client, &rc);
    EXPECT_EQ(RGB(0, 0, 160), canvas.Pixel(20, 5));
}

TEST_F(CButtonTemplateTest, AnimationWaitsForTheStandardPicture) {
    CVQ_UniButton button;
    MakeButton(button, parent, 0, 0, "x");
    button.SetAnimation(2, 100, 0, 0, true);
    EXPECT_EQ(nullptr, button.GetAnimation());
    const SmartPointer<CVQ_DIB> skin = MakePicture(20, 20, RGB(5, 5, 5));
    const RECT all = {0, 0, 20, 20};
    button.SetStateDIB(VQB_DIB_STANDARD, skin.Get(), &all);
    button.SetAnimation(2, 100, 0, 0, true);
    EXPECT_NE(nullptr, button.GetAnimation());
}

} // namespace
