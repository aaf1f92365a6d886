/*
 * Checks that layered windows leave freed objects alone in two situations: after their owner
 * object is deleted, and after a listener deletes the window inside its own paint event. The
 * objects are allocated as Parked types, and once the deletion and later calls are over the tests
 * ask CParkedMemory whether the freed memory stayed untouched. CPaintAction supplies the deletion
 * at a chosen event.
 */
#include "AnimationTestSupport.h"

#include "gui/graphics/VQ_LayeredWindow.h"
#include "gui/graphics/VQ_PerPixelAlphaWindow.h"
#include "tests/support/ParkedMemory.h"

#include <functional>

namespace {

class ParkedOwner : public CWnd {
public:
    ParkedOwner() { CreateEx(0, AfxRegisterWndClass(0), "owner", WS_POPUP, 100, 100, 200, 150, NULL, NULL); }
};

TEST(LayeredWindow, MovingAfterItsOwnerObjectWentReadsNothingOfIt) {
    for (bool windowStays : {true, false}) {
        SCOPED_TRACE(windowStays ? "the owner's window stays" : "the owner's window is destroyed");
        auto* owner = new Parked<ParkedOwner>();
        HWND ownerWindow = owner->GetSafeHwnd();
        {
            // The inner block ends the layered window before the memory check, so its destructor
            // is covered as well.
            CVQ_LayeredWindow window(owner);
            EXPECT_EQ(ownerWindow, ::GetWindow(window.GetSafeHwnd(), GW_OWNER));
            // Detach parts the handle from the object, so the delete below leaves the window
            // alive. Otherwise the CWnd destructor destroys it, and the system destroys the owned
            // layered window along with it, which is why the results are checked only in the first
            // case.
            if (windowStays) owner->Detach();
            delete owner;
            const BOOL moved = window.SetPosition(CVQPoint<int>(120, 110));
            const BOOL sized = window.SetSize(CVQSize<int>(40, 30));
            if (windowStays) {
                EXPECT_TRUE(moved);
                EXPECT_TRUE(sized);
                CRect rect;
                window.GetWindowRect(&rect);
                EXPECT_EQ(CRect(120, 110, 160, 140), rect);
            }
        }
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
        // No object holds the detached handle any more, so the test destroys the window itself.
        if (windowStays) ::DestroyWindow(ownerWindow);
    }
}

// Runs an action in each paint event of the window it listens to.
class CPaintAction : public IVQ_LayeredWindowListener, public IVQ_PerPixelAlphaWindowListener {
public:
    void OnLayeredWindowPaint(CPaintDC&, const CRect&) override { Run(0); }
    void OnPerPixelAlphaWindowPaint(CDC*, RECT*, bool*) override { Run(1); }
    void OnPerPixelAlphaWindowPainted(CDC*, RECT*) override { Run(2); }
    // The action is moved to a local and cleared before it runs, so it runs at most once even if
    // the event comes again meanwhile, and an empty action afterwards shows that the event
    // arrived.
    void Run(int event) {
        if (event != when || !action) return;
        std::function<void()> run = action;
        action = nullptr;
        run();
    }
    int when = 0;
    std::function<void()> action;
};

TEST(LayeredWindow, AWindowDeletedInItsOwnPaintEventIsNotTouchedAgain) {
    const char* const events[] = {"layered paint", "per-pixel paint", "per-pixel painted"};
    for (int when = 0; when < 3; ++when) {
        SCOPED_TRACE(events[when]);
        // The second listener has no action; it gives the window one more entry to visit after the
        // first has deleted it.
        CPaintAction deleter, after;
        deleter.when = when;
        if (when == 0) {
            auto* window = new Parked<CVQ_LayeredWindow>(nullptr);
            window->Add(&deleter);
            window->Add(&after);
            deleter.action = [window] { delete window; };
            window->SetSize(CVQSize<int>(30, 20));
            window->InvalidateRect(NULL, FALSE);
            // UpdateWindow sends WM_PAINT at once, so the deletion happens inside this call.
            window->UpdateWindow();
        } else {
            auto* window = new Parked<CVQ_PerPixelAlphaWindow>(nullptr);
            // The listener has two interfaces, and the cast picks the one for this window type.
            window->Add(static_cast<IVQ_PerPixelAlphaWindowListener*>(&deleter));
            window->Add(static_cast<IVQ_PerPixelAlphaWindowListener*>(&after));
            deleter.action = [window] { delete window; };
            window->SetWindowPos(nullptr, 10, 10, 30, 20, SWP_NOACTIVATE | SWP_NOZORDER | SWP_SHOWWINDOW);
        }
        // Without this check the memory test could pass simply because no paint event came.
        EXPECT_FALSE(deleter.action) << "deleted";
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
    }
}

} // namespace
