// The skinned dialog's look: region sources, backgrounds with their cache, the bitmap-font caption and
// the back buffer of windowless controls, read back as pixels.
#include "DialogTestSupport.h"

#include "gui/controls/button/VQ_UniButton.h"
#include "gui/markup/VQTexFontMapper.h"
#include "tests/support/DrawingTestSupport.h"
#include "tests/support/ParkedMemory.h"
#include "tools/skin/FontGenerator.h"

#include <cstring>
#include <string>

using namespace dialogtest;

namespace {

// Each test starts with its own shown dialog at 240 x 160 window pixels. The client rectangle is
// measured once, after that resize, and canvases are sized from it, so a test that resizes the
// dialog has to read it again.
class DialogLook : public ::testing::Test {
protected:
    void SetUp() override {
        // A fatal failure here makes gtest skip the test body but still run TearDown, which is why
        // TearDown checks the handle before it destroys the window.
        ASSERT_TRUE(dialog.CreateShown());
        dialog.SetWindowPos(nullptr, 0, 0, 240, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        dialog.GetClientRect(&client);
    }
    void TearDown() override {
        if (dialog.GetSafeHwnd() != NULL) dialog.DestroyWindow();
    }
    // The dialog's erase into a canvas of the client size.
    void EraseInto(Canvas& canvas) {
        // SendMessage returns after the handler has run, so the canvas holds the finished
        // background when this method ends and pixels can be read at once.
        dialog.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()));
    }
    bool RegionHas(int x, int y) {
        HRGN region = ::CreateRectRgn(0, 0, 0, 0);
        const bool has = ::GetWindowRgn(dialog.GetSafeHwnd(), region) != ERROR && ::PtInRegion(region, x, y);
        ::DeleteObject(region);
        return has;
    }
    bool HasRegion() {
        HRGN region = ::CreateRectRgn(0, 0, 0, 0);
        const bool has = ::GetWindowRgn(dialog.GetSafeHwnd(), region) != ERROR;
        ::DeleteObject(region);
        return has;
    }

    CTestDialog dialog;
    RECT client = {};
};

} // namespace

