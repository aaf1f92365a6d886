/*
 * Checks that a layered window can be moved and sized after its owner object was deleted, without
 * touching that object's freed memory. It runs once with the owner's window kept alive and once
 * with it destroyed.
 */
#include "AnimationTestSupport.h"

#include "gui/graphics/VQ_LayeredWindow.h"
#include "tests/support/ParkedMemory.h"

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
            CVQ_LayeredWindow window(owner);
            EXPECT_EQ(ownerWindow, ::GetWindow(window.GetSafeHwnd(), GW_OWNER));
            // A detached window survives the delete; an attached one is destroyed by the CWnd
            // destructor, and its owned windows go with it.
            if (windowStays) owner->Detach();
            delete owner;
            const BOOL moved = window.SetPosition(CVQPoint<int>(120, 110));
            const BOOL sized = window.SetSize(CVQSize<int>(40, 30));
            if (windowStays) {
                EXPECT_TRUE(moved);
                EXPECT_TRUE(sized);
                CRect rect;
                window.GetWindowRect(&rect);
                // Position (120, 110) plus size 40 x 30 gives right 160 and bottom 140.
                EXPECT_EQ(CRect(120, 110, 160, 140), rect);
            }
        }
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
        if (windowStays) ::DestroyWindow(ownerWindow);
    }
}

} // namespace
