/*
 * Checks how a host's handler creates a drawing manager, passes registration, painting and mouse
 * events on to it, and gets repaint and background requests back from it. The fixture holds a
 * recording handler with a manager and one registered drawer; its tests fire something on the
 * drawer or the handler and read what the handler recorded. The last two tests destroy the handler
 * before its drawer and check that the drawer keeps no subscription to the manager that went with
 * it.
 */
#include "../GuiCoreTestSupport.h"
#include "WindowlessTestSupport.h"

#include <memory>

namespace {

const COLORREF kRed = RGB(200, 0, 0);

class CDrawingHandlerTest : public ::testing::Test {
protected:
    void SetUp() override {
        const BYTE options = 0;
        ASSERT_TRUE(handler.CreateDrawingManager(&options));
        ASSERT_TRUE(handler.RegisterDrawer(&drawer));
    }

    // The order of these two members matters: the drawer is destroyed first, while the handler and
    // the manager it is registered with still exist.
    CRecordingHandler handler;
    CProbeDrawer drawer{"A", MakeRect(10, 20, 50, 40), kRed};
};

// Before CreateDrawingManager is called, each request below must come back with false or null
// instead of reaching for a manager.
TEST(DrawingHandlerBaseTest, WithoutAManagerNothingHappens) {
    CVQMemoryRCDrawingHandler handler;
    CProbeDrawer drawer("A", MakeRect(0, 0, 10, 10), kRed);
    CVQControlRC host;
    const RECT clip = MakeRect(0, 0, 10, 10);
    tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
    EXPECT_FALSE(handler.RegisterDrawer(&drawer));
    EXPECT_FALSE(handler.UnregisterDrawer(&drawer));
    EXPECT_EQ(nullptr, handler.GetHoverDrawer());
    EXPECT_FALSE(handler.Paint(&host, &clip));
    EXPECT_EQ(nullptr, handler.RouteMouseMessage(&move));
    EXPECT_EQ(nullptr, handler.GetDrawingManager());
    // The base host draws through a manager and leaves the record alone.
    tagsVQMemoryRCDrawingInfo info = {7, 7};
    EXPECT_TRUE(handler.QueryMemoryRCDrawing(&info));
    EXPECT_EQ(7, info.windowless);
}

TEST(DrawingHandlerBaseTest, TheFirstManagerStaysAndTakesTheOrderOption) {
    for (BYTE options : {BYTE(0), BYTE(1)}) {
        CVQMemoryRCDrawingHandler handler;
        ASSERT_TRUE(handler.CreateDrawingManager(&options));
        IVQMemoryRCDrawingManager* first = handler.GetDrawingManager();
        // The second request asks for the opposite order, so a manager that was replaced or
        // changed by it would give the other drawer in the hit test below.
        const BYTE other = options ^ 1;
        EXPECT_FALSE(handler.CreateDrawingManager(&other));
        EXPECT_EQ(first, handler.GetDrawingManager());
        CProbeDrawer a("A", MakeRect(0, 0, 20, 20), kRed);
        CProbeDrawer b("B", MakeRect(10, 10, 30, 30), kRed);
        handler.RegisterDrawer(&a);
        handler.RegisterDrawer(&b);
        // The point lies in both squares. With option 0 the later drawer B is on top, with option
        // 1 the earlier drawer A.
        EXPECT_EQ(options ? static_cast<IVQMemoryRCDrawer*>(&a) : &b, first->HitTest(CVQPoint<int>(15, 15)));
    }
}

TEST_F(CDrawingHandlerTest, AnInvalidatedDrawerIsRenderedAndTheUnionOfItsRectanglesRepainted) {
    // The drawer starts out marked as invalidating. Invalidate(false) takes the mark away without
    // rendering and without asking the host for a repaint.
    EXPECT_TRUE(drawer.IsInvalidating());
    drawer.Invalidate(false);
    EXPECT_FALSE(drawer.IsInvalidating());
    EXPECT_EQ(0, drawer.renders);
    EXPECT_TRUE(handler.invalidated.empty());

    // The first report has no old rectangle.
    drawer.Invalidate(true);
    EXPECT_EQ(1, drawer.renders);
    ASSERT_EQ(1u, handler.invalidated.size());
    EXPECT_TRUE(SameRect(MakeRect(10, 20, 50, 40), handler.invalidated[0]));

    // The drawer reports where it was, moves, then invalidates at the new place.
    const RECT old = drawer.GetDrawerRect();
    EXPECT_TRUE(drawer.FireRectChanged(&drawer, &old));
    drawer.SetPosition(CVQPoint<int>(100, 60));
    drawer.Invalidate(true);
    EXPECT_FALSE(drawer.IsInvalidating());
    // The repaint covers both places: (10, 20, 50, 40) joined with (100, 60, 140, 80) gives (10,
    // 20, 140, 80).
    ASSERT_EQ(2u, handler.invalidated.size());
    EXPECT_TRUE(SameRect(MakeRect(10, 20, 140, 80), handler.invalidated[1]));
    // The new rectangle is the old one of the next report.
    drawer.SetPosition(CVQPoint<int>(100, 70));
    // No old rectangle was reported for this move. The remembered (100, 60, 140, 80) joined with
    // the new (100, 70, 140, 90) gives (100, 60, 140, 90).
    drawer.Invalidate(true);
    EXPECT_TRUE(SameRect(MakeRect(100, 60, 140, 90), handler.invalidated[2]));
}

TEST_F(CDrawingHandlerTest, SuspendedDrawingDropsRequestsAndResumingRepaintsTheHost) {
    // A made-up pointer is enough, as the test only compares the value that arrives at the
    // handler.
    CDC* dc = reinterpret_cast<CDC*>(0x10);
    handler.SuspendDrawing();
    EXPECT_TRUE(handler.IsDrawingSuspended());
    drawer.Invalidate(true);
    drawer.DrawParentBackground(dc);
    // Suspending holds back the requests to the host, not the drawer's own rendering, so its
    // picture is up to date when drawing resumes.
    EXPECT_EQ(1, drawer.renders);
    EXPECT_TRUE(handler.invalidated.empty());
    EXPECT_TRUE(handler.backgrounds.empty());
    EXPECT_EQ(0, handler.wholeInvalidations);

    handler.ResumeDrawing();
    EXPECT_FALSE(handler.IsDrawingSuspended());
    // The dropped rectangles are not replayed one by one; a single repaint of the whole host
    // stands in for them.
    EXPECT_EQ(1, handler.wholeInvalidations);
    drawer.DrawParentBackground(dc);
    ASSERT_EQ(1u, handler.backgrounds.size());
    EXPECT_EQ(dc, handler.backgroundDCs[0]);
    EXPECT_TRUE(SameRect(MakeRect(10, 20, 50, 40), handler.backgrounds[0]));
}

TEST_F(CDrawingHandlerTest, ShowingADrawerRepaintsItsRectangle) {
    EXPECT_TRUE(drawer.FireShow(&drawer, false));
    ASSERT_EQ(1u, handler.invalidated.size());
    EXPECT_TRUE(SameRect(MakeRect(10, 20, 50, 40), handler.invalidated[0]));
}

TEST_F(CDrawingHandlerTest, TheManagedQueryReachesTheHost) {
    for (int windowless : {1, 0}) {
        handler.windowless = windowless;
        // Both fields start at -1, so that an answer of 0 can be told from a field nobody wrote.
        tagsVQMemoryRCDrawingInfo info = {-1, -1};
        EXPECT_TRUE(drawer.QueryManaged(&info));
        EXPECT_EQ(windowless, info.windowless);
        EXPECT_EQ(0, info.reserved);
    }
    CProbeDrawer alone("B", MakeRect(0, 0, 5, 5), kRed);
    tagsVQMemoryRCDrawingInfo info = {0, 0};
    // This drawer was not registered, so no manager passes its question on and the query fails.
    EXPECT_FALSE(alone.QueryManaged(&info));
}

TEST_F(CDrawingHandlerTest, RoutedEventsReachTheManager) {
    MouseLog log;
    drawer.log = &log;
    tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 15, 25);
    // The point is inside the drawer's rectangle, so the same call delivers the event, returns the
    // drawer and makes it the hover drawer.
    EXPECT_EQ(&drawer, handler.RouteMouseMessage(&move));
    EXPECT_EQ(&drawer, handler.GetHoverDrawer());
    ASSERT_EQ(1u, log.size());
}