TEST_F(DialogLook, ARegionBitmapWinsOverCornersAndPointsAndCornersNeedBothSizes) {
    // A key-coloured top-left block of 20 x 20 in a 40 x 40 mask: stretched over the window.
    SmartPointer<CVQ_DIB> mask = MakePicture(40, 40, RGB(0, 0, 0));
    // Stretched to 240 x 160, the 20 x 20 block covers the top-left 120 x 80 pixels. They must
    // fall outside the region, while the black rest stays inside.
    PaintPicture(mask.Get(), RECT{0, 0, 20, 20}, RGB(255, 0, 255));
    // Here the rectangles carry points. A -1 in left or top has to mean the far edge, not a
    // literal coordinate: the region's box is expected to grow with the window. The triangle
    // therefore joins the top-left, top-right and bottom-left corners.
    const std::vector<RECT> triangle = {RECT{0, 0, 0, 0}, RECT{-1, 0, 0, 0}, RECT{0, -1, 0, 0}};
    RECT window = {};
    dialog.GetWindowRect(&window);
    // Window regions are measured from the window's top-left corner, frame included, so the probe
    // points come from the window size and not from the client size. The fixture's dialog can
    // supply it because every case dialog is set to the same 240 x 160.
    const int w = window.right - window.left;
    const int h = window.bottom - window.top;
    struct Case {
        const char* name;
        bool bitmap;
        POINT corners;
        bool points;
        bool region;
        POINT in, out;
    };
    // The last row swaps the two probes of the points row, so the sources cannot be confused. Its
    // inner probe (237, 157) lies outside the triangle and also outside a 40 x 40 rounding: the
    // arc has radius 20 around about (220, 140), and 17 pixels both ways is a distance of 24. Just
    // the bitmap can put that point inside.
    const Case cases[] = {
        {"corners with one size", false, {16, 0}, false, false, {0, 0}, {0, 0}},
        {"round corners", false, {40, 40}, false, true, {w / 2, h / 2}, {0, 0}},
        {"points", false, {0, 0}, true, true, {3, 3}, {w - 3, h - 3}},
        {"bitmap over corners and points", true, {40, 40}, true, true, {w - 3, h - 3}, {3, 3}},
    };
    for (const Case& c : cases) {
        CTestDialog d;
        ASSERT_TRUE(d.CreateShown());
        d.SetWindowPos(nullptr, 0, 0, 240, 160, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
        BeautyDialogOptions look;
        // The corner bit is set in every case, so the corner sizes alone decide whether rounding
        // applies. With {16, 0} no region may appear at all.
        look.options = VQBDLG_OPT_REGIONCORNERS | (c.points ? VQBDLG_OPT_REGIONPOINTS : 0u) |
                       (c.bitmap ? VQBDLG_OPT_REGIONDIB : 0u) | VQBDLG_OPT_PREINITGENERIC;
        look.background.borders = RECT{0, 0, 0, 0};
        look.regionCorners = c.corners;
        look.regionPoints = triangle;
        // Points and mask are handed over in every case. The option bits, not missing data, decide
        // which source counts.
        look.regionDib = mask.Get();
        ASSERT_TRUE(d.ApplyTemplateOptions(&look));
        HRGN region = ::CreateRectRgn(0, 0, 0, 0);
        // GetWindowRgn copies into a region that must already exist, hence the empty one created
        // first. It answers ERROR when the window has no region, which is the expected outcome of
        // the first case.
        const bool has = ::GetWindowRgn(d.GetSafeHwnd(), region) != ERROR;
        EXPECT_EQ(c.region, has) << c.name;
        if (has) {
            EXPECT_TRUE(::PtInRegion(region, c.in.x, c.in.y)) << c.name;
            EXPECT_FALSE(::PtInRegion(region, c.out.x, c.out.y)) << c.name;
        }
        ::DeleteObject(region);
        // The region follows the size.
        if (c.points) {
            d.SetWindowPos(nullptr, 0, 0, 300, 200, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
            HRGN resized = ::CreateRectRgn(0, 0, 0, 0);
            ASSERT_NE(ERROR, ::GetWindowRgn(d.GetSafeHwnd(), resized)) << c.name;
            RECT box = {};
            ::GetRgnBox(resized, &box);
            // The options are not applied again after the resize, so a box reaching past the old
            // width of 240 shows that the dialog rebuilt the region from its points by itself.
            EXPECT_GT(box.right, w) << c.name;
            ::DeleteObject(resized);
        }
        d.DestroyWindow();
    }
}

TEST_F(DialogLook, TheCacheDrawsTheBackgroundOncePerSizeWithoutItEveryErase) {
    SmartPointer<CVQ_DIB> skin = MakePicture(300, 200, RGB(30, 60, 90));
    // Both modes run through the same steps; the expected counts differ while the centre pixel
    // must be the same.
    for (bool cached : {false, true}) {
        CTestDialog d;
        ASSERT_TRUE(d.CreateShown());
        d.SetDialogFlags(cached ? VQBDLG_FLG_CACHE_BACKGROUND : 0, 0xFFFFFFFF, nullptr, nullptr);
        const RECT all = {0, 0, 300, 200};
        d.SetBackgroundDIB(skin.Get(), &all, 0);
        RECT c = {};
        d.GetClientRect(&c);
        Canvas canvas(c.right, c.bottom);
        // Only the erases below count: the paint the new background asked for goes first.
        d.UpdateWindow();
        // Counts are compared as differences from a reading taken just before each step, so
        // drawings made during creation and the first paint do not matter.
        const int start = d.GetBackgroundDrawCount();
        for (int i = 0; i < 3; ++i)
            d.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()));
        // With the cache, the drawing was made before the count started, so three erases add 0.
        // Without it, each erase draws again and adds 3.
        EXPECT_EQ(cached ? 0 : 3, d.GetBackgroundDrawCount() - start) << cached;
        EXPECT_EQ(RGB(30, 60, 90), canvas.Pixel(c.right / 2, c.bottom / 2)) << cached;
        // SWP_NOREDRAW keeps the resize from causing a repaint of its own, whose erase would blur
        // the counts. The canvas keeps its old size, which does no harm as just counts are checked
        // from here on.
        d.SetWindowPos(nullptr, 0, 0, 250, 180, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_NOREDRAW);
        const int resized = d.GetBackgroundDrawCount();
        for (int i = 0; i < 2; ++i)
            d.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(canvas.Dc()));
        // The difference spans the three erases (0 drawings) and the resize (1 drawing), so the
        // cache has to be rebuilt during the resize and not at the next erase.
        if (cached) {
            EXPECT_EQ(1, resized - start) << "one drawing for the new size";
        }
        EXPECT_EQ(cached ? 0 : 2, d.GetBackgroundDrawCount() - resized) << cached;
        // Selecting the background in use rebuilds nothing; another one does.
        const int before = d.GetBackgroundDrawCount();
        // SelectBackground answers the index that was selected before the call: 0 here, and 0
        // again below when the selection moves to 1.
        EXPECT_EQ(0, d.SelectBackground(0));
        EXPECT_EQ(before, d.GetBackgroundDrawCount()) << cached;
        // The second slot gets the same picture, so a rebuild can come from the change of index
        // alone. The count is read after this call to keep the cost of setting the picture out of
        // the comparison.
        d.SetBackgroundDIB(skin.Get(), &all, 1);
        const int second = d.GetBackgroundDrawCount();
        EXPECT_EQ(0, d.SelectBackground(1));
        EXPECT_EQ(1, d.GetSelectedBackground());
        // A cached dialog redraws while the selection changes. An uncached one waits for the next
        // erase, and none is sent here.
        EXPECT_EQ(cached ? 1 : 0, d.GetBackgroundDrawCount() - second) << cached;
        d.DestroyWindow();
    }
}

