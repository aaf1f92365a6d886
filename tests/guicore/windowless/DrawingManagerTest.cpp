/*
 * Drives CVQMemoryRCDrawingManager directly with probe drawers that log their mouse deliveries.
 * Host events go from the manager to the topmost drawer that accepts the point, while events a
 * drawer routes itself travel from the drawer to the manager and back to a drawer. The tests
 * follow the state that this leaves behind, namely the stacking order, the hover drawer and the
 * button capture, and check that painting and hit testing agree on it. The later tests destroy a
 * drawer or the manager, also from inside a delivery, and look for touches of freed memory.
 */
#include "tests/support/DrawingTestSupport.h"
#include "../GuiCoreTestSupport.h"
#include "WindowlessTestSupport.h"
#include "gui/core/VQMemoryRCDrawingManager.h"

#include <functional>
#include <memory>

namespace {

const COLORREF kRed = RGB(200, 0, 0);
const COLORREF kBlue = RGB(0, 0, 200);
const COLORREF kBackground = RGB(30, 30, 30);

// Paints the manager's drawers into a canvas of the host's size.
void PaintInto(IVQMemoryRCDrawingManager& manager, Canvas& canvas, const RECT& clip) {
    CVQControlRC host;
    // The control RC borrows the canvas's DC and hands it back before it is destroyed, because the
    // tests go on reading pixels from the canvas.
    host.SetFlags(VQCRC_FLG_OUTSIDE_DC);
    host.AttachDC(canvas.Cdc());
    EXPECT_TRUE(manager.Paint(&host, &clip));
    host.DetachDC();
}

// Writes each delivery as name and kind, in order of arrival. In the expected lists 0 is a move, 1
// a leave, 3 a button down and 4 a button up, so "A:4" is a button up that reached drawer A.
std::vector<std::string> Deliveries(const MouseLog& log) {
    std::vector<std::string> out;
    for (const MouseDelivery& d : log)
        out.push_back(d.drawer + ":" + std::to_string(d.kind));
    return out;
}

// A overlaps B at (30..60, 20..40).
struct Overlap {
    // Both drawers write to the same log, which keeps the order of deliveries across them. They
    // are rendered here so that Paint has pictures to compose.
    explicit Overlap(MouseLog* log = nullptr)
        : a("A", MakeRect(0, 0, 60, 40), kRed, log), b("B", MakeRect(30, 20, 90, 60), kBlue, log) {
        a.Render();
        b.Render();
    }
    CProbeDrawer a;
    CProbeDrawer b;
};

TEST(DrawingManagerTest, TheDrawerOnTopIsPaintedLastAndWinsTheHitTest) {
    const struct {
        bool reverse;
        const char* top;
    } cases[] = {{false, "B"}, {true, "A"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.reverse ? "reverse order" : "registration order");
        Overlap o;
        // Declared after the drawers and therefore destroyed before them, so its destructor still
        // finds them alive.
        CVQMemoryRCDrawingManager manager(c.reverse);
        ASSERT_TRUE(manager.RegisterDrawer(&o.a));
        ASSERT_TRUE(manager.RegisterDrawer(&o.b));
        IVQMemoryRCDrawer* top = manager.HitTest(CVQPoint<int>(40, 30));
        ASSERT_NE(nullptr, top);
        // The cast holds because only probe drawers are registered with this manager.
        EXPECT_EQ(c.top, static_cast<CProbeDrawer*>(top)->name);
        EXPECT_EQ(&o.a, manager.HitTest(CVQPoint<int>(5, 5)));
        EXPECT_EQ(&o.b, manager.HitTest(CVQPoint<int>(85, 55)));
        // The point is to the right of A, which ends at 60, and above B, which starts at 20.
        EXPECT_EQ(nullptr, manager.HitTest(CVQPoint<int>(85, 5)));

        Canvas canvas(100, 70, kBackground);
        PaintInto(manager, canvas, MakeRect(0, 0, 100, 70));
        // Wrapping one side in std::string compares the text; two bare char pointers would be
        // compared by address. The colour in the overlap must belong to the drawer that won the
        // hit test.
        EXPECT_EQ(std::string("A") == c.top ? kRed : kBlue, canvas.Pixel(40, 30));
        EXPECT_EQ(kRed, canvas.Pixel(5, 5));
        EXPECT_EQ(kBlue, canvas.Pixel(85, 55));
        EXPECT_EQ(kBackground, canvas.Pixel(85, 5));
        canvas.SavePng(c.reverse ? "windowless_reverse.png" : "windowless_order.png");
    }
}

TEST(DrawingManagerTest, PaintLeavesOutDrawersOutsideTheClip) {
    Overlap o;
    CVQMemoryRCDrawingManager manager(false);
    manager.RegisterDrawer(&o.a);
    manager.RegisterDrawer(&o.b);
    Canvas canvas(100, 70, kBackground);
    // The clip ends at x 25 and y 15, before B begins at (30, 20), so only A has a part in it.
    PaintInto(manager, canvas, MakeRect(0, 0, 25, 15));
    EXPECT_EQ(kRed, canvas.Pixel(5, 5));
    EXPECT_EQ(kBackground, canvas.Pixel(85, 55));
}

TEST(DrawingManagerTest, DrawerHitTestByStateAndRectangle) {
    // The drawer occupies (10, 10) to (50, 30), right and bottom excluded.
    const struct {
        // Without bit 0x1 nothing is hit: 0x8 and 0x0 miss even at (20, 20), well inside. With it,
        // the rectangle decides, unless 0x8 or 0x10 is set as well: 0x9 accepts (200, 200) and
        // 0x11 accepts (-5, -5), both outside.
        UINT state;
        int x, y;
        bool hit;
    } cases[] = {
        {0x1, 10, 10, true},  {0x1, 49, 29, true},  {0x1, 50, 10, false},
        {0x1, 10, 30, false}, {0x1, 9, 15, false},  {0x9, 200, 200, true},
        {0x11, -5, -5, true}, {0x8, 20, 20, false}, {0x0, 20, 20, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "state " << c.state << " at " << c.x << ", " << c.y);
        CProbeDrawer drawer("A", MakeRect(10, 10, 50, 30), kRed);
        drawer.SetState(c.state);
        EXPECT_EQ(c.hit, drawer.HitTest(CVQPoint<int>(c.x, c.y)));
    }
}

TEST(DrawingManagerTest, ADrawerWithStateBit8TakesEveryRoutedEvent) {
    MouseLog log;
    Overlap o(&log);
    // A is on top and accepts points far outside its rectangle.
    CVQMemoryRCDrawingManager manager(false);
    manager.RegisterDrawer(&o.b);
    manager.RegisterDrawer(&o.a);
    o.a.SetState(0x9);
    // The first point lies inside B and outside A, the second outside both. A takes the two of
    // them because it is asked before B.
    for (CVQPoint<int> p : {CVQPoint<int>(85, 55), CVQPoint<int>(300, 300)}) {
        tagsVQMemoryRCMouseEvent up = HostEvent(VQMRC_MOUSE_BUTTONUP, p.x, p.y);
        EXPECT_EQ(&o.a, manager.RouteMouseMessage(&up));
    }
    // No button down came before these events, so a capture cannot be what brought them to A.
    EXPECT_EQ((std::vector<std::string>{"A:4", "A:4"}), Deliveries(log));
}

TEST(DrawingManagerTest, HiddenDisabledAndNonControlDrawers) {
    // Each case changes drawer A; B stays as it was.
    const struct {
        const char* what;
        std::function<void(CProbeDrawer&)> change;
        bool painted;
    } cases[] = {
        {"hidden", [](CProbeDrawer& d) { d.SetVisibility(VQ_HIDDEN); }, false},
        // A disabled control still shows its disabled look.
        {"disabled", [](CProbeDrawer& d) { d.SetEnabled(0); }, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        MouseLog log;
        Overlap o(&log);
        CVQMemoryRCDrawingManager manager(false);
        manager.RegisterDrawer(&o.a);
        manager.RegisterDrawer(&o.b);
        // The change comes after the registration, so the manager has to look at the drawer's
        // present state and not at the one it was registered with.
        c.change(o.a);
        // Only A covers this point. No hit therefore means that A refused it, and the button down
        // below must find no receiver either.
        EXPECT_EQ(nullptr, manager.HitTest(CVQPoint<int>(5, 5)));
        tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 5, 5);
        EXPECT_EQ(nullptr, manager.RouteMouseMessage(&down));
        EXPECT_TRUE(log.empty());
        Canvas canvas(100, 70, kBackground);
        PaintInto(manager, canvas, MakeRect(0, 0, 100, 70));
        // Painting and mouse input part ways here: the hidden drawer leaves the background, the
        // disabled one is still painted although it gets no mouse events.
        EXPECT_EQ(c.painted ? kRed : kBackground, canvas.Pixel(5, 5));
        EXPECT_EQ(kBlue, canvas.Pixel(85, 55));
    }

    CBareDrawer bare;
    CVQMemoryRCDrawingManager manager(false);
    // Registration accepts this drawer, but it gives no hit at the point, so the button down is
    // not delivered to it.
    ASSERT_TRUE(manager.RegisterDrawer(&bare));
    EXPECT_EQ(nullptr, manager.HitTest(CVQPoint<int>(5, 5)));
    tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 5, 5);
    EXPECT_EQ(nullptr, manager.RouteMouseMessage(&down));
    EXPECT_EQ(0, bare.events);
}

