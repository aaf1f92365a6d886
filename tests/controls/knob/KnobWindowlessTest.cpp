#include "KnobTestSupport.h"

#include <vector>

using namespace knobtest;

namespace {

// Stands in for a host's drawing manager: says the knob is drawn windowless and records what it hears.
class CManagerStandIn : public IVQMemoryRCDrawerListener {
public:
    bool OnQueryManaged(IVQMemoryRCDrawer*, tagsVQMemoryRCDrawingInfo* info) override {
        if (info != nullptr) info->windowless = 1;
        return managed;
    }
    void OnRectChanged(IVQMemoryRCDrawer*, const RECT* rect) override { rects.push_back(*rect); }
    void OnMouseEvent(IVQMemoryRCDrawer*, tagsVQMemoryRCMouseEvent* event) override { events.push_back(*event); }

    bool managed = true;
    std::vector<RECT> rects;
    std::vector<tagsVQMemoryRCMouseEvent> events;
};

TEST(CKnobWindowlessTest, MouseInputGoesToTheManagerAndComesBackAsMemoryRCEvents) {
    CKnobParent parent;
    CTestKnob knob;
    CManagerStandIn manager;
    ASSERT_TRUE(knob.Create(NULL, WS_CHILD | WS_VISIBLE, CRect(10, 10, 50, 50), &parent, 3440));
    knob.CVQMemoryRCDrawerListenerAccu::AddListener(&manager, 0);
    knob.Init(3440, 100, 0, 50, 0, &parent);
    knob.OnCreated();
    ASSERT_EQ(CVQ_Knob::kModeManaged, knob.GetDrawingMode());
    knob.SendMessage(WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(30, 5));
    EXPECT_EQ(50, knob.GetValue());
    ASSERT_EQ(1u, manager.events.size());
    tagsVQMemoryRCMouseEvent event = manager.events[0];
    EXPECT_EQ(VQMRC_MOUSE_BUTTONDOWN, event.kind);
    EXPECT_EQ(VQMRC_BUTTON_LEFT, event.button);
    EXPECT_EQ(CVQPoint<int>(40, 15), event.parentPoint);
    // The manager hands it back: the press runs.
    knob.OnMemoryRCMouseEvent(&event, true);
    EXPECT_EQ(51, knob.GetValue());
    // While the knob holds the mouse, moves and releases are its own.
    knob.SendMessage(WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(32, 5));
    EXPECT_EQ(53, knob.GetValue());
    knob.SendMessage(WM_LBUTTONUP, 0, MAKELPARAM(32, 5));
    EXPECT_EQ(1u, manager.events.size());
    knob.SendMessage(WM_MOUSEMOVE, 0, MAKELPARAM(33, 5));
    EXPECT_EQ(2u, manager.events.size());
    knob.CVQMemoryRCDrawerListenerAccu::RemoveListener(&manager);
}

TEST(CKnobWindowlessTest, AMoveOrResizeReportsTheNewRectangle) {
    CKnobParent parent;
    CTestKnob knob;
    CManagerStandIn manager;
    manager.managed = false;
    MakeKnob(knob, parent, 3441, 100, 0, 50, 0);
    knob.CVQMemoryRCDrawerListenerAccu::AddListener(&manager, 0);
    knob.SetWindowPos(nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    knob.SetWindowPos(nullptr, 0, 0, 60, 20, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    knob.SetWindowPos(nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    ASSERT_EQ(2u, manager.rects.size());
    EXPECT_TRUE(EqualRect(&manager.rects[0], &(const RECT&)RECT{30, 40, 70, 80}));
    EXPECT_TRUE(EqualRect(&manager.rects[1], &(const RECT&)RECT{30, 40, 90, 60}));
    knob.CVQMemoryRCDrawerListenerAccu::RemoveListener(&manager);
}

} // namespace