TEST_F(DialogLook, TheGenericBackgroundDrawsTheNineGridIntoTheClientArea) {
    // Cells of 10 pixels: corners red, green, blue, white; edges grey; centre yellow.
    SmartPointer<CVQ_DIB> skin = MakePicture(30, 30, RGB(128, 128, 128));
    PaintPicture(skin.Get(), RECT{0, 0, 10, 10}, RGB(255, 0, 0));
    PaintPicture(skin.Get(), RECT{20, 0, 30, 10}, RGB(0, 255, 0));
    PaintPicture(skin.Get(), RECT{0, 20, 10, 30}, RGB(0, 0, 255));
    PaintPicture(skin.Get(), RECT{20, 20, 30, 30}, RGB(255, 255, 255));
    PaintPicture(skin.Get(), RECT{10, 10, 20, 20}, RGB(255, 255, 0));
    BeautyDialogOptions look;
    look.options = VQBDLG_OPT_INIT | VQBDLG_OPT_PREINITGENERIC | VQBDLG_OPT_BACKGROUNDDIB;
    look.flags = VQBDLG_FLG_GENERICDRAWING;
    look.backgroundColor = 0xFFFFFFFF;
    // Starting from the dialog's current generic settings leaves the fields that this test does
    // not care about as they were.
    look.background = dialog.GetBackgroundGeneric();
    look.backgroundImage.dib = skin.Get();
    look.backgroundImage.placement = RECT{0, 0, 30, 30};
    ASSERT_TRUE(dialog.ApplyTemplateOptions(&look));
    Canvas canvas(client.right, client.bottom);
    EraseInto(canvas);
    // The last valid pixel is one less than the client size. Each corner probe sits 2 pixels in
    // from its corner, well within a 10-pixel cell.
    const int r = client.right - 1;
    const int b = client.bottom - 1;
    EXPECT_EQ(RGB(255, 0, 0), canvas.Pixel(2, 2));
    EXPECT_EQ(RGB(0, 255, 0), canvas.Pixel(r - 2, 2));
    EXPECT_EQ(RGB(0, 0, 255), canvas.Pixel(2, b - 2));
    EXPECT_EQ(RGB(255, 255, 255), canvas.Pixel(r - 2, b - 2));
    // Half way along the top, 4 pixels down, is inside the 10-pixel top band and must show the
    // grey edge. The next probe, in the middle of the client area, must show the yellow centre
    // cell.
    EXPECT_EQ(RGB(128, 128, 128), canvas.Pixel(client.right / 2, 4));
    EXPECT_EQ(RGB(255, 255, 0), canvas.Pixel(client.right / 2, client.bottom / 2));
    canvas.SavePng("dialog_ninegrid.png");
}

namespace {

// Counts the pixels of the area within a tolerance of the colour.
int CountNear(Canvas& canvas, const RECT& area, COLORREF colour, int tolerance) {
    // Right and bottom are exclusive, as usual for a RECT: {6, 3, 80, 19} covers 74 x 16 pixels.
    int n = 0;
    for (int y = area.top; y < area.bottom; ++y)
        for (int x = area.left; x < area.right; ++x)
            if (ColoursNear(colour, canvas.Pixel(x, y), tolerance)) ++n;
    return n;
}

} // namespace

