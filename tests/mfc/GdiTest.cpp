/*
 * Checks the GDI wrapper classes and the geometry types against real GDI objects and windows,
 * reading results back as pixels, handles and object counts. The GDI tests share a fixture whose
 * teardown runs the thread's idle step, which frees temporary wrappers made by FromHandle, so one
 * test's leftovers do not disturb the next test's counts. Pixel checks draw into a memory bitmap,
 * which keeps them apart from whatever the screen shows. The geometry test at the end works on
 * plain values and needs no fixture.
 */
#include "MfcTestSupport.h"

namespace {

// A 24-bit memory DC of the given size, with its bitmap selected (and deselected at the end).
class MemoryCanvas {
public:
    MemoryCanvas(int width, int height) {
        // The bitmap is made compatible with the screen, not with the memory DC: a new memory DC
        // holds a 1 x 1 monochrome bitmap, and a bitmap compatible with that would lose the
        // colours.
        CClientDC screen(NULL);
        dc.CreateCompatibleDC(&screen);
        bitmap.CreateCompatibleBitmap(&screen, width, height);
        previous = dc.SelectObject(&bitmap);
    }
    // Runs before the members are destroyed. They go in reverse order, so bitmap is deleted while
    // dc still exists, and GDI does not delete a bitmap that is selected into a DC.
    ~MemoryCanvas() { dc.SelectObject(previous); }
    CDC dc;
    CBitmap bitmap;
    CBitmap* previous = nullptr;
};

class GdiTest : public ::testing::Test {
protected:
    void TearDown() override { AfxGetThread()->OnIdle(0); }
};

} // namespace

TEST_F(GdiTest, DrawingIntoAMemoryDC) {
    MemoryCanvas canvas(20, 20);
    ASSERT_NE(nullptr, canvas.dc.GetSafeHdc());
    ASSERT_NE(nullptr, canvas.previous) << "the DC's first bitmap came back as a wrapper";
    EXPECT_EQ(&canvas.bitmap, canvas.dc.GetCurrentBitmap());
    CDC& dc = canvas.dc;

    dc.FillSolidRect(0, 0, 20, 20, RGB(10, 20, 30));
    EXPECT_EQ(RGB(10, 20, 30), dc.GetPixel(19, 19));
    EXPECT_EQ(RGB(10, 20, 30), dc.GetBkColor()) << "FillSolidRect leaves the background colour set";

    const COLORREF topLeft = RGB(255, 0, 0);
    const COLORREF bottomRight = RGB(0, 0, 255);
    // Right and bottom are outside, so the frame covers x 2 to 11 and y 2 to 7. The top edge stops
    // at x = 10 and the left edge at y = 6, which leaves the shared corners to the second colour.
    dc.Draw3dRect(CRect(2, 2, 12, 8), topLeft, bottomRight);
    EXPECT_EQ(topLeft, dc.GetPixel(2, 2));
    EXPECT_EQ(topLeft, dc.GetPixel(10, 2));
    EXPECT_EQ(bottomRight, dc.GetPixel(11, 2)) << "the top-right corner belongs to the right edge";
    EXPECT_EQ(bottomRight, dc.GetPixel(2, 7)) << "the bottom-left corner belongs to the bottom edge";
    EXPECT_EQ(bottomRight, dc.GetPixel(11, 7));
    EXPECT_EQ(RGB(10, 20, 30), dc.GetPixel(5, 5)) << "inside untouched";

    CBrush green(RGB(0, 255, 0));
    dc.FillRect(CRect(14, 14, 18, 18), &green);
    EXPECT_EQ(RGB(0, 255, 0), dc.GetPixel(15, 15));

    CPen pen(PS_SOLID, 1, RGB(255, 255, 0));
    CPen* oldPen = dc.SelectObject(&pen);
    ASSERT_NE(nullptr, oldPen);
    EXPECT_EQ(&pen, dc.GetCurrentPen());
    dc.MoveTo(0, 10);
    // LineTo does not draw its end point but moves the current position there, so (20, 10) is
    // reported although it lies outside the bitmap.
    dc.LineTo(20, 10);
    EXPECT_EQ(RGB(255, 255, 0), dc.GetPixel(7, 10));
    EXPECT_EQ(CPoint(20, 10), dc.GetCurrentPosition());
    EXPECT_EQ(&pen, dc.SelectObject(oldPen));

    CDC copy;
    ASSERT_TRUE(copy.CreateCompatibleDC(&dc));
    CBitmap target;
    ASSERT_TRUE(target.CreateCompatibleBitmap(&dc, 20, 20));
    CBitmap* old = copy.SelectObject(&target);
    EXPECT_TRUE(copy.BitBlt(0, 0, 20, 20, &dc, 0, 0, SRCCOPY));
    EXPECT_EQ(RGB(0, 255, 0), copy.GetPixel(15, 15));
    // target is declared after copy and destroyed first, so it must be out of the DC by then.
    copy.SelectObject(old);
}

