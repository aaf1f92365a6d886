/*
 * Checks window placement from the bottom up: the anchor arithmetic on bare rectangles, then the
 * functions that move real windows, then the layout manager that stores rules and applies them.
 * The Windows fixture supplies a hidden parent and child windows, and positions are compared in
 * the parent's client coordinates. Rules hold plain window pointers, so the last test covers
 * windows deleted while rules still name them. The first free control id is shared by the process,
 * and the test that changes it restores it.
 */
#include "gui/core/VQGUILibraryStartup.h"
#include "gui/core/VQLayoutManager.h"
#include "gui/core/VQPlacement.h"
#include "tests/support/ParkedMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

RECT Rect(int l, int t, int r, int b) {
    return RECT{l, t, r, b};
}

bool Same(const RECT& a, const RECT& b) {
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

::testing::AssertionResult RectIs(const RECT& expected, const RECT& actual) {
    if (Same(expected, actual)) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure()
           << "(" << actual.left << "," << actual.top << "," << actual.right << "," << actual.bottom
           << ") instead of (" << expected.left << "," << expected.top << "," << expected.right << ","
           << expected.bottom << ")";
}

TEST(AnchoredRect, Table) {
    struct Case {
        const char* name;
        VQAnchors anchors;
        // Without a size flag the rectangle moves as a whole: its bottom goes to 200 - 5 = 195 and
        // its top follows to 175. With VQGUI_SIZEX one edge moves and the opposite one stays.
        int flags;
        // Subtracted from the anchored edge: left -10 gives 100 + 10 = 110, right 10 gives 300 -
        // 10 = 290. For a percentage anchor it is a share of the reference instead: 25 of a width
        // of 200 gives 100 + 50 = 150.
        RECT offsets;
        bool shifted;
        RECT expected;
    };
    // Window (0,0)-(50,20) against the reference (100,100)-(300,200).
    const Case cases[] = {
        {"left edge, offset -10 moves 10 right",
         {VQGUI_LEFT, 0, 0, 0},
         0,
         Rect(-10, 0, 0, 0),
         false,
         Rect(110, 0, 160, 20)},
        {"left on the right edge", {VQGUI_RIGHT, 0, 0, 0}, 0, Rect(0, 0, 0, 0), false, Rect(300, 0, 350, 20)},
        {"right edge with size keeps the left",
         {0, 0, VQGUI_RIGHT, 0},
         VQGUI_SIZEX,
         Rect(0, 0, 10, 0),
         false,
         Rect(0, 0, 290, 20)},
        {"bottom on bottom moves",
         {0, 0, 0, VQGUI_BOTTOM},
         0,
         Rect(0, 0, 0, 5),
         false,
         Rect(0, 175, 50, 195)},
        {"25/75 with SIZEX is the middle half",
         {VQGUI_PERCENT_WIDTH, 0, VQGUI_PERCENT_WIDTH, 0},
         VQGUI_SIZEX,
         Rect(25, 0, 75, 0),
         false,
         Rect(150, 0, 250, 20)},
        {"percent top alone keeps the left anchor out",
         {VQGUI_LEFT, VQGUI_PERCENT_HEIGHT, 0, 0},
         0,
         Rect(-10, 50, 0, 0),
         false,
         Rect(0, 150, 50, 170)},
        {"percent left with exact SIZEX sizes from the right",
         {VQGUI_PERCENT_WIDTH, 0, 0, 0},
         VQGUI_SIZEX,
         Rect(10, 0, 0, 0),
         false,
         Rect(30, 0, 50, 20)},
        {"centre", {0, 0, 0, 0}, VQGUI_CENTER, Rect(0, 0, 0, 0), false, Rect(175, 140, 225, 160)},
        {"centre with shift (5,0)",
         {0, 0, 0, 0},
         VQGUI_CENTER,
         Rect(0, 0, 0, 0),
         true,
         Rect(180, 140, 230, 160)},
        {"centre x only", {0, 0, 0, 0}, VQGUI_CENTERX, Rect(0, 0, 0, 0), false, Rect(175, 0, 225, 20)},
    };
    const RECT reference = Rect(100, 100, 300, 200);
    // Added after centring: x is 100 + (200 - 50) / 2 = 175, then 180 with the shift; y is 100 +
    // (100 - 20) / 2 = 140.
    const POINT shift = {5, 0};
    for (const Case& c : cases) {
        RECT r = Rect(0, 0, 50, 20);
        // A lone percentage on the left with exactly VQGUI_SIZEX sets a width, not a position: 10
        // percent of 200 is 20, the right edge stays at 50, and the left becomes 30.
        ComputeAnchoredRect(r, reference, c.anchors, c.flags, c.offsets, c.shifted ? &shift : nullptr);
        EXPECT_TRUE(RectIs(c.expected, r)) << c.name;
    }
}

// A hidden top-level window with child windows of the MFC layer's own class.
class Windows : public ::testing::Test {
protected:
    void SetUp() override {
        const char* cls = AfxRegisterWndClass(0);
        // A popup without a border has a client area as large as the window. The tests that place
        // against the parent count on its width of 400.
        ASSERT_TRUE(
            parent.CreateEx(0, cls, "parent", WS_POPUP | WS_CLIPCHILDREN, 0, 0, 400, 300, nullptr, 0));
    }
    void TearDown() override {
        // The child objects go while their parent window still exists.
        children.clear();
        parent.DestroyWindow();
    }
    // Takes edges in the parent's client area. The fixture owns the returned window, and the
    // pointer stays good when more children are added, because the vector holds pointers and not
    // the windows themselves.
    CWnd* Child(UINT id, int l, int t, int r, int b) {
        children.push_back(std::make_unique<CWnd>());
        CWnd* w = children.back().get();
        EXPECT_TRUE(w->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, l, t, r - l, b - t,
                                parent.GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id))));
        return w;
    }
    // Maps the rectangle as two points from the screen to the parent, so results compare directly
    // with the edges given to Child.
    static RECT InParent(CWnd* w) {
        RECT r;
        ::GetWindowRect(w->GetSafeHwnd(), &r);
        ::MapWindowPoints(nullptr, ::GetParent(w->GetSafeHwnd()), reinterpret_cast<POINT*>(&r), 2);
        return r;
    }
    CWnd parent;
    std::vector<std::unique_ptr<CWnd>> children;
};