TEST_F(DialogLook, TheBitmapFontCaptionTakesTheActiveAndInactiveColours) {
    std::string font;
    // The range 32 to 126 is printable ASCII, which includes the W used below. The path handed
    // back has no extension, so the caption path appends .bmp.
    ASSERT_TRUE(skingen::GenerateBitmapFont(skingen::FontStyle(), 32, 126, OutputFolder(), "dialogcaption",
                                            skingen::eFontBmp, &font));
    VQCaptionBarItem caption;
    // With this flag the caption draws the window text, so the text is set on the dialog and not
    // in the item.
    caption.flags = VQBDLG_CFM_USEDIALOGTEXT;
    std::strncpy(caption.path, (font + ".bmp").c_str(), sizeof caption.path - 1);
    caption.fontColor = RGB(220, 0, 0);
    caption.inactiveColor = RGB(0, 0, 220);
    caption.background = RGB(255, 255, 255);
    caption.id = 0;
    caption.height = 16;
    caption.position = POINT{6, 3};
    dialog.SetWindowText("WWWW");
    ASSERT_TRUE(dialog.SetCaptionFont(&caption));
    // Setting a caption font must not alter what GetWindowText reports. The lambda turns its out
    // parameter into a value that fits into the macro.
    EXPECT_EQ(CString("WWWW"), [&] {
        CString text;
        dialog.GetWindowText(text);
        return text;
    }());
    // The area starts at the caption position (6, 3) and ends at 3 + 16 = 19, the caption height
    // below it.
    const RECT area = {6, 3, 80, 19};
    Canvas active(client.right, client.bottom, RGB(255, 255, 255));
    // Sending WM_ACTIVATE directly puts the dialog into either state without depending on which
    // window the desktop has in front. The erase has to follow it, because the colour is chosen
    // from the state at drawing time.
    dialog.SendMessage(WM_ACTIVATE, WA_ACTIVE, 0);
    EraseInto(active);
    Canvas inactive(client.right, client.bottom, RGB(255, 255, 255));
    dialog.SendMessage(WM_ACTIVATE, WA_INACTIVE, 0);
    EraseInto(inactive);
    // Glyph coverage is not known exactly, so a minimum count is enough for the expected colour.
    // The other colour must be absent altogether, which rules out one caption drawn over the
    // other.
    EXPECT_GT(CountNear(active, area, RGB(220, 0, 0), 40), 10);
    EXPECT_EQ(0, CountNear(active, area, RGB(0, 0, 220), 40));
    EXPECT_GT(CountNear(inactive, area, RGB(0, 0, 220), 40), 10);
    EXPECT_EQ(0, CountNear(inactive, area, RGB(220, 0, 0), 40));
    active.SavePng("dialog_caption_active.png");
    inactive.SavePng("dialog_caption_inactive.png");
}

// A failed load has three visible results: the answer false, no caption font object, and a window
// text that is still the one set before.
TEST_F(DialogLook, AMissingCaptionFontAnswersFalseAndKeepsTheText) {
    dialog.SetWindowText("kept");
    VQCaptionBarItem caption;
    std::strncpy(caption.path, (OutputFolder() + "/no-such-font.bmp").c_str(), sizeof caption.path - 1);
    caption.id = IDC_DLG_CAPTION;
    EXPECT_FALSE(dialog.SetCaptionFont(&caption));
    EXPECT_EQ(nullptr, dialog.GetCaptionFont());
    CString text;
    dialog.GetWindowText(text);
    EXPECT_EQ(CString("kept"), text);
}