TEST(DrawingHandlerBaseTest, ADrawerUnregisteredThroughTheHandlerAndDestroyedLaterTouchesNothingFreed) {
    // Both objects are parked, so a late access from either side to the other would be noticed at
    // the end.
    auto* drawer = new Parked<CProbeDrawer>("A", MakeRect(0, 0, 20, 20), kRed);
    auto* handler = new Parked<CRecordingHandler>();
    const BYTE options = 0;
    handler->CreateDrawingManager(&options);
    ASSERT_TRUE(handler->RegisterDrawer(drawer));
    // Shows that registering did subscribe the manager; without this the check for an empty list
    // below would prove nothing.
    ASSERT_FALSE(drawer->CVQMemoryRCDrawerListenerAccu::IsEmpty());
    ASSERT_TRUE(handler->UnregisterDrawer(drawer));
    // Still subscribed, the drawer would call the freed manager below.
    ASSERT_TRUE(drawer->CVQMemoryRCDrawerListenerAccu::IsEmpty());
    delete handler;
    drawer->Invalidate(true);
    tagsVQMemoryRCMouseEvent move = HostEvent(VQMRC_MOUSE_MOVE, 5, 5);
    drawer->RouteMouseEvent(&move);
    delete drawer;
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

TEST(DrawingHandlerBaseTest, AHandlerDestroyedBeforeItsDrawersLeavesThemUnsubscribed) {
    CProbeDrawer drawer("A", MakeRect(0, 0, 20, 20), kRed);
    auto* handler = new Parked<CRecordingHandler>();
    const BYTE options = 0;
    handler->CreateDrawingManager(&options);
    handler->RegisterDrawer(&drawer);
    // The drawer is still registered here. Destroying the handler has to take the manager's
    // subscription out of the drawer's list by itself.
    delete handler;
    EXPECT_TRUE(drawer.CVQMemoryRCDrawerListenerAccu::IsEmpty());
    drawer.Invalidate(true);
    EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
}

} // namespace
