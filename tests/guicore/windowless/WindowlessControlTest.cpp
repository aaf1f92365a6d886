/*
 * Puts a real control into real windows and checks whether it is drawn by its host or through its
 * own window. CHostWindow answers the control's query and composes its drawers when it erases its
 * background; CDiscControl registers with its parent, picks its mode and renders a disc into its
 * memory RC. The tests call Create and then OnCreated themselves, in that order. They read the
 * result by sending WM_ERASEBKGND with a canvas's DC, and repaint requests from the window's
 * update rectangle.
 */
#include "tests/support/DrawingTestSupport.h"
#include "../GuiCoreTestSupport.h"
#include "WindowlessTestSupport.h"
#include "tests/support/PeakWorkingSet.h"

#include <memory>

namespace {

const COLORREF kHostColour = RGB(40, 90, 40);
const UINT kControlID = 1401;

// A host window that draws its controls through a manager: it paints its background and the drawers
// when it erases, and turns the manager's repaint requests into window invalidations.
class CHostWindow : public CWnd, public CVQMemoryRCDrawingHandler {
public:
    explicit CHostWindow(int windowless) : m_windowless(windowless) {
        LPCSTR cls = AfxRegisterWndClass(0, NULL, NULL);
        CreateEx(0, cls, "windowless host", WS_POPUP, 50, 50, 200, 120, NULL, NULL);
        CWnd::ShowWindow(SW_SHOWNA);
        tagsVQMemoryRCDrawingInfo info = {0, 0};
        // The override in this class returns true for either value, so a windowed host gets a
        // manager too and accepts drawers.
        if (QueryMemoryRCDrawing(&info)) {
            const BYTE options = 0;
            CreateDrawingManager(&options);
        }
    }
    // The window has to go here, while the members and overrides that its messages use still
    // exist; in the base destructor they would be gone.
    ~CHostWindow() override { DestroyWindow(); }

    bool QueryMemoryRCDrawing(tagsVQMemoryRCDrawingInfo* info) override {
        info->windowless = m_windowless;
        info->reserved = 0;
        return true;
    }
    void InvalidateHostRect(const RECT* rect) override { InvalidateRect(rect, TRUE); }
    void InvalidateHost() override { Invalidate(TRUE); }

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        if (message != WM_ERASEBKGND) return CWnd::WindowProc(message, wParam, lParam);
        CDC* dc = CDC::FromHandle(reinterpret_cast<HDC>(wParam));
        RECT client;
        GetClientRect(&client);
        RECT clip;
        // With an empty clip box the drawers would be tested against nothing, so the whole client
        // area is taken instead.
        if (dc->GetClipBox(&clip) == NULLREGION || ::IsRectEmpty(&clip)) clip = client;
        m_rc.SetFlags(VQCRC_FLG_OUTSIDE_DC);
        m_rc.AttachDC(dc);
        // The background has to be filled before the drawers are composed, as it shows through
        // their transparent parts.
        m_rc.GetDC()->FillSolidRect(&client, kHostColour);
        Paint(&m_rc, &clip);
        m_rc.DetachDC();
        // A nonzero result tells Windows that the background has been erased.
        return 1;
    }

private:
    int m_windowless;
    CVQControlRC m_rc;
};

// A windowless-capable control whose picture is a disc on transparent ground.
class CDiscControl : public CVQMemoryRCDrawer<CVQ_SimpleControl> {
public:
    void Create(CWnd* parent, const RECT& rect) {
        CVQ_SimpleControl::Create("disc", WS_CHILD | WS_VISIBLE, CRect(rect), parent, kControlID);
    }