TEST_F(DialogLook, AWindowlessButtonIsComposedThroughTheBackBuffer) {
    dialog.SetDialogFlags(VQBDLG_FLG_USE_VIRTUAL_CONTROL_BLITTING | VQBDLG_FLG_CUSTOMBKGND |
                              VQBDLG_FLG_SOLIDERASEBKGND,
                          RGB(10, 20, 30), nullptr, nullptr);
    // Both fields start at 7, a value that neither check accepts, so the 1 and the 0 below prove
    // that the dialog wrote them.
    tagsVQMemoryRCDrawingInfo info = {7, 7};
    ASSERT_TRUE(dialog.QueryMemoryRCDrawing(&info));
    EXPECT_EQ(1, info.windowless);
    EXPECT_EQ(0, info.reserved);
    CVQ_UniButton button;
    // The qualified call creates the plain window through CWnd, so the control's own set-up has to
    // be done by hand afterwards: InitControl first, then OnCreated.
    ASSERT_TRUE(
        button.CWnd::Create("Button", NULL, WS_CHILD | WS_VISIBLE, CRect(30, 40, 90, 64), &dialog, 4200));
    button.InitControl(4200, "", 0, 0);
    button.OnCreated();
    // Everything below relies on the button drawing through its host, so the test stops if it
    // chose another mode.
    ASSERT_EQ(CVQ_UniButton::kModeManaged, button.GetDrawingMode());
    const SmartPointer<CVQ_DIB> skin = MakePicture(60, 24, RGB(200, 100, 0));
    const RECT all = {0, 0, 60, 24};
    button.SetStateDIB(VQB_DIB_STANDARD, skin.Get(), &all);
    button.Redraw(TRUE);
    // Redraw marks the buffer as outdated; the erase that follows brings it up to date and clears
    // the mark.
    EXPECT_TRUE(dialog.IsBackBufferDirty());
    Canvas canvas(client.right, client.bottom);
    EraseInto(canvas);
    EXPECT_FALSE(dialog.IsBackBufferDirty());
    // The button covers x 30 to 90 and y 40 to 64, so (60, 52) is its centre. (150, 120) lies
    // outside it and shows the solid erase colour.
    EXPECT_EQ(RGB(200, 100, 0), canvas.Pixel(60, 52));
    EXPECT_EQ(RGB(10, 20, 30), canvas.Pixel(150, 120));
    // The buffer is copied on every erase, and refreshed once something invalidated it.
    Canvas again(client.right, client.bottom);
    // Nothing was invalidated since the first erase, so these pixels have to come from the buffer
    // as it was left.
    EraseInto(again);
    EXPECT_EQ(RGB(200, 100, 0), again.Pixel(60, 52));
    canvas.SavePng("dialog_windowless.png");
    // Destroyed here, while the button is still a whole object. Left to the CWnd destructor, the
    // destroy messages would no longer reach the derived class.
    button.DestroyWindow();
}

TEST_F(DialogLook, TheBackBufferErasePathAndTheHostBackgroundCopyShowTheBackground) {
    SmartPointer<CVQ_DIB> skin = MakePicture(300, 200, RGB(90, 60, 30));
    // A single marker pixel shows shifts that an even colour would hide: it must appear at exactly
    // (30, 40).
    PaintPicture(skin.Get(), RECT{30, 40, 31, 41}, RGB(1, 2, 3));
    const RECT all = {0, 0, 300, 200};
    dialog.SetDialogFlags(VQBDLG_FLG_BACKBUFFERERASEBKGND, 0xFFFFFFFF, skin.Get(), &all);
    Canvas canvas(client.right, client.bottom);
    EraseInto(canvas);
    EXPECT_EQ(RGB(90, 60, 30), canvas.Pixel(client.right / 2, client.bottom / 2));
    EXPECT_EQ(RGB(1, 2, 3), canvas.Pixel(30, 40));
    // A drawer's background: only with WS_CLIPCHILDREN, the part under its rectangle at 0, 0.
    dialog.ModifyFlags(VQBDLG_FLG_USE_CONTROL_BLITTING, false);
    // The drawer rectangle is 30 x 20, the same size as the canvas it is copied to, and its corner
    // lies on the marker pixel.
    const RECT drawer = {30, 40, 60, 60};
    // The fill colour occurs nowhere in the skin, so finding it again means that nothing was
    // drawn.
    Canvas under(30, 20, RGB(250, 250, 250));
    dialog.DrawHostBackground(under.Cdc(), &drawer);
    EXPECT_EQ(RGB(250, 250, 250), under.Pixel(0, 0)) << "not without WS_CLIPCHILDREN";
    dialog.ModifyStyle(0, WS_CLIPCHILDREN);
    dialog.InvalidateHostRect(&drawer);
    EXPECT_TRUE(dialog.IsBackBufferDirty());
    dialog.DrawHostBackground(under.Cdc(), &drawer);
    // Dialog pixel (30, 40) lands on canvas pixel (0, 0), and (35, 45) on (5, 5), which is plain
    // background.
    EXPECT_EQ(RGB(1, 2, 3), under.Pixel(0, 0));
    EXPECT_EQ(RGB(90, 60, 30), under.Pixel(5, 5));
}

