/*
 * Checks CStatic against the real system control: creation and class data, bitmaps and icons, and
 * owner drawing. Each test makes a parent window first, because a static is a child window, and
 * compares what the wrapper reports with the handles and text it was given.
 */
#include "MfcTestSupport.h"

namespace {

// A derived static drawing itself through the virtual DrawItem; no message-map entry of its own.
class CSelfDrawnStatic : public CStatic {
public:
    void DrawItem(LPDRAWITEMSTRUCT dis) override {
        ++draws;
        // Recorded so that the test can prove the request was meant for this very control.
        item = dis->hwndItem;
        type = dis->CtlType;
        ::FillRect(dis->hDC, &dis->rcItem, static_cast<HBRUSH>(::GetStockObject(BLACK_BRUSH)));
    }
    int draws = 0;
    HWND item = NULL;
    UINT type = 0;
};

class StaticTest : public ::testing::Test {
protected:
    void TearDown() override {
        DrainQuit();
        AfxGetThread()->OnIdle(0);
    }
    CHangGuard guard;
};

} // namespace

TEST_F(StaticTest, RunTimeClassAndCreation) {
    EXPECT_EQ(RUNTIME_CLASS(CWnd), RUNTIME_CLASS(CStatic)->m_pBaseClass);
    EXPECT_EQ(RUNTIME_CLASS(CStatic), CRuntimeClass::FromName("CStatic"));

    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    CStatic label;
    ASSERT_TRUE(label.Create("label text", WS_VISIBLE, CRect(5, 5, 105, 25), &parent));
    EXPECT_TRUE(label.IsKindOf(RUNTIME_CLASS(CStatic)));
    EXPECT_EQ(&label, CWnd::FromHandlePermanent(label.m_hWnd));
    // WS_CHILD was not in the style passed above; Create adds it.
    EXPECT_TRUE(label.GetStyle() & WS_CHILD);
    EXPECT_EQ(0xffff, label.GetDlgCtrlID()) << "the default id of a static";
    char cls[16] = {};
    ::GetClassNameA(label.m_hWnd, cls, sizeof cls);
    EXPECT_STREQ("Static", cls);
    CString text;
    label.GetWindowText(text);
    EXPECT_STREQ("label text", text);

    CStatic failed;
    EXPECT_FALSE(failed.Create("", WS_VISIBLE, CRect(0, 0, 1, 1), NULL)) << "a child needs a parent";
}

TEST_F(StaticTest, ImagesGoToTheSystemControl) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent));
    CStatic picture;
    ASSERT_TRUE(picture.Create("", WS_VISIBLE | SS_BITMAP, CRect(0, 0, 40, 40), &parent, 9100));
    CBitmap first, second;
    CClientDC dc(&parent);
    ASSERT_TRUE(first.CreateCompatibleBitmap(&dc, 8, 8));
    ASSERT_TRUE(second.CreateCompatibleBitmap(&dc, 8, 8));
    // SetBitmap returns the image it replaces, and the first call replaces none.
    EXPECT_EQ(nullptr, picture.SetBitmap(first));
    EXPECT_EQ(static_cast<HBITMAP>(first), picture.GetBitmap());
    EXPECT_EQ(static_cast<HBITMAP>(first), picture.SetBitmap(second)) << "the previous image comes back";
    EXPECT_EQ(static_cast<HBITMAP>(second), picture.GetBitmap());
    // The bitmaps are declared after the control and so are destroyed before it; clearing the
    // image keeps it from holding a deleted one.
    picture.SetBitmap(NULL);

    CStatic icon;
    ASSERT_TRUE(icon.Create("", WS_VISIBLE | SS_ICON, CRect(0, 40, 32, 72), &parent, 9101));
    // A shared system icon, which must not be destroyed by the test.
    HICON hIcon = ::LoadIconA(NULL, reinterpret_cast<LPCSTR>(IDI_APPLICATION));
    icon.SetIcon(hIcon);
    EXPECT_EQ(hIcon, icon.GetIcon());
}

TEST_F(StaticTest, OwnerDrawnStaticDrawsThroughTheVirtualDrawItem) {
    CWnd parent;
    ASSERT_NE(nullptr, CreateTopLevel(parent, WS_OVERLAPPEDWINDOW | WS_VISIBLE));
    CSelfDrawnStatic control;
    ASSERT_TRUE(control.Create("", WS_VISIBLE | SS_OWNERDRAW, CRect(10, 10, 60, 40), &parent, 9102));
    control.Invalidate();
    // Paints at once instead of waiting for a message loop, so the counters are set before they
    // are read. The visible parent matters here: nothing is painted in a hidden one.
    control.UpdateWindow();
    // At least one, since the control may be painted more than once.
    EXPECT_GE(control.draws, 1);
    EXPECT_EQ(control.m_hWnd, control.item);
    EXPECT_EQ(static_cast<UINT>(ODT_STATIC), control.type);
}