TEST_F(GdiTest, WrappersOwnTheirObjectsAndTemporariesDoNot) {
    HGDIOBJ brushHandle = NULL;
    {
        CBrush brush;
        ASSERT_TRUE(brush.CreateSolidBrush(RGB(1, 2, 3)));
        brushHandle = brush.m_hObject;
        EXPECT_EQ(&brush, CBrush::FromHandle(static_cast<HBRUSH>(brushHandle)))
            << "attached: the permanent object";
        EXPECT_EQ(&brush, CGdiObject::FromHandle(brushHandle));
        LOGBRUSH logBrush = {};
        EXPECT_EQ(static_cast<int>(sizeof logBrush), brush.GetLogBrush(&logBrush));
        EXPECT_EQ(RGB(1, 2, 3), logBrush.lbColor);
    }
    EXPECT_EQ(0u, static_cast<UINT>(::GetObjectType(brushHandle))) << "the owner deleted it";

    HBRUSH loose = ::CreateSolidBrush(RGB(4, 5, 6));
    CBrush* temp = CBrush::FromHandle(loose);
    ASSERT_NE(nullptr, temp);
    // No idle step ran in between, so the second lookup finds the same temporary.
    EXPECT_EQ(temp, CBrush::FromHandle(loose));
    EXPECT_TRUE(temp->IsKindOf(RUNTIME_CLASS(CBrush))) << "a temporary of the asked class";
    EXPECT_GE(AfxGetTempObjectCount(), 1u);
    // Frees the wrapper, so temp dangles from here on and the checks below use the raw handle.
    AfxGetThread()->OnIdle(0);
    EXPECT_EQ(0u, AfxGetTempObjectCount());
    EXPECT_EQ(static_cast<UINT>(OBJ_BRUSH), static_cast<UINT>(::GetObjectType(loose)))
        << "a temporary never deletes";

    CBrush adopted;
    ASSERT_TRUE(adopted.Attach(loose));
    // Detach gives ownership back, which leaves the test to delete the brush itself.
    EXPECT_EQ(loose, adopted.Detach());
    EXPECT_EQ(nullptr, CGdiObject::FromHandle(NULL));
    EXPECT_FALSE(adopted.DeleteObject()) << "nothing attached";
    ::DeleteObject(loose);

    CGdiObject stock;
    ASSERT_TRUE(stock.CreateStockObject(BLACK_PEN));
    EXPECT_EQ(static_cast<UINT>(OBJ_PEN), stock.GetObjectType());
}

TEST_F(GdiTest, DeviceContextsFromHandlesAndWindows) {
    CDC owned;
    ASSERT_TRUE(owned.CreateCompatibleDC(NULL));
    EXPECT_EQ(&owned, CDC::FromHandle(owned.m_hDC));

    HDC loose = ::CreateCompatibleDC(NULL);
    CDC* temp = CDC::FromHandle(loose);
    ASSERT_NE(nullptr, temp);
    EXPECT_EQ(loose, temp->GetSafeHdc());
    AfxGetThread()->OnIdle(0);
    EXPECT_NE(0, ::GetDeviceCaps(loose, BITSPIXEL)) << "the temporary left the DC alone";
    ::DeleteDC(loose);

    CWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd));
    {
        CClientDC client(&wnd);
        EXPECT_NE(nullptr, client.m_hDC);
        EXPECT_EQ(&wnd, client.GetWindow());
        CWindowDC whole(&wnd);
        EXPECT_NE(nullptr, whole.m_hDC);
    }
    CDC* dc = wnd.GetDC();
    ASSERT_NE(nullptr, dc);
    EXPECT_EQ(1, wnd.ReleaseDC(dc));
}

namespace {
class CPaintingWnd : public CWnd {
public:
    void OnPaint() {
        // The constructor calls BeginPaint, which sends WM_ERASEBKGND if an erase is due, so
        // OnEraseBkgnd runs inside this line. The destructor's EndPaint closes the paint.
        CPaintDC dc(this);
        ++paints;
        paintedRect = dc.m_ps.rcPaint;
        dc.FillSolidRect(&dc.m_ps.rcPaint, RGB(0, 128, 0));
    }
    BOOL OnEraseBkgnd(CDC* pDC) {
        erasedWith = pDC != NULL ? pDC->GetSafeHdc() : NULL;
        return TRUE;
    }
    int paints = 0;
    CRect paintedRect;
    HDC erasedWith = NULL;
    DECLARE_MESSAGE_MAP()
};
BEGIN_MESSAGE_MAP(CPaintingWnd, CWnd)
ON_WM_PAINT()
ON_WM_ERASEBKGND()
END_MESSAGE_MAP()
} // namespace

TEST_F(GdiTest, PaintingThroughCPaintDCValidatesTheWindow) {
    CPaintingWnd wnd;
    ASSERT_NE(nullptr, CreateTopLevel(wnd, WS_POPUP | WS_VISIBLE));
    // Gets the first paint of the visible window over with, so that the count below belongs to the
    // invalidated rectangle.
    wnd.UpdateWindow();
    wnd.paints = 0;
    wnd.InvalidateRect(CRect(3, 4, 30, 40), TRUE);
    wnd.UpdateWindow();
    EXPECT_EQ(1, wnd.paints);
    EXPECT_EQ(CRect(3, 4, 30, 40), wnd.paintedRect);
    EXPECT_NE(nullptr, wnd.erasedWith) << "WM_ERASEBKGND came with its DC";
    CRect update;
    EXPECT_FALSE(wnd.GetUpdateRect(&update)) << "EndPaint validated";
}

