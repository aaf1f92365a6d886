/*
 * Deletes a drawer or its manager in the middle of an invalidation and checks that the freed
 * memory stays untouched. Both are created through Parked, and CParkedMemory is asked once after
 * the invalidation and again after the last delete. The delete is an action run by the drawer's
 * Render or by a second invalidation listener, so Invalidate is still on the stack when it
 * happens. The test then checks and deletes whichever of the two survived.
 */
#include "../GuiCoreTestSupport.h"
#include "WindowlessTestSupport.h"
#include "gui/core/VQMemoryRCDrawingManager.h"

#include <functional>

namespace {

const COLORREF kRed = RGB(200, 0, 0);

// Runs an action inside its Render.
class CRenderActingDrawer : public CProbeDrawer {
public:
    using CProbeDrawer::CProbeDrawer;
    void Render() override {
        CProbeDrawer::Render();
        if (action) action();
    }
    std::function<void()> action;
};

// A second listener of the drawer's invalidations.
class CInvalidateAction : public IVQMemoryRCDrawerListener {
public:
    void OnInvalidate(IVQMemoryRCDrawer*, const RECT*) override {
        if (action) action();
    }
    std::function<void()> action;
};

// Records what the manager asks its host to repaint.
class CHostRecorder : public IVQMemoryRCDrawingManagerListener {
public:
    void OnInvalidateRect(CVQ_Sender*, const RECT* rect) override { rects.push_back(*rect); }
    std::vector<RECT> rects;
};

enum class Deleted { DrawerInRender, DrawerInOtherListener, ManagerInRender };

TEST(DeletedWhileInvalidated, NeitherTheDrawerNorTheManagerIsTouchedAfterItsDeletion) {
    for (Deleted what : {Deleted::DrawerInRender, Deleted::DrawerInOtherListener, Deleted::ManagerInRender}) {
        SCOPED_TRACE(static_cast<int>(what));
        auto* manager = new Parked<CVQMemoryRCDrawingManager>(false);
        CHostRecorder host;
        manager->AddListener(&host, 0);
        auto* drawer = new Parked<CRenderActingDrawer>("A", MakeRect(10, 10, 30, 30), kRed);
        CInvalidateAction other;
        ASSERT_TRUE(manager->RegisterDrawer(drawer));
        // RegisterDrawer has already subscribed the manager, so this listener is added after it.
        // The cast names the base whose listener list is meant.
        static_cast<CVQMemoryRCDrawerListenerAccu*>(drawer)->AddListener(&other, 0);
        bool managerGone = false;
        bool drawerGone = false;
        // Nothing after the delete: the action itself may live in the deleted drawer.
        auto deleteDrawer = [&] {
            drawerGone = true;
            delete drawer;
        };
        if (what == Deleted::DrawerInRender) drawer->action = deleteDrawer;
        if (what == Deleted::DrawerInOtherListener) other.action = deleteDrawer;
        if (what == Deleted::ManagerInRender)
            drawer->action = [&] {
                delete manager;
                // This closure belongs to the drawer, which outlives the manager here, so the flag
                // can still be written after the delete.
                managerGone = true;
            };
        drawer->Invalidate(true);
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed()) << "after the invalidation";
        if (!drawerGone) {
            // The drawer survives only when the manager was deleted. Its mark must be cleared even
            // though nobody is left to repaint it.
            EXPECT_FALSE(drawer->IsInvalidating());
            delete drawer;
        }
        if (!managerGone) {
            // The host repaints where the drawer was.
            ASSERT_FALSE(host.rects.empty());
            EXPECT_TRUE(SameRect(MakeRect(10, 10, 30, 30), host.rects.back()));
            EXPECT_EQ(nullptr, manager->HitTest(CVQPoint<int>(15, 15)));
            delete manager;
        }
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    }
}

} // namespace