    // What a family does when it is created: size the memory RC, attach to the parent's handler, render.
    void OnCreated() override {
        CVQ_ControlBase::OnCreated();
        GetControlRC().SetSize(GetSize());
        // A parent that is no handler gives null here, and the control then stays unregistered.
        IVQMemoryRCDrawingHandler* handler = dynamic_cast<IVQMemoryRCDrawingHandler*>(GetParent());
        tagsVQMemoryRCDrawingInfo accepted = {0, 0};
        if (handler != nullptr && handler->QueryMemoryRCDrawing(&accepted))
            registered = handler->RegisterDrawer(this);
        // This must follow the registration, because QueryManaged reaches the host through the
        // manager. If nobody answers, windowless stays 0 and the control uses its own window.
        if (GetDrawingMode() == kModeUndecided) {
            tagsVQMemoryRCDrawingInfo info = {0, 0};
            QueryManaged(&info);
            SetDrawingMode(info.windowless == 1 ? kModeManaged : kModeOwnWindow);
        }
        if ((GetControlRC().GetFlags() & VQCRC_FLG_OUTSIDE_DC) == 0) Render();
    }

    void Render() override {
        CVQControlRC& rc = GetControlRC();
        rc.SetTransparent(true);
        rc.AttachDC(nullptr);
        CDC* dc = rc.GetDC();
        DIBSECTION section = {};
        HGDIOBJ picture = dc ? ::GetCurrentObject(dc->GetSafeHdc(), OBJ_BITMAP) : NULL;
        // GetObject fills a whole DIBSECTION only for a DIB section. For other bitmaps it returns
        // a smaller size, and there would be no pixel memory to write to.
        if (picture != NULL && ::GetObjectA(picture, sizeof(section), &section) == sizeof(section)) {
            ::GdiFlush();
            const int w = section.dsBm.bmWidth, h = section.dsBm.bmHeight;
            const int r = std::min(w, h) / 2;
            DWORD* bits = static_cast<DWORD*>(section.dsBm.bmBits);
            // A COLORREF keeps red in its lowest byte, while these pixels keep blue there and
            // alpha on top. RGB(220, 180, 0) becomes 0xFFDCB400.
            const DWORD opaque =
                0xFF000000u | GetRValue(colour) << 16 | GetGValue(colour) << 8 | GetBValue(colour);
            for (int y = 0; y < h; ++y)
                for (int x = 0; x < w; ++x) {
                    // Distances are doubled so that pixel centres stay whole numbers. In a 60 by
                    // 60 picture r is 30 and the limit 3600: the corner pixel has dx and dy of
                    // -59, a sum of 6962, and stays transparent.
                    const int dx = 2 * x + 1 - w, dy = 2 * y + 1 - h;
                    bits[y * w + x] = dx * dx + dy * dy <= 4 * r * r ? opaque : 0;
                }
        }
        rc.DetachDC();
        ++renders;
    }
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool) override {
        kinds.push_back(event->kind);
    }

    COLORREF colour = RGB(220, 180, 0);
    bool registered = false;
    int renders = 0;
    std::vector<int> kinds;
};

TEST(WindowlessControlTest, TheDrawingModeFollowsTheParentAndDecidesVisibilityAndEnabling) {
    const struct {
        const char* parent;
        int windowless; // -1: the parent is no handler
        // 2 is kModeManaged and 1 is kModeOwnWindow.
        int mode;
        // Registration and mode are separate: the windowed host accepts the control, which still
        // draws in its own window.
        bool registered;
    } cases[] = {
        {"windowless host", 1, 2, true},
        {"windowed host", 0, 1, true},
        {"plain window", -1, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.parent);
        std::unique_ptr<CWnd> parent;
        if (c.windowless < 0)
            parent.reset(new CRecordingParent);
        else
            parent.reset(new CHostWindow(c.windowless));
        CDiscControl control;
        control.Create(parent.get(), MakeRect(20, 30, 80, 90));
        // Creating the window decides nothing yet; the mode is chosen in OnCreated.
        EXPECT_EQ(CDiscControl::kModeUndecided, control.GetDrawingMode());
        control.OnCreated();
        EXPECT_EQ(c.mode, control.GetDrawingMode());
        EXPECT_EQ(c.registered, control.registered);
        EXPECT_EQ(1, control.renders);
        // Once chosen, the mode is fixed: asking for the other one is refused and changes nothing.
        EXPECT_FALSE(control.SetDrawingMode(c.mode == 1 ? 2 : 1));
        EXPECT_EQ(c.mode, control.GetDrawingMode());

        // The stored values differ from the window's: managed controls go by the stored ones.
        control.CVQ_ControlBase::SetVisibility(VQ_HIDDEN);
        control.CVQ_ControlBase::SetEnabled(0);
        const bool managed = c.mode == CDiscControl::kModeManaged;
        // A control with its own window answers from that window, which is still visible and
        // enabled.
        EXPECT_EQ(managed ? VQ_HIDDEN : VQ_VISIBLE, control.GetVisibility());
        EXPECT_EQ(managed ? 0 : 1, control.GetEnabled());
    }
}