TEST_F(Windows, PlaceRelativeAndAttachEdges) {
    CWnd* reference = Child(10, 100, 50, 200, 150);
    CWnd* moved = Child(11, 0, 0, 40, 20);
    // 100 + 10 = 110 and 50 + 5 = 55; without size flags the 40 x 20 stays.
    PlaceWindowRelative(moved, reference, VQAnchors{VQGUI_LEFT, VQGUI_TOP, 0, 0}, 0, Rect(-10, -5, 0, 0), 0,
                        nullptr);
    EXPECT_TRUE(RectIs(Rect(110, 55, 150, 75), InParent(moved)));

    // Own right edge on the reference's left edge: the offset is subtracted on the right.
    const POINT offset = {5, 0};
    AttachWindowEdgesImpl(moved, reference, VQGUI_LEFT, VQGUI_RIGHT, false, &offset, 0);
    EXPECT_TRUE(RectIs(Rect(55, 55, 95, 75), InParent(moved)));
    // Resizing: the bottom edge goes 20 below the reference's bottom, the top stays.
    const POINT up = {0, -20};
    AttachWindowEdgesImpl(moved, reference, VQGUI_BOTTOM, VQGUI_BOTTOM, true, &up, 0);
    EXPECT_TRUE(RectIs(Rect(55, 55, 95, 170), InParent(moved)));
}

TEST_F(Windows, FreeControlIdIsNeverOneInUse) {
    // Kept so that the shared starting id can be put back at the end.
    const int first = GetFirstFreeControlID();
    SetFirstFreeControlID(8500);
    Child(8500, 0, 0, 1, 1);
    Child(8501, 0, 0, 1, 1);
    EXPECT_EQ(8502u, GetFreeControlIdImpl(&parent));
    // The highest id the search reaches: it is still handed out when free, and once taken the
    // answer is 0, meaning none.
    SetFirstFreeControlID(0xE000);
    EXPECT_EQ(0xE000u, GetFreeControlIdImpl(&parent));
    Child(0xE000, 0, 0, 1, 1);
    EXPECT_EQ(0u, GetFreeControlIdImpl(&parent)) << "the last id is taken";
    EXPECT_EQ(0u, GetFreeControlIdImpl(static_cast<CWnd*>(nullptr)));
    SetFirstFreeControlID(first);
}

TEST_F(Windows, RescaleLeavesAWindowWithoutDialogUnitsAlone) {
    RECT before;
    ::GetWindowRect(parent.GetSafeHwnd(), &before);
    EXPECT_FALSE(RescaleDialogFromDialogUnitsImpl(nullptr));
    // The result is left unchecked; what counts is that the rectangle stays the same.
    RescaleDialogFromDialogUnitsImpl(&parent);
    RECT after;
    ::GetWindowRect(parent.GetSafeHwnd(), &after);
    EXPECT_TRUE(RectIs(before, after));
}