TEST(DrawingManagerTest, MovingFromOneDrawerOntoAnotherGivesTheMoveThenALeave) {
    MouseLog log;
    Overlap o(&log);
    CVQMemoryRCDrawingManager manager(false);
    manager.RegisterDrawer(&o.a);
    manager.RegisterDrawer(&o.b);

    tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
    EXPECT_EQ(&o.a, manager.RouteMouseMessage(&move));
    EXPECT_EQ(&o.a, manager.GetHoverDrawer());
    move = HostEvent(VQMRC_MOUSE_MOVE, 6, 5);
    manager.RouteMouseMessage(&move);
    // A move within the same drawer causes no leave, so the caller's record keeps its kind.
    EXPECT_EQ(VQMRC_MOUSE_MOVE, move.kind);

    move = HostEvent(VQMRC_MOUSE_MOVE, 85, 55);
    EXPECT_EQ(&o.b, manager.RouteMouseMessage(&move));
    // B is given the move first. The same record is then turned into a leave for A, and the caller
    // gets it back in that form, which is why the test fills in a fresh event before routing
    // again.
    EXPECT_EQ(VQMRC_MOUSE_LEAVE, move.kind);
    EXPECT_EQ(&o.b, manager.GetHoverDrawer());

    // This point is in neither drawer: nobody gets a move, B gets its leave and the hover drawer
    // becomes null.
    move = HostEvent(VQMRC_MOUSE_MOVE, 95, 5);
    EXPECT_EQ(nullptr, manager.RouteMouseMessage(&move));
    EXPECT_EQ(nullptr, manager.GetHoverDrawer());
    EXPECT_EQ((std::vector<std::string>{"A:0", "A:0", "B:0", "A:1", "B:1"}), Deliveries(log));

    // A button event leaves the hover drawer as it is.
    move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
    manager.RouteMouseMessage(&move);
    tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 85, 55);
    manager.RouteMouseMessage(&down);
    EXPECT_EQ(&o.a, manager.GetHoverDrawer());
}