TEST_F(DialogLook, AWindowlessDialogWithoutBackgroundShowsTheDialogColourNotOldPixels) {
    dialog.SetDialogFlags(VQBDLG_FLG_USE_CONTROL_BLITTING, 0xFFFFFFFF, nullptr, nullptr);
    // The near-black fill plays the part of old pixels: if the erase left the canvas alone, the
    // probe would read it instead of the system colour.
    Canvas canvas(client.right, client.bottom, RGB(1, 1, 1));
    EraseInto(canvas);
    EXPECT_EQ(::GetSysColor(COLOR_BTNFACE), canvas.Pixel(client.right / 2, client.bottom / 2));
}

namespace {

// A windowless drawer child that counts its paints and may delete itself in one.
class CSelfDeletingDrawer : public CWnd, public IVQMemoryRCDrawer {
public:
    void Render() override {}
    bool QueryManaged(tagsVQMemoryRCDrawingInfo*) override { return true; }
    void Invalidate(bool) override {}
    bool IsInvalidating() override { return false; }
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent*, bool) override {}
    bool HitTest(CVQPoint<int>) override { return false; }
    IVQMemoryRC* GetMemoryRC() override { return nullptr; }
    void RouteMouseEvent(tagsVQMemoryRCMouseEvent*) override {}
    void DrawParentBackground(CDC*) override {}
    // WM_PAINT is handled here in full and everything else goes to CWnd. BeginPaint and EndPaint
    // validate the update area; without them Windows would keep asking for the same paint.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_PAINT) return CWnd::WindowProc(message, wParam, lParam);
        PAINTSTRUCT paint;
        ::BeginPaint(m_hWnd, &paint);
        ::EndPaint(m_hWnd, &paint);
        // Counting comes before the deletion and goes through a pointer into the test's array, so
        // the count outlives the drawer. After the delete no member is touched; the method just
        // returns a constant.
        ++*paints;
        if (deleteInPaint) delete this;
        return 0;
    }
    // Must be set before the window is created, since the first WM_PAINT already writes through
    // it.
    int* paints = nullptr;
    bool deleteInPaint = false;
};

} // namespace

TEST_F(DialogLook, TheWindowlessEraseGoesOnPastADrawerThatDeletesItselfInItsPaint) {
    dialog.SetDialogFlags(VQBDLG_FLG_USE_VIRTUAL_CONTROL_BLITTING | VQBDLG_FLG_CUSTOMBKGND |
                              VQBDLG_FLG_SOLIDERASEBKGND,
                          RGB(10, 20, 30), nullptr, nullptr);
    dialog.ModifyStyle(0, WS_CLIPCHILDREN);
    int paints[3] = {};
    CSelfDeletingDrawer* drawers[3] = {};
    for (int i = 0; i < 3; ++i) {
        // Parked objects let the check at the end cover the memory of the drawer that is gone by
        // then.
        drawers[i] = new Parked<CSelfDeletingDrawer>();
        drawers[i]->paints = &paints[i];
        ASSERT_TRUE(drawers[i]->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE,
                                         CRect(10 + 40 * i, 10, 40 + 40 * i, 30), &dialog, 4300 + i));
    }
    // The first of them in the walk deletes itself.
    CSelfDeletingDrawer* victim = nullptr;
    // The window order decides who comes first, not the array order, so the victim is looked up by
    // walking the children. Children that are not drawers are passed over. With the first drawer
    // as victim, two more must still be reached after it vanished.
    for (HWND child = ::GetWindow(dialog.GetSafeHwnd(), GW_CHILD); child != NULL && victim == nullptr;
         child = ::GetWindow(child, GW_HWNDNEXT))
        for (CSelfDeletingDrawer* d : drawers)
            if (d->GetSafeHwnd() == child) victim = d;
    ASSERT_NE(nullptr, victim);
    // Armed only now, so that no paint during creation can delete the drawer early. The counters
    // are cleared next for the same reason.
    victim->deleteInPaint = true;
    for (int& p : paints)
        p = 0;
    Canvas canvas(client.right, client.bottom);
    EraseInto(canvas);
    // At least one paint each is asked for, not exactly one, so an extra paint does not fail the
    // test. The victim counts too, as it adds to its counter before it goes.
    for (int i = 0; i < 3; ++i)
        EXPECT_LE(1, paints[i]) << "drawer " << i;
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    // The victim has already deleted itself, so its pointer is just compared here and never
    // followed.
    for (CSelfDeletingDrawer* d : drawers)
        if (d != victim) delete d;
}