TEST(LayoutManager, AddRuleRefusesAndCreatesSets) {
    CVQLayoutManager m;
    // Neither has a window: storing a rule needs just the two objects.
    CWnd a, b;
    EXPECT_FALSE(m.AddRule(0, &a, &b, VQGUI_TOP, 0, 0, 0, 0, nullptr)) << "vertical anchor on the left";
    EXPECT_FALSE(m.AddRule(0, &a, &b, 0, VQGUI_LEFT, 0, 0, 0, nullptr)) << "horizontal anchor on the top";
    EXPECT_TRUE(m.GetRules(0).empty());
    // Naming the set right after the last one creates it. The manager starts with set 0, so 1
    // works here, 3 is refused while 2 does not exist, and 2 works after that.
    EXPECT_TRUE(m.AddRule(1, &a, &b, VQGUI_LEFT, 0, 0, 0, 0, nullptr));
    EXPECT_FALSE(m.AddRule(3, &a, &b, VQGUI_LEFT, 0, 0, 0, 0, nullptr)) << "only sets 0 and 1 exist";
    EXPECT_TRUE(m.AddRule(2, &a, &b, VQGUI_LEFT, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(3u, m.GetSetCount());
    // A repeated rule is answered with TRUE but not stored again.
    EXPECT_TRUE(m.AddRule(2, &a, &b, VQGUI_LEFT, 0, 0, 0, 0, nullptr));
    EXPECT_EQ(2u, m.GetRules(2).size()) << "the same rule twice: one rule and its mirror";
    EXPECT_TRUE(m.SetCurrentSet(2));
    // A refused set number leaves the current set as it was.
    EXPECT_FALSE(m.SetCurrentSet(3));
    EXPECT_EQ(2u, m.GetCurrentSet());
}

TEST(LayoutManager, MirrorTable) {
    CWnd control, reference;
    CVQLayoutRule rule;
    rule.control = &control;
    rule.reference = &reference;
    rule.anchors =
        CVQLayoutManager::PackAnchors(VQGUI_RIGHT, VQGUI_BOTTOM, VQGUI_RIGHT, VQGUI_PERCENT_HEIGHT);
    rule.flags = VQGUI_SIZEX;
    rule.offsets = Rect(-10, 4, 7, 50);
    const CVQLayoutRule mirror = CVQLayoutManager::MakeMirroredRule(rule);
    EXPECT_EQ(&reference, mirror.control);
    EXPECT_EQ(&control, mirror.reference);
    EXPECT_EQ(VQGUI_SIZEX, mirror.flags);
    const VQAnchors a = CVQLayoutManager::UnpackAnchors(mirror.anchors);
    // left RIGHT -10 gives right LEFT 10; right RIGHT 7 then overwrites the right edge with RIGHT -7.
    EXPECT_EQ(VQGUI_RIGHT, a.right);
    EXPECT_EQ(-7, mirror.offsets.right);
    EXPECT_EQ(0, a.left);
    // top BOTTOM 4 gives bottom TOP -4; the percentage bottom has no mirror.
    EXPECT_EQ(VQGUI_TOP, a.bottom);
    EXPECT_EQ(-4, mirror.offsets.bottom);
    EXPECT_EQ(0, a.top);

    rule.anchors = CVQLayoutManager::PackAnchors(VQGUI_RIGHT, 0, 0, 0);
    // Left edge = reference's right + 10 is the same as reference's right = left edge - 10.
    // Offsets are subtracted, so the -10 turns into 10 in the mirror. With no right anchor in the
    // rule, nothing overwrites it this time.
    rule.offsets = Rect(-10, 0, 0, 0);
    const CVQLayoutRule single = CVQLayoutManager::MakeMirroredRule(rule);
    EXPECT_EQ(VQGUI_LEFT, CVQLayoutManager::UnpackAnchors(single.anchors).right);
    EXPECT_EQ(10, single.offsets.right);
}

TEST_F(Windows, EveryRuleIsAppliedWhenTwoRulesShareAMirror) {
    CWnd* reference = Child(20, 100, 100, 200, 200);
    CWnd* first = Child(21, 0, 0, 30, 10);
    CWnd* second = Child(22, 0, 0, 30, 10);
    CVQLayoutManager m;
    const RECT five = Rect(5, 0, 0, 0);
    const RECT fiveAndHalf = Rect(5, 50, 0, 0);
    // The percentage top has no mirror: both rules have the same mirror.
    ASSERT_TRUE(m.AddRule(0, reference, first, VQGUI_LEFT, 0, 0, 0, 0, &five));
    ASSERT_TRUE(m.AddRule(0, reference, first, VQGUI_LEFT, VQGUI_PERCENT_HEIGHT, 0, 0, 0, &fiveAndHalf));
    const RECT down = Rect(0, -20, 0, 0);
    ASSERT_TRUE(m.AddRule(0, reference, second, 0, VQGUI_BOTTOM, 0, 0, 0, &down));
    // Three rules, each with a mirror. The two equal mirrors are both kept, so a mirror cannot be
    // recognised by being unique.
    EXPECT_EQ(6u, m.GetRules(0).size());
    m.Apply();
    // Half of the reference's height of 100 below its top: 100 + 50.
    EXPECT_EQ(150, InParent(first).top) << "the second rule ran";
    // The bottom edge at 200, with -20 subtracted.
    EXPECT_EQ(220, InParent(second).top) << "the third rule ran, not a mirror";
    EXPECT_TRUE(RectIs(Rect(100, 100, 200, 200), InParent(reference))) << "no mirror moved the reference";
}

TEST_F(Windows, RuleWithoutReferenceIsPlacedAgainstTheParent) {
    CWnd* control = Child(30, 0, 0, 30, 10);
    CVQLayoutManager m;
    const RECT offsets = Rect(0, 0, 10, 0);
    ASSERT_TRUE(m.AddRule(0, nullptr, control, 0, 0, VQGUI_RIGHT, 0, 0, &offsets));
    // The parent is 400 wide, so the right edge goes to 400 - 10 = 390 and the left follows to
    // 360.
    m.Apply();
    EXPECT_TRUE(RectIs(Rect(360, 0, 390, 10), InParent(control)));

    // Placed against the parent, this rule would move the left edge to 3, so an unchanged 360
    // proves that it did not run.
    const RECT left = Rect(-3, 0, 0, 0);
    CVQLayoutManager unhosted;
    unhosted.SetOptions(1);
    ASSERT_TRUE(unhosted.AddRule(0, nullptr, control, VQGUI_LEFT, 0, 0, 0, 0, &left));
    unhosted.Apply();
    EXPECT_TRUE(RectIs(Rect(360, 0, 390, 10), InParent(control))) << "no host window: nothing placed";
}

TEST_F(Windows, ADeletedWindowOfARuleIsNeverReadAndItsRulesCanBeRemoved) {
    for (bool asReference : {false, true}) {
        SCOPED_TRACE(asReference ? "the reference deleted" : "the placed control deleted");
        CWnd* other = Child(40, 100, 100, 200, 200);
        // On the heap so that it can be deleted while the manager still has rules for it, and of
        // the parked kind so that its freed memory can be checked.
        auto* gone = new Parked<CWnd>();
        ASSERT_TRUE(gone->CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 0, 0, 30, 10,
                                   parent.GetSafeHwnd(), reinterpret_cast<HMENU>(static_cast<UINT_PTR>(41))));
        CVQLayoutManager m;
        const RECT five = Rect(5, 0, 0, 0);
        if (asReference)
            ASSERT_TRUE(m.AddRule(0, gone, other, VQGUI_LEFT, 0, 0, 0, 0, &five));
        else
            ASSERT_TRUE(m.AddRule(0, other, gone, VQGUI_LEFT, 0, 0, 0, 0, &five));
        // This rule does not involve the deleted window, so it must still run: right edge 400 - 10
        // = 390, and with a width of 100 the left is 290.
        const RECT ten = Rect(0, 0, 10, 0);
        ASSERT_TRUE(m.AddRule(0, nullptr, other, 0, 0, VQGUI_RIGHT, 0, 0, &ten));
        // Deleted without telling the manager, which now holds a pointer to a dead object.
        delete gone;
        // Every order of destruction: the rules of the deleted window are skipped...
        EXPECT_TRUE(m.Apply());
        EXPECT_TRUE(CParkedMemory::UntouchedSinceFreed());
        EXPECT_TRUE(RectIs(Rect(290, 100, 390, 200), InParent(other))) << "the other rule still ran";
        // ...and removed by their owner (the rule and its mirror).
        EXPECT_EQ(1u, m.RemoveRules(gone));
        // What remains is the rule against the parent and its mirror. The count returned above is
        // 1 because a rule and its mirror count as one.
        EXPECT_EQ(2u, m.GetRules(0).size());
        EXPECT_EQ(0u, m.RemoveRules(gone));
        // The next pass makes its own windows with the same ids.
        children.clear();
    }
}

} // namespace