TEST(DrawingManagerTest, AButtonUpOverEmptyAreaGoesToTheDrawerOfTheHostsButtonDown) {
    // The host's own events capture; a drawer's routed events do not.
    for (bool fromHost : {true, false}) {
        SCOPED_TRACE(fromHost ? "host" : "drawer");
        MouseLog log;
        Overlap o(&log);
        CVQMemoryRCDrawingManager manager(false);
        manager.RegisterDrawer(&o.a);
        manager.RegisterDrawer(&o.b);
        if (fromHost) {
            tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 5, 5);
            manager.RouteMouseMessage(&down);
        } else {
            tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 5, 5);
            // A starts at (0, 0), so its own coordinates equal the host's and both branches press
            // at the same spot.
            o.a.RouteMouseEvent(&down);
        }
        // The first button up goes to the captured drawer and ends the capture; the second finds
        // none, so the log holds just one "A:4". Both calls return null because no drawer is under
        // the point.
        for (int i = 0; i < 2; ++i) {
            tagsVQMemoryRCMouseEvent up = HostEvent(VQMRC_MOUSE_BUTTONUP, 95, 5);
            EXPECT_EQ(nullptr, manager.RouteMouseMessage(&up));
        }
        EXPECT_EQ(fromHost ? (std::vector<std::string>{"A:3", "A:4"}) : (std::vector<std::string>{"A:3"}),
                  Deliveries(log));
    }
}