TEST(WindowlessControlTest, AManagedControlIsComposedOntoItsHostAndRepaintedWhenItChanges) {
    CHostWindow host(1);
    CDiscControl control;
    control.Create(&host, MakeRect(20, 30, 80, 90));
    control.OnCreated();
    ASSERT_EQ(CDiscControl::kModeManaged, control.GetDrawingMode());

    // The canvas starts black, so the host's colour in it can only come from the erase message.
    Canvas before(200, 120, RGB(0, 0, 0));
    host.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(before.Dc()));
    before.SavePng("windowless_host_before.png");
    EXPECT_EQ(kHostColour, before.Pixel(5, 5));
    // The disc's centre: the control starts at (20, 30) and is 60 wide and high.
    EXPECT_EQ(control.colour, before.Pixel(50, 60));
    // The disc's transparent corners show the host.
    EXPECT_EQ(kHostColour, before.Pixel(21, 31));
    EXPECT_EQ(kHostColour, before.Pixel(150, 60));

    // Only the visible part of the picture takes the mouse.
    tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 50, 60);
    EXPECT_EQ(&control, host.RouteMouseMessage(&down));
    tagsVQMemoryRCMouseEvent corner = HostEvent(VQMRC_MOUSE_MOVE, 21, 31);
    // This is pixel (1, 1) of the picture, which the disc leaves transparent, so the hit test
    // passes over the control although the point is in its rectangle.
    EXPECT_EQ(nullptr, host.RouteMouseMessage(&corner));
    EXPECT_EQ((std::vector<int>{VQMRC_MOUSE_BUTTONDOWN}), control.kinds);

    // Clears what is already waiting to be painted, so that the update rectangle read below comes
    // from the Invalidate call alone.
    host.ValidateRect(NULL);
    control.colour = RGB(0, 120, 230);
    control.Invalidate(true);
    // The first render was made in OnCreated, the second by this invalidation.
    EXPECT_EQ(2, control.renders);
    RECT update = {};
    // FALSE keeps the call from erasing the background, so it only reads the rectangle.
    ASSERT_TRUE(host.GetUpdateRect(&update, FALSE));
    EXPECT_TRUE(SameRect(MakeRect(20, 30, 80, 90), update));

    Canvas after(200, 120, RGB(0, 0, 0));
    host.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(after.Dc()));
    after.SavePng("windowless_host_after.png");
    EXPECT_EQ(RGB(0, 120, 230), after.Pixel(50, 60));
    EXPECT_EQ(kHostColour, after.Pixel(21, 31));
}

TEST(WindowlessControlTest, AHugeManagedControlIsComposedFromABoundedPicture) {
    // A peak does not fall again, so it is read before the control exists and only the growth is
    // limited.
    const size_t before = PeakWorkingSetBytes();
    ASSERT_GT(before, 0u);
    CHostWindow host(1);
    CDiscControl control;
    // The control is 30000 by 30000 pixels. Held whole at four bytes a pixel, its picture would
    // take 3.6 billion bytes, far above the 64 MiB of growth allowed below.
    control.Create(&host, MakeRect(20, 30, 30020, 30030));
    control.OnCreated();
    ASSERT_EQ(CDiscControl::kModeManaged, control.GetDrawingMode());
    Canvas composed(200, 120, RGB(0, 0, 0));
    host.SendMessage(WM_ERASEBKGND, reinterpret_cast<WPARAM>(composed.Dc()));
    EXPECT_EQ(kHostColour, composed.Pixel(5, 5));
    EXPECT_EQ(kHostColour, composed.Pixel(21, 31)) << "the disc's transparent corner";
    EXPECT_LT(PeakWorkingSetBytes(), before + (64u << 20));
}

} // namespace