TEST_F(GdiTest, FontsRegionsAndBitmaps) {
    CFont font;
    ASSERT_TRUE(font.CreatePointFont(120, "Arial"));
    LOGFONTA logFont = {};
    font.GetLogFont(&logFont);
    CClientDC screen(NULL);
    // CreatePointFont takes tenths of a point, so 120 means 12 points. At 96 dots per inch that is
    // 12 * 96 / 72 = 16, stored as -16 because a negative height means character height.
    EXPECT_EQ(-::MulDiv(12, screen.GetDeviceCaps(LOGPIXELSY), 72), logFont.lfHeight);
    EXPECT_STREQ("Arial", logFont.lfFaceName);

    CRgn a;
    CRgn b;
    CRgn both;
    ASSERT_TRUE(a.CreateRectRgn(0, 0, 10, 10));
    ASSERT_TRUE(b.CreateRectRgn(20, 0, 30, 10));
    // CombineRgn needs an existing region as its destination and replaces its shape.
    ASSERT_TRUE(both.CreateRectRgn(0, 0, 0, 0));
    EXPECT_EQ(COMPLEXREGION, both.CombineRgn(&a, &b, RGN_OR));
    CRect box;
    both.GetRgnBox(&box);
    EXPECT_EQ(CRect(0, 0, 30, 10), box);
    EXPECT_TRUE(both.PtInRegion(25, 5));
    EXPECT_FALSE(both.PtInRegion(15, 5));
    CRgn copy;
    copy.CreateRectRgn(0, 0, 0, 0);
    copy.CopyRgn(&both);
    EXPECT_TRUE(copy.EqualRgn(&both));
    copy.OffsetRgn(1, 0);
    EXPECT_FALSE(copy.EqualRgn(&both));

    CBitmap bitmap;
    ASSERT_TRUE(bitmap.CreateBitmap(7, 3, 1, 32, NULL));
    BITMAP info = {};
    bitmap.GetBitmap(&info);
    EXPECT_EQ(7, info.bmWidth);
    EXPECT_EQ(3, info.bmHeight);
    CBitmap missing;
    EXPECT_FALSE(missing.LoadBitmap(9999));
}

TEST(Geometry, RectanglesPointsAndSizes) {
    CRect r(10, 20, 50, 80);
    EXPECT_EQ(40, r.Width());
    EXPECT_EQ(60, r.Height());
    EXPECT_EQ(CSize(40, 60), r.Size());
    EXPECT_EQ(CPoint(30, 50), r.CenterPoint());
    EXPECT_EQ(CPoint(10, 20), r.TopLeft());
    r.BottomRight() = CPoint(60, 90);
    EXPECT_EQ(CRect(10, 20, 60, 90), r);

    CRect inflated = r;
    inflated.InflateRect(1, 2);
    EXPECT_EQ(CRect(9, 18, 61, 92), inflated);
    // The four values are insets for left, top, right and bottom: (9 + 1, 18 + 2, 61 - 3, 92 - 4).
    inflated.DeflateRect(1, 2, 3, 4);
    EXPECT_EQ(CRect(10, 20, 58, 88), inflated);
    EXPECT_EQ(CRect(15, 25, 65, 95), r + CPoint(5, 5));
    EXPECT_EQ(CRect(20, 30, 60, 90), r & CRect(20, 30, 100, 100));
    EXPECT_EQ(CRect(0, 0, 60, 90), r | CRect(0, 0, 1, 1));
    EXPECT_TRUE((r & CRect(100, 100, 110, 110)).IsRectEmpty());

    CRect reversed(50, 60, 10, 20);
    // A right edge left of the left edge counts as empty until NormalizeRect swaps the sides.
    EXPECT_TRUE(reversed.IsRectEmpty());
    reversed.NormalizeRect();
    EXPECT_EQ(CRect(10, 20, 50, 60), reversed);
    EXPECT_TRUE(reversed.PtInRect(CPoint(10, 20)));
    EXPECT_FALSE(reversed.PtInRect(CPoint(50, 60))) << "right and bottom are outside";
    reversed.MoveToXY(0, 0);
    EXPECT_EQ(CRect(0, 0, 40, 40), reversed);
    EXPECT_TRUE(CRect().IsRectNull());

    // The low word 0xFFFE is -2 as a signed 16-bit value; read as unsigned it would give 65534.
    CPoint p(MAKELPARAM(0xFFFE, 7));
    EXPECT_EQ(CPoint(-2, 7), p) << "coordinates from a message are signed";
    p.Offset(2, 3);
    EXPECT_EQ(CPoint(0, 10), p);
    EXPECT_EQ(CSize(3, 4), CPoint(5, 6) - CPoint(2, 2));
    EXPECT_EQ(CPoint(-5, -6), -CPoint(5, 6));
    EXPECT_EQ(CSize(4, 6), CSize(1, 2) + CSize(3, 4));
}