TEST(DrawingManagerTest, ADrawersRoutedEventCarriesItsPointInHostCoordinates) {
    MouseLog log;
    Overlap o(&log);
    CVQMemoryRCDrawingManager manager(false);
    manager.RegisterDrawer(&o.a);
    manager.RegisterDrawer(&o.b);
    // (2, 3) in B is (32, 23) in the host, where B is on top.
    tagsVQMemoryRCMouseEvent move = {};
    // The coordinates are the drawer's own, counted from its top left corner, unlike those of the
    // host events in the other tests.
    move.kind = VQMRC_MOUSE_MOVE;
    move.x = 2;
    move.y = 3;
    o.b.RouteMouseEvent(&move);
    // The manager finds the receiver by the converted point, so B gets its own event back once.
    // Had (2, 3) been taken as a host point, it would have hit A instead.
    ASSERT_EQ(1u, log.size());
    EXPECT_EQ("B", log[0].drawer);
    EXPECT_EQ(CVQPoint<int>(32, 23), log[0].parentPoint);
    EXPECT_EQ(&o.b, manager.GetHoverDrawer());
}

TEST(DrawingManagerTest, RegistrationRefusesNullAndRepeats) {
    Overlap o;
    CVQMemoryRCDrawingManager manager(false);
    EXPECT_FALSE(manager.RegisterDrawer(nullptr));
    EXPECT_TRUE(manager.RegisterDrawer(&o.a));
    EXPECT_FALSE(manager.RegisterDrawer(&o.a));
    EXPECT_TRUE(manager.UnregisterDrawer(&o.a));
    // One entry was kept: it is gone now.
    EXPECT_FALSE(manager.UnregisterDrawer(&o.a));
    EXPECT_EQ(nullptr, manager.HitTest(CVQPoint<int>(5, 5)));
    // This drawer was not registered at any time, which is refused just like a second removal.
    EXPECT_FALSE(manager.UnregisterDrawer(&o.b));
    // No drawer is registered at this point. The values differ from zero so that the check shows
    // GetRect writes all four.
    RECT rect = MakeRect(1, 2, 3, 4);
    manager.GetRect(&rect);
    EXPECT_TRUE(SameRect(MakeRect(0, 0, 0, 0), rect));
}

TEST(DrawingManagerTest, UnregisteringClearsHoverAndCapture) {
    MouseLog log;
    Overlap o(&log);
    CVQMemoryRCDrawingManager manager(false);
    manager.RegisterDrawer(&o.a);
    // The button down sets the capture and the move below sets the hover drawer, so both hold A
    // when it is unregistered.
    tagsVQMemoryRCMouseEvent down = HostEvent(VQMRC_MOUSE_BUTTONDOWN, 5, 5);
    manager.RouteMouseMessage(&down);
    tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
    manager.RouteMouseMessage(&move);
    ASSERT_EQ(&o.a, manager.GetHoverDrawer());
    manager.UnregisterDrawer(&o.a);
    EXPECT_EQ(nullptr, manager.GetHoverDrawer());
    log.clear();
    // Nothing lies under this point. A delivery could come only from a capture that was left in
    // place, and the log was cleared to make it show.
    tagsVQMemoryRCMouseEvent up = HostEvent(VQMRC_MOUSE_BUTTONUP, 95, 5);
    manager.RouteMouseMessage(&up);
    EXPECT_TRUE(log.empty());
}

// Each end of a drawer-manager pair may go first; neither touches the other afterwards.
TEST(DrawingManagerTest, DrawersAndManagersOutliveEachOther) {
    {
        SCOPED_TRACE("drawer destroyed while registered");
        CVQMemoryRCDrawingManager manager(false);
        auto* drawer = new Parked<CProbeDrawer>("A", MakeRect(0, 0, 60, 40), kRed);
        drawer->Render();
        manager.RegisterDrawer(drawer);
        tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
        manager.RouteMouseMessage(&move);
        // There is no call to UnregisterDrawer: the drawer's destructor has to get it out of the
        // manager's list and out of the hover state.
        delete drawer;
        EXPECT_EQ(nullptr, manager.GetHoverDrawer());
        EXPECT_EQ(nullptr, manager.HitTest(CVQPoint<int>(5, 5)));
        // If the manager still held the old hover drawer, this move onto empty ground would send a
        // leave into freed memory.
        move = HostEvent(VQMRC_MOUSE_MOVE, 6, 5);
        manager.RouteMouseMessage(&move);
        Canvas canvas(100, 70, kBackground);
        // Painting goes through the registered drawers, so a stale entry would be touched here.
        PaintInto(manager, canvas, MakeRect(0, 0, 100, 70));
        EXPECT_EQ(kBackground, canvas.Pixel(5, 5));
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    }
    for (bool unregisterFirst : {false, true}) {
        SCOPED_TRACE(unregisterFirst ? "manager destroyed after unregistering" : "manager destroyed first");
        CProbeDrawer drawer("A", MakeRect(0, 0, 60, 40), kRed);
        auto* manager = new Parked<CVQMemoryRCDrawingManager>(false);
        manager->RegisterDrawer(&drawer);
        if (unregisterFirst) manager->UnregisterDrawer(&drawer);
        // While registered, the drawer holds the manager's subscription; unregistering removes it
        // at once. In the other round it must vanish when the manager is destroyed, as checked
        // after the delete.
        EXPECT_EQ(unregisterFirst, drawer.CVQMemoryRCDrawerListenerAccu::IsEmpty());
        delete manager;
        EXPECT_TRUE(drawer.CVQMemoryRCDrawerListenerAccu::IsEmpty());
        // Both calls notify the drawer's listeners, and a subscription left behind would lead them
        // into the freed manager.
        drawer.Invalidate(true);
        tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
        drawer.RouteMouseEvent(&move);
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    }
}

// Runs an action inside each mouse event it receives.
class CActingDrawer : public CProbeDrawer {
public:
    using CProbeDrawer::CProbeDrawer;
    void OnMemoryRCMouseEvent(tagsVQMemoryRCMouseEvent* event, bool routed) override {
        // The delivery is logged before the action runs. The action comes last because it may
        // delete this drawer, after which no member can be used.
        CProbeDrawer::OnMemoryRCMouseEvent(event, routed);
        if (action) action();
    }
    std::function<void()> action;
};

// Runs four cases: the drawer or the manager is deleted, during an event that came from the host
// or from the drawer itself.
TEST(DrawingManagerTest, AnEventThatDestroysItsDrawerOrTheManagerEndsTheDispatch) {
    for (bool deleteManager : {false, true})
        for (bool fromDrawer : {false, true}) {
            SCOPED_TRACE(testing::Message()
                         << (deleteManager ? "manager" : "drawer") << " deleted, event from "
                         << (fromDrawer ? "the drawer" : "the host"));
            MouseLog log;
            auto* manager = new Parked<CVQMemoryRCDrawingManager>(false);
            // Lives on the stack and outlasts the deletions, so it can receive a leave in each
            // case where the manager still exists to send it.
            CProbeDrawer hover("H", MakeRect(0, 0, 20, 20), kBlue, &log);
            auto* acting = new Parked<CActingDrawer>("A", MakeRect(50, 0, 70, 20), kRed, &log);
            manager->RegisterDrawer(&hover);
            manager->RegisterDrawer(acting);
            tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
            // Makes H the hover drawer, so that the next move, onto the acting drawer, owes H a
            // leave.
            manager->RouteMouseMessage(&move);
            if (deleteManager)
                acting->action = [&] { delete manager; };
            else
                acting->action = [&] { delete acting; };

            move = HostEvent(VQMRC_MOUSE_MOVE, 55, 5);
            if (fromDrawer) {
                // The drawer starts at (50, 0), so its x of 5 is the host's 55. The y value is the
                // same in both.
                move.x = 5;
                acting->RouteMouseEvent(&move);
            } else {
                manager->RouteMouseMessage(&move);
            }
            if (deleteManager) {
                // Nobody is left to tell the hover drawer.
                EXPECT_EQ((std::vector<std::string>{"H:0", "A:0"}), Deliveries(log));
                delete acting;
            } else {
                // The manager goes on after the drawer deleted itself and still sends H its leave.
                // The deleted drawer must not be kept as hover drawer, so that state ends up null.
                EXPECT_EQ((std::vector<std::string>{"H:0", "A:0", "H:1"}), Deliveries(log));
                EXPECT_EQ(nullptr, manager->GetHoverDrawer());
                move = HostEvent(VQMRC_MOUSE_MOVE, 95, 5);
                manager->RouteMouseMessage(&move);
                // The freed drawer gets no leave.
                EXPECT_EQ(3u, log.size());
                delete manager;
            }
            EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
        }
}

} // namespace
